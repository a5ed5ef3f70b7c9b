// The reader's text size on the real scene: the step the preferences keep comes back at the
// start; at the largest size the longest page holds every line of its blocks, shows the Arabic
// drawn for that size, and scrolls to its end; a saved copy follows the size as its page does;
// a broken value starts at 100 % with one line naming its key.

#include "AppRun.h"

#include "app/App.h"
#include "book/Block.h"
#include "book/HideButton.h"
#include "book/Page.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "settings/TextSize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The longest page of the book: text 38, the fourth page of section 5.
const std::string Longest = "/Canvas/Chapters/Sections/Section5/Pages/Page3";
const std::string NextPage = "drag 900 1000 200 1000 8\nwait 1\n";
const std::string OpenTheLongestPage = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                                       "tap /Canvas/Chapters/Menu/Scroll/Content/Entry5\n" +
                                       NextPage + NextPage + NextPage;
const std::string ScrollDown = "drag 540 1600 540 300 10\n";
constexpr float BarBottom { 150 };
constexpr float ScreenBottom { 1920 };

struct Box {
    float y { 0 };
    float height { 0 };
    float Bottom() const { return y + height; }
};

Box BoxOf(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& r = NodeAt(dump, path)["rect"];
    return { r[1], r[3] };
}

float PreferredHeight(const nlohmann::json& dump, const std::string& label) {
    return ComponentAt(dump, label, "TextLabel")["state"]["preferredHeight"];
}

std::string ArabicPicture(const nlohmann::json& dump, const std::string& page) {
    return ComponentAt(dump, page + "/Scroll/Content/Arabic/Box", "Image")["fields"]["picture"];
}

void Drive(const App::Session& app, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    engine::ScriptDriver(app.scene, app.hooks, out).Run(engine::ParseScript(in, "test"), "test");
}

// What of the open page the text size moves, read from the scene itself.
struct Measures {
    std::vector<float> blocks;
    std::vector<float> lines;
    float arabic { 0 };
    float content { 0 };
    std::string picture;

    static Measures Of(engine::Scene& scene) {
        engine::Node& page = *scene.Root().Find(Longest.substr(1));
        Measures m;
        for (int i = 1; i <= 3; ++i) {
            engine::Node& block = *page.Find("Scroll/Content/Block" + std::to_string(i));
            m.blocks.push_back(block.Rect().Size().y);
            m.lines.push_back(block.Find("Text")->GetComponent<engine::TextLabel>()->PreferredHeight());
        }
        m.arabic = page.Find("Scroll/Content/Arabic")->Rect().Size().y;
        m.content = page.Find("Scroll/Content")->Rect().Size().y;
        const auto& shown = page.Find("Scroll/Content/Arabic/Box")->GetComponent<engine::Image>()->Picture();
        m.picture = scene.Assets()->PathOf(shown.get());
        return m;
    }
};

// As a tap on the fold row of the translation does, wherever the row lies on the screen.
void FoldTheTranslation(engine::Scene& scene) {
    Page& page = *scene.Root().Find(Longest.substr(1))->GetComponent<Page>();
    page.HideOrUnhideBlock(page.Blocks().at(2).Get());
    page.HideButtons().at(2)->HideAndUnhideText();
}

void Store(const Workspace& w, const std::string& value) {
    std::ofstream(w.folder / "prefs" / "TextSize") << value;
}

} // namespace

TEST(TextSizeRun, AtTheLargestSizeTheLongestPageHoldsEveryLineAndScrollsToItsEnd) {
    Workspace normal("-100");
    RunResult first = normal.App(OpenTheLongestPage + "dump " + normal.File("top.json") + "\n");
    ASSERT_TRUE(first.EndedWell()) << first.errors;
    EXPECT_FALSE(std::filesystem::exists(normal.folder / "prefs" / "TextSize"))
        << "a first start writes nothing";

    Workspace w;
    Store(w, "170");
    std::string down;
    for (int i = 0; i < 6; ++i)
        down += ScrollDown;
    RunResult run = w.App(OpenTheLongestPage + "dump " + w.File("top.json") + "\n" + down + "wait 3\ndump " +
                          w.File("end.json") + "\nscreenshot " + w.File("end.png") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");
    nlohmann::json before = normal.Dump("top.json");
    nlohmann::json top = w.Dump("top.json");
    nlohmann::json end = w.Dump("end.json");
    EXPECT_EQ(before["textScale"], 1.0);
    EXPECT_EQ(end["textScale"], 1.7);

    const std::string content = Longest + "/Scroll/Content";
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("block " + std::to_string(i));
        const std::string block = content + "/Block" + std::to_string(i);
        float lines = PreferredHeight(top, block + "/Text");
        // Every line the label needs fits its block: nothing is cut at the block's edge.
        EXPECT_NEAR(BoxOf(top, block).height, lines, 0.5F);
        EXPECT_GT(lines, 1.5F * PreferredHeight(before, block + "/Text")) << "the text grew with the size";
        EXPECT_EQ(ComponentAt(top, block + "/Text", "TextLabel")["state"]["fontSize"],
                  ComponentAt(before, block + "/Text", "TextLabel")["state"]["fontSize"])
            << "the label keeps its own size; the scale is the scene's";
    }
    EXPECT_EQ(ArabicPicture(before, Longest), "arabic/38.png");
    EXPECT_EQ(ArabicPicture(top, Longest), "arabic/170/38.png");
    EXPECT_GT(BoxOf(top, content + "/Arabic").height, 1.5F * BoxOf(before, content + "/Arabic").height);

    // The content is as tall as what it holds, so the scroll reaches the last block's end.
    Box all = BoxOf(top, content);
    EXPECT_GE(all.Bottom(), BoxOf(top, content + "/Block3").Bottom());
    EXPECT_GT(all.height, 1.5F * BoxOf(before, content).height);
    EXPECT_NEAR(
        ComponentAt(end, Longest + "/Scroll", "MyScrollRect")["state"]["normalizedPosition"][1].get<float>(),
        0, 1e-3);
    Box last = BoxOf(end, content + "/Block3");
    EXPECT_GE(last.y, BarBottom);
    EXPECT_LE(last.Bottom(), ScreenBottom);
    EXPECT_GT(std::filesystem::file_size(w.folder / "end.png"), 1000U);
}

TEST(TextSizeRun, ASavedCopyFollowsTheSizeAsItsPageDoes) {
    Workspace w;
    Store(w, "140");
    // The copy shows its own picture from its next enable on: when the saved pages open.
    RunResult run =
        w.App(OpenTheLongestPage + "tap " + Longest + "/Bar/Save\ntap " + Longest +
              "/Bar/ToMenu\ntap /Canvas/Chapters/Menu/Bar/Back\ntap /Canvas/Chapters/Start/SavedPages\n"
              "wait 1\ndump " +
              w.File("d.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json d = w.Dump("d.json");
    EXPECT_EQ(d["textScale"], 1.4);
    const std::string copy = "/Canvas/Chapters/Saved/Section/Pages/Page";
    ASSERT_EQ(ComponentAt(d, copy, "Page")["fields"]["textsID"], 38);
    EXPECT_EQ(ArabicPicture(d, copy), "arabic/140/38.png");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("block " + std::to_string(i));
        const std::string block = "/Scroll/Content/Block" + std::to_string(i);
        EXPECT_NEAR(BoxOf(d, copy + block).height, PreferredHeight(d, copy + block + "/Text"), 0.5F);
        EXPECT_NEAR(BoxOf(d, copy + block).height, BoxOf(d, Longest + block).height, 0.5F);
    }
}

TEST(TextSizeRun, ABrokenValueStartsAt100PercentWithOneLineNamingItsKey) {
    Workspace w;
    Store(w, "huge");
    RunResult run = w.App("frames 2\ndump " + w.File("d.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(w.Dump("d.json")["textScale"], 1.0);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("\"TextSize\""), std::string::npos) << run.errors;
}

// The reader changes the size with a page open and its translation folded: the same frame shows
// the page laid out anew, the folded block stays folded and grows again to its new height when
// unfolded; back at 100 % the page measures exactly as before; the step is written a frame
// later, and comes back at the next start.
TEST(TextSizeRun, ChangingTheSizeOnAnOpenPageLaysItOutAtOnceAndKeepsItsFolds) {
    Workspace w;
    AppOptions options;
    options.headless = true;
    options.prefs = w.folder / "prefs";
    {
        App app(options, DUAS_BUILD_DIR "/content");
        app.Run([&](const App::Session& session) {
            engine::Scene& scene = session.scene;
            Drive(session, OpenTheLongestPage);
            FoldTheTranslation(scene);
            Drive(session, "wait 2\n");
            Measures before = Measures::Of(scene);
            ASSERT_LT(before.blocks[1], 1.0F) << "the translation is folded";

            settings::SetTextSizeStep(scene, 4);
            EXPECT_FALSE(session.preferences.HasKey("TextSize"));
            Measures large = Measures::Of(scene);
            EXPECT_EQ(large.picture, "arabic/170/38.png");
            EXPECT_GT(large.arabic, 1.5F * before.arabic);
            EXPECT_NEAR(large.blocks[0], large.lines[0], 0.5F)
                << "the open block takes its new height at once";
            EXPECT_GT(large.lines[0], 1.5F * before.lines[0]);
            EXPECT_NEAR(large.blocks[2], large.lines[2], 0.5F);
            EXPECT_LT(large.blocks[1], 1.0F) << "the folded block stays folded";
            EXPECT_GT(large.content, before.content + (large.blocks[0] - before.blocks[0]));

            Drive(session, "frames 2\n");
            FoldTheTranslation(scene);
            Drive(session, "wait 4\n");
            EXPECT_EQ(session.preferences.ReadString("TextSize"), "170");
            Measures unfolded = Measures::Of(scene);
            EXPECT_NEAR(unfolded.blocks[1], unfolded.lines[1], 1.0F) << "unfolded to the new height";
            EXPECT_GT(unfolded.lines[1], 1.5F * before.lines[1]);

            settings::ResetTextSize(scene);
            FoldTheTranslation(scene);
            Drive(session, "wait 2\n");
            Measures back = Measures::Of(scene);
            EXPECT_EQ(back.picture, before.picture);
            EXPECT_EQ(back.lines, before.lines);
            EXPECT_EQ(back.arabic, before.arabic);
            EXPECT_EQ(back.blocks[0], before.blocks[0]);
            EXPECT_EQ(back.blocks[2], before.blocks[2]);
            EXPECT_NEAR(back.content, before.content, 1.0F);

            // At every step every block holds all its lines and shows the picture of its size.
            FoldTheTranslation(scene);
            Drive(session, "wait 3\n");
            for (int step = 0; step < static_cast<int>(settings::TextSizePercents.size()); ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                settings::SetTextSizeStep(scene, step);
                Drive(session, "frames 1\n");
                Measures m = Measures::Of(scene);
                for (std::size_t i = 0; i < m.blocks.size(); ++i)
                    EXPECT_NEAR(m.blocks[i], m.lines[i], 0.5F) << "block " << i + 1;
                int percent = settings::TextSizePercents.at(static_cast<std::size_t>(step));
                EXPECT_EQ(m.picture,
                          percent == 100 ? "arabic/38.png" : "arabic/" + std::to_string(percent) + "/38.png");
            }
            settings::ResetTextSize(scene);
            Drive(session, "frames 2\n");
        });
    }
    // The step back at 100 % was written too: the next start is at 100 %.
    App next(options, DUAS_BUILD_DIR "/content");
    next.Run([&](const App::Session& session) { EXPECT_EQ(settings::TextSizeStep(session.scene), 1); });
}

// The word being recited is lit where the picture of the size draws it, not where the 100 %
// picture has it.
TEST(TextSizeRun, TheRecitedWordIsLitInThePictureOfTheSize) {
    Workspace w;
    Store(w, "170");
    const std::string page = "/Canvas/Chapters/Sections/Section7/Pages/Page";
    RunResult run =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry7\n"
              "frames 2\ntap " +
              page + "/Scroll/Content/Arabic/Sounds/Play\nwait 3.2\ndump " + w.File("d.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");
    nlohmann::json d = w.Dump("d.json");
    int text = ComponentAt(d, page, "Page")["fields"]["textsID"];
    ASSERT_EQ(ArabicPicture(d, page), "arabic/170/" + std::to_string(text) + ".png");
    const std::string box = page + "/Scroll/Content/Arabic/Box";
    ASSERT_TRUE(NodeAt(d, box + "/Light")["activeInScene"]) << "a word is lit";
    const nlohmann::json& picture = NodeAt(d, box)["rect"];
    const nlohmann::json& light = NodeAt(d, box + "/Light")["rect"];
    std::ifstream in(DUAS_SOURCE_DIR "/content/arabic/170/" + std::to_string(text) + ".boxes.json");
    const nlohmann::json boxes = nlohmann::json::parse(in)["boxes"];
    // Rectangles run from the screen's top-left corner; the picture is 1000 pixels wide.
    float scale = picture[2].get<float>() / 1000;
    bool found = false;
    for (const auto& word : boxes) {
        found =
            found ||
            (std::abs(light[0].get<float>() - (picture[0].get<float>() + word[0].get<float>() * scale)) < 1 &&
             std::abs(light[1].get<float>() - (picture[1].get<float>() + word[1].get<float>() * scale)) < 1 &&
             std::abs(light[2].get<float>() - word[2].get<float>() * scale) < 1);
    }
    EXPECT_TRUE(found) << "the light " << light.dump() << " is on no word of the picture at 170 %";
}
