// The monkey's parts on the real scene: the controls it aims at, the invariants it checks
// (each one made to fail by breaking the state it reads), and its runs: the same seed gives
// the same events, and a replay stops at the failing event with the same failure.

#include "monkey/Monkey.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "monkey/Controls.h"
#include "monkey/Invariants.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

// The content in the build folder, not the source tree, so it must be in place before these tests
// run.
const std::filesystem::path Content = DUAS_BUILD_DIR "/content";
// Scripts take the path with its leading slash; Find on the root node takes it without.
constexpr const char* FirstSave = "/Canvas/Chapters/Sections/Section/Pages/Page/Bar/Save";

// A preferences folder of its own for one test.
struct Prefs {
    // The process id keeps test programs running side by side apart, and the test's name keeps
    // tests of one process apart. There is a current test only while one runs, so a Prefs must be
    // made inside a test body.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("duas-monkey-test-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run under the same process id may have left, so that the app starts
    // with nothing saved.
    Prefs() { std::filesystem::remove_all(folder); }
    ~Prefs() { std::filesystem::remove_all(folder); }
    // A copy would delete the folder on its way out while the other still uses it.
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
};

// Runs the app in this process, plays the script through the driver's hooks and hands the
// session to `body`.
void WithBook(const Prefs& prefs, const std::string& script,
              const std::function<void(const App::Session&)>& body) {
    // The extra "frames 1" gives the scene one frame before the first command, even for an empty
    // script, and shifts the line numbers in script errors by one. The body runs inside this
    // callback, while the session is there, so a failed ASSERT in it leaves only the body and not
    // the test.
    monkey::RunAppInProcess(Content, prefs.folder, true, [&](const App::Session& session) {
        std::ostringstream out;
        engine::ScriptDriver driver(session.scene, session.hooks, out);
        std::istringstream lines("frames 1\n" + script);
        driver.Run(engine::ParseScript(lines, "test"), "test");
        body(session);
    });
}

// The first page of the first section saved, so that there is one copy.
const std::string SaveFirstPage = std::string("tap /Canvas/Chapters/Start/Book\n"
                                              "tap /Canvas/Chapters/Menu/Scroll/Content/Entry0\n"
                                              "frames 2\ntap ") +
                                  FirstSave + "\nframes 2\n";

// An index out of range, a negative one included, throws from at() instead of reading past the
// list.
Section& SectionOf(engine::Scene& scene, int index) {
    return *MainController::TheOne(scene)
                .Sections()
                .at(static_cast<std::size_t>(index))
                ->GetComponent<Section>();
}

// The index is the position among the saved copies, not a text's id. With nothing saved there may
// be no such copy, so the tests play SaveFirstPage first.
Page& SavedCopy(engine::Scene& scene, int index) {
    return *MainController::TheOne(scene).SavedTextsSection()->Pages().at(static_cast<std::size_t>(index));
}

// Picture 0 is the one of an unsaved page and 1 that of a saved page. Only the image changes, not
// what the page knows of itself, so the two can be made to disagree.
void ShowSavePicture(Page& page, int picture) {
    page.SaveTextButton()->Owner().GetComponent<engine::Image>()->SetPicture(
        page.SaveButtonSprites().at(static_cast<std::size_t>(picture)));
}

} // namespace

// The list and the hit test must agree: what VisibleControls returns must also be what a pointer
// at that spot reaches.
TEST(MonkeyControls, OnTheStartScreenOnlyItsOwnControlsAreInReach) {
    Prefs prefs;
    WithBook(prefs, "", [](const App::Session& session) {
        std::vector<std::string> paths;
        for (const monkey::Control& control : monkey::VisibleControls(session.scene)) {
            paths.push_back(control.node->Path());
            // The visible part, not the whole rectangle, because the middle of a partly covered
            // control might lie under something else.
            engine::Rect r = control.visible;
            EXPECT_TRUE(
                monkey::Reaches(session.scene, *control.node, { r.x + r.width / 2, r.y + r.height / 2 }))
                << control.node->Path();
        }
        // The chapters below the start screen are covered by it, the player panel is closed.
        EXPECT_THAT(paths,
                    UnorderedElementsAre(
                        "/Canvas/Chapters/Start/Languages/Ingush", "/Canvas/Chapters/Start/Languages/Chechen",
                        "/Canvas/Chapters/Start/Languages/Russian", "/Canvas/Chapters/Start/Book",
                        "/Canvas/Chapters/Start/SavedPages", "/Canvas/Chapters/Start/Settings"));
    });
}

TEST(MonkeyControls, ACoveredControlIsNotReached) {
    Prefs prefs;
    WithBook(prefs, "", [](const App::Session& session) {
        // The first section page's save button lies under the start screen.
        engine::Node* save = session.scene.Root().Find(std::string(FirstSave).substr(1));
        ASSERT_NE(save, nullptr);
        // The node's full rectangle is used here, since a covered control isn't among the visible
        // ones and so has no visible part to take.
        engine::Rect r = save->Rect().CanvasRect();
        EXPECT_FALSE(monkey::Reaches(session.scene, *save, { r.x + r.width / 2, r.y + r.height / 2 }));
    });
}

// One way to spoil a sound book, with the finding it must lead to.
struct Breakage {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    // Compared whole, so it must match the checker's wording exactly.
    const char* invariant;
    std::function<void(engine::Scene&)> breakIt;
};

// Test names show the case's name, not its bytes.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// Holds no state; each case starts its own app with its own preferences.
class MonkeyInvariants : public ::testing::TestWithParam<Breakage> {};

TEST_P(MonkeyInvariants, BreakingTheStateIsFoundUnderItsName) {
    Prefs prefs;
    WithBook(prefs, SaveFirstPage, [](const App::Session& session) {
        // The cases that reach for copy 0 rely on this one.
        ASSERT_EQ(MainController::TheOne(session.scene).SavedTextIDs().size(), 1U);
        // The book must pass first, or a finding after the break would prove nothing about the
        // break.
        std::optional<monkey::Violation> before = monkey::CheckBook(session.scene);
        ASSERT_FALSE(before) << before->invariant << ": " << before->detail;
        // No frame runs between the break and the second check, so the app gets no chance to
        // repair the state.
        GetParam().breakIt(session.scene);
        std::optional<monkey::Violation> after = monkey::CheckBook(session.scene);
        ASSERT_TRUE(after);
        // CheckBook returns a single violation, so a break that also upsets another invariant must
        // still be reported under this name.
        EXPECT_EQ(after->invariant, GetParam().invariant) << after->detail;
    });
}

// With page 0 of section 0 saved, that page and its copy serve as the saved ones, and page 1 of
// section 2 as an unsaved one. The counter "1/2" is wrong on the copy because it claims a second
// copy where there is one.
INSTANTIATE_TEST_SUITE_P(
    OneCopy, MonkeyInvariants,
    ::testing::Values(
        Breakage { "CopyCounter", "counters k/N on the copies",
                   [](engine::Scene& scene) { SavedCopy(scene, 0).PageBox().SetText("1/2"); } },
        Breakage {
            "SectionPageCounter", "counters k/N on the section pages",
            [](engine::Scene& scene) { SectionOf(scene, 1).Pages().at(2)->PageBox().SetText("2/8"); } },
        Breakage {
            "CopyText", "copies in list order",
            [](engine::Scene& scene) { SavedCopy(scene, 0).SetTextsID(SavedCopy(scene, 0).TextsID() + 1); } },
        Breakage { "CopyLanguage", "copies in list order",
                   [](engine::Scene& scene) {
                       // The copy now differs in language from its entry in the saved list. This
                       // breaks something only while the page was saved in another language than
                       // Russian.
                       SavedCopy(scene, 0).SetSavedLanguage(Translator::Languages::Russian);
                   } },
        Breakage { "CopyPicture", "save button shows whether the page is saved",
                   [](engine::Scene& scene) { ShowSavePicture(SavedCopy(scene, 0), 0); } },
        Breakage { "SavedPagePicture", "save button shows whether the page is saved",
                   [](engine::Scene& scene) { ShowSavePicture(*SectionOf(scene, 0).Pages().at(0), 0); } },
        Breakage { "UnsavedPagePicture", "save button shows whether the page is saved",
                   [](engine::Scene& scene) { ShowSavePicture(*SectionOf(scene, 2).Pages().at(1), 1); } },
        Breakage { "UnsavedPageFlag", "save button shows whether the page is saved",
                   [](engine::Scene& scene) { SectionOf(scene, 2).Pages().at(1)->OnSavedButton(); } },
        Breakage { "InfoPageBesideACopy", "info page exactly when nothing is saved",
                   [](engine::Scene& scene) {
                       // The info page belongs to an empty list, and here one copy is present.
                       MainController::TheOne(scene).SavedTextsSection()->CreateInfoPage();
                   } },
        Breakage { "EntryOfAnotherPage", "saved entries name pages of the book",
                   [](engine::Scene& scene) {
                       // Page 1 of section 0 under the text of page 2.
                       Page& page = *SectionOf(scene, 0).Pages().at(2);
                       MainController::TheOne(scene).SaveText(0, 1, page.TextsID(),
                                                              Translator::Languages::Ingush, &page);
                   } },
        Breakage { "PageGoneFromACarousel", "carousel selection within its pages",
                   [](engine::Scene& scene) { scene.Destroy(SectionOf(scene, 3).Pages().at(0)->Owner()); } },
        Breakage { "PanelAboveItsShownPosition", "player panel between its positions",
                   [](engine::Scene& scene) {
                       // Anchored y grows upwards, so the shown position is the upper limit and 5
                       // units more lie outside the range.
                       scene.FindOne<AudioConrol>()->TurntablePanel()->Rect().SetAnchoredPosition(
                           { 0, AudioConrol::ShownPosition.y + 5 });
                   } },
        Breakage { "PanelBelowItsHiddenPosition", "player panel between its positions",
                   [](engine::Scene& scene) {
                       // The hidden position is the lower limit, passed by 5 units downwards.
                       scene.FindOne<AudioConrol>()->TurntablePanel()->Rect().SetAnchoredPosition(
                           { 0, AudioConrol::HiddenPosition.y - 5 });
                   } }),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

TEST(MonkeyStoredRecord, TheRecordMustParseAndHoldTheLists) {
    Prefs prefs;
    WithBook(prefs, SaveFirstPage, [](const App::Session& session) {
        // Taken before the record is overwritten: the lists in memory stay as the app left them,
        // and each broken record is held against them.
        monkey::SavedLists lists = monkey::SavedLists::Of(MainController::TheOne(session.scene));
        ASSERT_EQ(lists.texts.size(), 1U);
        EXPECT_FALSE(monkey::CheckStoredRecord(session.preferences, lists)) << "the toggle wrote it";

        struct Case {
            const char* record;
            const char* finding;
        };
        // The first record can't be read at all. The second is well formed but holds no page where
        // the app has one. The third counts 2 pages while its lists have one entry each.
        const Case cases[] = {
            { "not a record", "does not parse" },
            { R"({"_amountOfSavedPages":0,"_sectionsID":[],"_pageID":[],"_textID":[],"_languageID":[]})",
              "stored" },
            { R"({"_amountOfSavedPages":2,"_sectionsID":[0],"_pageID":[0],"_textID":[0],"_languageID":[0]})",
              "stored" },
        };
        for (const Case& c : cases) {
            // Replaces the record under the app's own key without telling the controller, so store
            // and memory part.
            session.preferences.WriteString(MainController::SaveKey, c.record);
            std::optional<monkey::Violation> found = monkey::CheckStoredRecord(session.preferences, lists);
            // Must stop here on an empty result, as the next lines read the violation.
            ASSERT_TRUE(found) << c.record;
            EXPECT_EQ(found->invariant, "stored record matches the lists");
            EXPECT_THAT(found->detail, HasSubstr(c.finding)) << c.record;
        }
    });
}

namespace {

// Takes the options by value: the trace pointer leads to a local stream and must not stay behind
// in the caller's copy.
std::string Trace(monkey::MonkeyOptions options) {
    std::ostringstream trace;
    options.trace = &trace;
    monkey::MonkeyResult result = monkey::RunMonkey(options);
    // The message is built only when the expectation fails, so the failure is read only when there
    // is one.
    EXPECT_FALSE(result.failure) << monkey::Report(options, *result.failure);
    return trace.str();
}

// Leaves the replay number, the extra check and the trace at their defaults; callers set what they
// need.
monkey::MonkeyOptions Options(std::uint32_t seed, long events) {
    monkey::MonkeyOptions options;
    options.seed = seed;
    options.events = events;
    options.android = true;
    options.content = Content;
    return options;
}

} // namespace

// Equal traces for one seed are what makes a reported failure repeatable. A different seed must
// differ, or a trace that ignored the seed would pass.
TEST(MonkeyRun, TheSameSeedGivesTheSameEventsAndAReplayStopsAtItsEvent) {
    std::string first = Trace(Options(5, 200));
    std::string second = Trace(Options(5, 200));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Trace(Options(6, 200)));

    // Keeps seed and event count and sets only the stopping point, so the 120 events must be the
    // first 120 of the full run.
    monkey::MonkeyOptions replay = Options(5, 200);
    replay.replay = 120;
    std::string prefix = Trace(replay);
    // The trace has one line for each event.
    EXPECT_EQ(std::count(prefix.begin(), prefix.end(), '\n'), 120);
    EXPECT_TRUE(first.starts_with(prefix));
}

TEST(MonkeyRun, AFailureNamesSeedEventAndInvariantAndItsReplayFailsTheSame) {
    // A further invariant that breaks once two pages are saved.
    auto twoSaved = [](engine::Scene& scene) -> std::optional<monkey::Violation> {
        if (MainController::TheOne(scene).SavedTextIDs().size() < 2)
            return std::nullopt;
        return monkey::Violation { "fewer than two saved", "two are" };
    };
    // Two saves must happen within 2000 events of this seed. A change to how events are chosen can
    // end that, and then the ASSERT below fails and another seed or a longer run is needed.
    monkey::MonkeyOptions options = Options(7, 2000);
    options.extraCheck = twoSaved;
    monkey::MonkeyResult result = monkey::RunMonkey(options);
    ASSERT_TRUE(result.failure) << "2000 events of seed 7 save two pages";
    long event = result.failure->event;
    // The run ends at the failing event rather than playing on to 2000.
    EXPECT_EQ(result.events, event);
    std::string report = monkey::Report(options, *result.failure);
    EXPECT_THAT(report, HasSubstr("seed 7, event " + std::to_string(event) + " ("));
    EXPECT_THAT(report, HasSubstr("fewer than two saved: two are"));
    // The report carries the arguments that replay this very failure.
    EXPECT_THAT(report, HasSubstr("--seed 7 --replay " + std::to_string(event)));

    // The same options, extra check included; without it the replay would have nothing to fail on.
    options.replay = event;
    monkey::MonkeyResult again = monkey::RunMonkey(options);
    ASSERT_TRUE(again.failure);
    EXPECT_EQ(again.failure->event, event);
    EXPECT_EQ(again.failure->what.script, result.failure->what.script);

    // One event fewer must pass, which shows that the named event is the one that breaks the
    // invariant and not merely a later one.
    options.replay = event - 1;
    monkey::MonkeyResult before = monkey::RunMonkey(options);
    EXPECT_FALSE(before.failure);
    EXPECT_EQ(before.events, event - 1);
}
