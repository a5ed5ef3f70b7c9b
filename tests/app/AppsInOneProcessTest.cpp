// Apps that share one process, as on Android, where the activity runs SDL_main again in the
// process it kept when the reader backed out of the start screen: every app has its own book,
// language and counters, whatever ran before it or runs beside it. (An error line from any
// of them fails the test, as in every test here: tests/support/ExpectLoggedError.h.)

#include "AppRun.h"

#include "app/App.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The Android entry point itself (android/app/src/main/cpp/AndroidMain.cpp), built into this test.
extern "C" int SDL_main(int argc, char* argv[]);

namespace {

using Languages = Translator::Languages;

const std::string Start = "/Canvas/Chapters/Start/";
const std::string Sections = "/Canvas/Chapters/Sections/";
const std::string SavedPages = "/Canvas/Chapters/Saved/Section/Pages/";
const std::string MenuEntry = "/Canvas/Chapters/Menu/Scroll/Content/Entry";

int Launch(const Workspace& w, const std::string& script) {
    std::ofstream(w.folder / "script.txt") << script;
    const std::string content = std::string(DUAS_BUILD_DIR) + "/content";
    std::vector<std::string> arguments = { "duas",    "--headless",    "--script",  w.File("script.txt"),
                                           "--prefs", w.File("prefs"), "--content", content };
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return SDL_main(static_cast<int>(arguments.size()), argv.data());
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SaveFrom(const std::string& language, int section, const std::string& page) {
    return "tap " + Start + "Languages/" + language + "\ntap " + Start + "Book\ntap " + MenuEntry +
           std::to_string(section) + "\ntap " + page + "/Bar/Save\ntap " + page +
           "/Bar/ToMenu\ntap /Canvas/Chapters/Menu/Bar/Back\n";
}

void Drive(const App::Session& app, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    engine::ScriptDriver(app.scene, app.hooks, out).Run(engine::ParseScript(in, "test"), "test");
}

// The first menu title as the scene shows it, and as its language's row has it.
std::string MenuTitle(engine::Scene& scene) {
    engine::Node* title = scene.Root().Find("Canvas/Chapters/Menu/Scroll/Content/Entry0/Title");
    return title ? title->GetComponent<engine::TextLabel>()->Text() : "";
}
std::string TitleRow(engine::Scene& scene, Languages language) {
    return Translator::Texts(scene).At(0, static_cast<int>(language), 0);
}

} // namespace

// Before each app had its own counter the second launch numbered its pages from 58 on: the
// page texts lay outside the catalogue and the stored record, judged wrong, was set aside
// and written again empty.
TEST(AppsInOneProcess, ASecondLaunchRestoresTheFirstLaunchsSavedPages) {
    Workspace w;
    const std::string page = Sections + "Section1/Pages/Page";
    ASSERT_EQ(Launch(w, "frames 2\n" + SaveFrom("Chechen", 1, page) + "quit\n"), 0);
    const std::string stored = FileText(w.folder / "prefs/Save");
    ASSERT_EQ(stored,
              R"({"_amountOfSavedPages":1,"_sectionsID":[1],"_pageID":[0],"_textID":[5],"_languageID":[1]})");

    ASSERT_EQ(Launch(w, "frames 2\ndump " + w.File("second.json") + "\nquit\n"), 0);
    EXPECT_EQ(FileText(w.folder / "prefs/Save"), stored);
    for (const auto& entry : std::filesystem::directory_iterator(w.folder / "prefs"))
        EXPECT_EQ(entry.path().filename().string().rfind("Save.set-aside-", 0), std::string::npos)
            << entry.path();
    nlohmann::json d = w.Dump("second.json");
    EXPECT_EQ(d["language"], 0) << "the second launch starts in Ingush again";
    const nlohmann::json& copy = ComponentAt(d, SavedPages + "Page", "Page")["fields"];
    EXPECT_EQ(copy["textsID"], 5);
    EXPECT_EQ(copy["savedLanguage"], 1);
    EXPECT_EQ(copy["originalPage"], page + ":Page");
    EXPECT_EQ(ComponentAt(d, page, "Page")["fields"]["textSaved"], true);
    EXPECT_EQ(ComponentAt(d, "/Canvas/App", "MainController")["state"]["numberOfGeneratedPages"], 59);
}

// Two apps alive at once, driven by turns: each keeps its language, its book's numbering and
// its saved copies to itself.
TEST(AppsInOneProcess, TwoAppsSideBySideEachShowItsOwnBookInItsOwnLanguage) {
    Workspace first;
    std::filesystem::path secondPrefs = first.folder / "prefs-second";
    auto options = [](const std::filesystem::path& prefs) {
        AppOptions o;
        o.headless = true;
        o.prefs = prefs;
        return o;
    };
    const std::filesystem::path content = DUAS_BUILD_DIR "/content";
    App a(options(first.folder / "prefs"), content);
    a.Run([&](const App::Session& one) {
        Drive(one, "frames 2\n" + SaveFrom("Chechen", 0, Sections + "Section/Pages/Page"));
        App b(options(secondPrefs), content);
        b.Run([&](const App::Session& two) {
            Drive(two, "frames 2\n" + SaveFrom("Russian", 2, Sections + "Section2/Pages/Page"));
            // The first app goes on while the second one lives.
            Drive(one, SaveFrom("Chechen", 1, Sections + "Section1/Pages/Page"));
            Drive(two, "frames 2\n");

            EXPECT_EQ(Translator::Language(one.scene), Languages::Chechen);
            EXPECT_EQ(Translator::Language(two.scene), Languages::Russian);
            EXPECT_EQ(MenuTitle(one.scene), TitleRow(one.scene, Languages::Chechen));
            EXPECT_EQ(MenuTitle(two.scene), TitleRow(two.scene, Languages::Russian));
            MainController& bookOne = MainController::TheOne(one.scene);
            MainController& bookTwo = MainController::TheOne(two.scene);
            EXPECT_EQ(bookOne.SavedTextIDs(), (std::vector<int> { 0, 5 }));
            EXPECT_EQ(bookTwo.SavedTextIDs(), (std::vector<int> { 13 }));
            EXPECT_EQ(MainController::NumberOfGeneratedPages(one.scene), 60);
            EXPECT_EQ(MainController::NumberOfGeneratedPages(two.scene), 59);
            // Both books number their pages from 0.
            for (MainController* book : { &bookOne, &bookTwo }) {
                auto* section = book->Sections().at(1)->GetComponent<Section>();
                EXPECT_EQ(section->Pages().at(0)->TextsID(), 5);
            }
        });
    });
    EXPECT_EQ(
        FileText(first.folder / "prefs/Save"),
        R"({"_amountOfSavedPages":2,"_sectionsID":[0,1],"_pageID":[0,0],"_textID":[0,5],"_languageID":[1,1]})");
    EXPECT_EQ(
        FileText(secondPrefs / "Save"),
        R"({"_amountOfSavedPages":1,"_sectionsID":[2],"_pageID":[0],"_textID":[13],"_languageID":[2]})");
}
