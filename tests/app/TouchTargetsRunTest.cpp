/*
 * Drives the app with scripts of taps, drags and waits, and judges the JSON dumps they leave. The
 * first test strings the screens of Walk() into one script with a dump after each;
 * MeasureControls() then joins each control's touch areas, and one too small on either side is
 * reported. The second test runs the app twice in one workspace: the first dump gives the
 * coordinates for a swipe, the second shows where the pages came to rest. State carries from
 * screen to screen within a run, so the order of the walk matters.
 */
#include "AppRun.h"

#include <set>
#include <sstream>

// Every control on every screen takes the finger over at least 48 dp each way: 126 units of
// the 1080-wide reference. A control's area is the dump's touchRect of its node together with
// those of the nodes inside it that are no control of their own (a scrollbar's handle).

namespace {

// 126 units for 48 dp is 2.625 units to the dp, so the 1080-wide reference stands for a screen
// about 411 dp wide.
constexpr double LeastTouchUnits = 126;

// Matched against the component class names in the dump. A control of a class not listed here is
// not measured on its own, so a new kind of control has to be added.
const std::set<std::string> ControlClasses = { "Button", "Slider", "Scrollbar", "TextField" };

// The longest page, which scrolls whatever the text size, so its scrollbar shows.
const std::string Page = "/Canvas/Chapters/Sections/Section5/Pages/Page3";
// Entry5 opens the section at its first page, and each drag of 800 units to the left turns one
// page, so three reach Page3. The waits let one turn end before the next drag starts.
const std::string ToLongestPage = "tap /Canvas/Chapters/Menu/Scroll/Content/Entry5\nwait 1\n"
                                  "drag 900 960 100 960 5\nwait 1\ndrag 900 960 100 960 5\nwait 1\n"
                                  "drag 900 960 100 960 5\nwait 1\n";

// One screen of the walk: the steps that lead to it from the one before, the subtrees that
// show (the player panel and the notice strip always count), and controls it must show, so
// that the check cannot pass by seeing nothing.
struct Screen {
    // Names the dump file, so it must differ from the other screens' names, or a later dump would
    // replace an earlier one.
    std::string name;
    // Has to end in a line feed, as the test puts its dump line straight after it.
    std::string steps;
    std::vector<std::string> shown;
    // Whole paths; a control that is hidden, disabled or off the screen fails the test just as a
    // missing one does.
    std::vector<std::string> expected;
};

// Each entry starts from what those before it left. The first visit to the saved pages finds the
// info page, as nothing is saved yet; the contents entry closes the player left open before it,
// then taps Save, which gives the later saved entry a page to show. The questions entry drags the
// menu up by 1300 units to bring Entry9 within reach of a tap.
const std::vector<Screen>& Walk() {
    static const std::vector<Screen> walk = {
        { "start",
          "frames 5\n",
          { "/Canvas/Chapters/Start" },
          { "/Canvas/Chapters/Start/Languages/Ingush", "/Canvas/Chapters/Start/Languages/Russian",
            "/Canvas/Chapters/Start/Book", "/Canvas/Chapters/Start/SavedPages",
            "/Canvas/Chapters/Start/Settings" } },
        { "saved-info",
          "tap /Canvas/Chapters/Start/SavedPages\nwait 1\n",
          { "/Canvas/Chapters/Saved" },
          { "/Canvas/Chapters/Saved/Section/Pages/InfoPage/Back" } },
        { "menu",
          "tap /Canvas/Chapters/Saved/Section/Pages/InfoPage/Back\nwait 1\ntap "
          "/Canvas/Chapters/Start/Book\nwait 1\n",
          { "/Canvas/Chapters/Menu" },
          { "/Canvas/Chapters/Menu/Scroll/Content/Entry0", "/Canvas/Chapters/Menu/Scrollbar",
            "/Canvas/Chapters/Menu/Bar/Back", "/Canvas/Chapters/Menu/Bar/Contents",
            "/Canvas/Chapters/Menu/Bar/Search", "/Canvas/Chapters/Menu/Bar/Settings" } },
        { "page",
          ToLongestPage,
          { "/Canvas/Chapters/Sections/Section5" },
          { Page + "/Bar/ToMenu", Page + "/Bar/Save", Page + "/Scroll/Content/Arabic/Sounds/Play",
            Page + "/Scroll/Content/Arabic/Box", Page + "/Scroll/Content/Toggle1", Page + "/Scrollbar" } },
        { "player",
          "tap " + Page + "/Scroll/Content/Arabic/Sounds/Play\nwait 1\n",
          { "/Canvas/Chapters/Sections/Section5" },
          { "/Canvas/Player/Slider", "/Canvas/Player/Close", "/Canvas/Player/Controls/Speed",
            "/Canvas/Player/Controls/Repeat", "/Canvas/Player/Controls/Pause",
            "/Canvas/Player/Controls/Count" } },
        { "contents",
          "tap /Canvas/Player/Close\nwait 1\ntap " + Page + "/Bar/Save\nwait 1\ntap " + Page +
              "/Bar/ToMenu\nwait 1\ntap /Canvas/Chapters/Menu/Bar/Contents\nwait 1\n",
          { "/Canvas/Chapters/Contents" },
          { "/Canvas/Chapters/Contents/Bar/Back", "/Canvas/Chapters/Contents/Bar/Search",
            "/Canvas/Chapters/Contents/Scrollbar" } },
        { "search",
          "tap /Canvas/Chapters/Contents/Bar/Search\nwait 1\ntext рабб\nframes 5\n",
          { "/Canvas/Chapters/Search" },
          { "/Canvas/Chapters/Search/Bar/Back", "/Canvas/Chapters/Search/Bar/Field",
            "/Canvas/Chapters/Search/Bar/Field/Face/Clear", "/Canvas/Chapters/Search/Scrollbar" } },
        { "start-continue",
          "tap /Canvas/Chapters/Search/Bar/Back\nwait 1\ntap /Canvas/Chapters/Menu/Bar/Back\nwait 1\n",
          { "/Canvas/Chapters/Start" },
          { "/Canvas/Chapters/Start/Continue" } },
        { "saved",
          "tap /Canvas/Chapters/Start/SavedPages\nwait 1\n",
          { "/Canvas/Chapters/Saved" },
          { "/Canvas/Chapters/Saved/Section/Pages/Page/Bar/ToMenu",
            "/Canvas/Chapters/Saved/Section/Pages/Page/Bar/Save" } },
        { "questions",
          "tap /Canvas/Chapters/Saved/Section/Pages/Page/Bar/ToMenu\nwait 1\ntap "
          "/Canvas/Chapters/Start/Book\nwait 1\n"
          "drag 540 1500 540 200 10\nwait 2\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry9\nwait 1\n",
          { "/Canvas/Chapters/Sections/QuestionsPage" },
          { "/Canvas/Chapters/Sections/QuestionsPage/Back" } },
        { "settings",
          "tap /Canvas/Chapters/Sections/QuestionsPage/Back\nwait 1\ntap "
          "/Canvas/Chapters/Menu/Bar/Settings\nwait 1\n",
          { "/Canvas/Chapters/Settings" },
          { "/Canvas/Chapters/Settings/Bar/Back", "/Canvas/Chapters/Settings/Scrollbar",
            "/Canvas/Chapters/Settings/Scroll/Content/Language/Choices/Chechen",
            "/Canvas/Chapters/Settings/Scroll/Content/TextSize/Steps/Choices/Step0",
            "/Canvas/Chapters/Settings/Scroll/Content/Theme/Choices/Dark",
            "/Canvas/Chapters/Settings/Scroll/Content/Recitation/Speed/Choices/0_75",
            "/Canvas/Chapters/Settings/Scroll/Content/Recitation/Repeat/Choices/3" } },
    };
    return walk;
}

// The added slash keeps apart names that merely begin alike: "Pages/Page3" is not within
// "Pages/Page", while "Pages/Page/Bar" is. Position 0 lets rfind match at the start of the path
// and nowhere else.
bool IsWithin(const std::string& path, const std::string& ancestor) {
    return path == ancestor || path.rfind(ancestor + "/", 0) == 0;
}

// A node that is hidden, or whose control components are all disabled, gets no entry of its own;
// if it is still active, its touch area falls to the control around it.
bool IsControl(const nlohmann::json& node) {
    if (!node["activeInScene"].get<bool>())
        return false;
    for (const auto& component : node["components"]) {
        if (component["enabled"].get<bool>() && ControlClasses.count(component["class"].get<std::string>()))
            return true;
    }
    return false;
}

// [x, y, width, height] rectangles, top-down as the dump writes them.
std::vector<double> Union(std::vector<double> a, const nlohmann::json& b) {
    // Empty means nothing has been gathered yet; starting from zeros would stretch the result to
    // the top left corner.
    if (a.empty())
        return b.get<std::vector<double>>();
    // Works on edges: [10, 20, 30, 40] with [30, 10, 50, 20] has left 10, top 10, right 80 and
    // bottom 60, which gives [10, 10, 70, 50].
    double left = std::min(a[0], b[0].get<double>());
    double top = std::min(a[1], b[1].get<double>());
    double right = std::max(a[0] + a[2], b[0].get<double>() + b[2].get<double>());
    double bottom = std::max(a[1] + a[3], b[1].get<double>() + b[3].get<double>());
    return { left, top, right - left, bottom - top };
}

// Any overlap counts, a shared edge does not: on a canvas 1080 wide, a page of that width at x
// 1080 or at x -1080 is off the screen. This leaves out the carousel's neighbouring pages and rows
// scrolled out of view.
bool OnScreen(const nlohmann::json& rect, double width, double height) {
    double x = rect[0];
    double y = rect[1];
    return x + rect[2].get<double>() > 0 && x < width && y + rect[3].get<double>() > 0 && y < height;
}

struct Measured {
    std::string path;
    // Stays empty when no active node of the control has a touchRect; the test then takes it as 0
    // x 0 and reports it.
    std::vector<double> touch;
};

// The controls of the shown subtrees that lie on the screen, each with its touch area.
std::vector<Measured> MeasureControls(const nlohmann::json& dump, std::vector<std::string> shown) {
    shown.emplace_back("/Canvas/Player");
    shown.emplace_back("/Canvas/Notice");
    double width = dump["screen"]["canvasSize"][0];
    double height = dump["screen"]["canvasSize"][1];
    const auto& nodes = dump["nodes"];
    std::vector<Measured> controls;
    // The dump lists a node's subtree right after it.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& node = nodes[i];
        std::string path = node["path"];
        bool inShown =
            std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return IsWithin(path, s); });
        if (!inShown || !IsControl(node) || !OnScreen(node["rect"], width, height))
            continue;
        Measured control { path, {} };
        std::string innerControl;
        // Starts at the control itself, so its own touchRect is taken in, and stops at the first
        // node outside its subtree.
        for (std::size_t j = i; j < nodes.size() && IsWithin(nodes[j]["path"], path); ++j) {
            const auto& inner = nodes[j];
            std::string innerPath = inner["path"];
            // What lies under a nested control belongs to that control and must not widen this
            // one.
            if (!innerControl.empty() && IsWithin(innerPath, innerControl))
                continue;
            innerControl.clear();
            // The nested control gets its own entry when the outer loop comes to it, as the Clear
            // button inside the search field does.
            if (j != i && IsControl(inner)) {
                innerControl = innerPath;
                continue;
            }
            if (inner["activeInScene"].get<bool>() && inner.contains("touchRect"))
                control.touch = Union(control.touch, inner["touchRect"]);
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

} // namespace

// At the smallest text size too: the Arabic's sound buttons shrink with the text.
TEST(TouchTargetsRun, EveryControlOnEveryScreenTakesTheFingerOver48dp) {
    for (const char* textSize : { "", "85" }) {
        SCOPED_TRACE(*textSize ? std::string("text size ") + textSize + " %"
                               : "text size as on a first start");
        Workspace w(textSize);
        // Written before the app starts, so that the run comes up at this size; the empty text
        // leaves the preference out.
        if (*textSize)
            std::ofstream(w.folder / "prefs" / "TextSize") << textSize;
        std::string script;
        for (const Screen& screen : Walk())
            script += screen.steps + "dump " + w.File(screen.name + ".json") + "\n";
        RunResult run = w.App(script);
        ASSERT_TRUE(run.EndedWell()) << run.errors;

        // Gathers the small controls of all the screens, so that one failure lists them together.
        std::ostringstream small;
        for (const Screen& screen : Walk()) {
            std::vector<Measured> controls = MeasureControls(w.Dump(screen.name + ".json"), screen.shown);
            for (const std::string& path : screen.expected) {
                bool seen = std::any_of(controls.begin(), controls.end(),
                                        [&](const Measured& m) { return m.path == path; });
                EXPECT_TRUE(seen) << screen.name << ": " << path << " is not among the controls shown";
            }
            for (const Measured& control : controls) {
                double touchWidth = control.touch.empty() ? 0 : control.touch[2];
                double touchHeight = control.touch.empty() ? 0 : control.touch[3];
                if (touchWidth < LeastTouchUnits || touchHeight < LeastTouchUnits)
                    small << "\n  " << screen.name << ": " << control.path << " takes the finger over "
                          << touchWidth << " x " << touchHeight;
            }
        }
        EXPECT_TRUE(small.str().empty()) << "under " << LeastTouchUnits << " units:" << small.str();
    }
}

// The scrollbar's handle takes the finger 132 wide, over the page's text at the right edge;
// a reader's sideways swipe that starts there still turns the page.
TEST(TouchTargetsRun, ASwipeBesideThePagesScrollbarTurnsThePage) {
    const std::string section = "/Canvas/Chapters/Sections/Section5";
    // Both runs open with the same steps, so a place measured in the first dump holds in the
    // second run.
    const std::string open = "frames 2\ntap /Canvas/Chapters/Start/Book\nwait 1\n"
                             "tap /Canvas/Chapters/Menu/Scroll/Content/Entry5\nwait 1\n";
    Workspace w;
    ASSERT_TRUE(w.App(open + "dump " + w.File("before.json") + "\n").EndedWell());
    nlohmann::json before = w.Dump("before.json");
    const nlohmann::json& handle = NodeAt(before, section + "/Pages/Page/Scrollbar/Handle");
    const nlohmann::json& text = NodeAt(before, section + "/Pages/Page/Scroll/Content/Block2/Text");
    ASSERT_TRUE(handle["activeInScene"].get<bool>());
    // Left of the drawn handle inside its area, on the translation's middle line.
    double x = handle["rect"][0].get<double>() - 40;
    double y = text["rect"][1].get<double>() + text["rect"][3].get<double>() / 2;
    // These make sure that the swipe starts within the handle's touch area; a start outside it
    // would prove nothing. The right edge needs no check, as x lies 40 left of the drawn handle.
    ASSERT_GE(x, handle["touchRect"][0].get<double>());
    ASSERT_GT(y, handle["touchRect"][1].get<double>());
    ASSERT_LT(y, handle["touchRect"][1].get<double>() + handle["touchRect"][3].get<double>());

    std::ostringstream swipe;
    // The same y at both ends keeps the swipe level, and the wait lets the turn come to rest
    // before the dump.
    swipe << open << "drag " << x << " " << y << " " << x - 700 << " " << y << " 10\nwait 2\ndump "
          << w.File("after.json") << "\n";
    RunResult run = w.App(swipe.str());
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    // One page to the left: at 0 the page would not have turned, at -2160 two would have.
    EXPECT_DOUBLE_EQ(NodeAt(w.Dump("after.json"), section + "/Pages")["rect"][0].get<double>(), -1080);
}
