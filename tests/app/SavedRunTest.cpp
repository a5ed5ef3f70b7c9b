// Saved pages across runs of the app itself: copies made in three languages, one removed,
// the app quit and started again on the same preferences folder; and a save that must
// survive the app being killed right after it.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace {
// A wait of `hours` on the test clock, an hour a line.
std::string Hours(int hours) {
    std::string lines;
    for (int i = 0; i < hours; ++i)
        lines += "wait 3600\n";
    return lines;
}
} // namespace

namespace {

const std::string Sections = "/Canvas/Chapters/Sections/";
const std::string SavedPages = "/Canvas/Chapters/Saved/Section/Pages/";
const std::string Start = "/Canvas/Chapters/Start/";

// A sideways drag across the middle of the screen: the carousel turns to the next page.
const std::string NextPage = "drag 900 1000 200 1000 8\nwait 1\n";

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::json& Fields(const nlohmann::json& dump, const std::string& path, const char* className) {
    return ComponentAt(dump, path, className)["fields"];
}

std::string SaveSprite(const nlohmann::json& dump, const std::string& page) {
    return Fields(dump, page + "/Bar/Save", "Image")["picture"];
}

std::vector<std::string> BlockTexts(const nlohmann::json& dump, const std::string& page) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 3; ++i)
        texts.push_back(LabelText(dump, page + "/Scroll/Content/Block" + std::to_string(i) + "/Text"));
    return texts;
}

// From the start screen: the language, the book, a section, `turns` pages on, then the save
// button; a dump of that moment; back to the start screen by the page's and the menu's buttons.
std::string SaveFromStart(const Workspace& w, const std::string& language, int section, int turns,
                          const std::string& page, const std::string& dump) {
    std::string script = "tap " + Start + "Languages/" + language + "\ntap " + Start +
                         "Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry" + std::to_string(section) +
                         "\n";
    for (int i = 0; i < turns; ++i)
        script += NextPage;
    return script + "tap " + page + "/Bar/Save\ndump " + w.File(dump) + "\ntap " + page +
           "/Bar/ToMenu\ntap /Canvas/Chapters/Menu/Bar/Back\n";
}

} // namespace

// Chechen, Ingush and Russian copies; the Ingush one, in the middle, is removed on its copy.
TEST(SavedRun, CopiesKeepTheirOrderLanguageCounterAndHeaderAcrossARestart) {
    struct Copy {
        std::string sectionPage;
        int text;
        int language;
        std::string header;
        bool translationShown;
        std::string dumpAtSaving;
    };
    const Copy kept[] = {
        { Sections + "Section1/Pages/Page1", 6, 1,
          "Доьзал боьхуш, царна беркат доьхуш\n деш долу доlанаш (стр.2)", true, "chechen.json" },
        { Sections + "Section7/Pages/Page2", 47, 2,
          "Мольбы об испрашивании благополучия в этом мире и в следующей жизни (стр.3)", false,
          "russian.json" },
    };
    const std::string removed = Sections + "Section3/Pages/Page";

    Workspace w;
    std::string first =
        "frames 2\n" + SaveFromStart(w, "Chechen", 1, 1, kept[0].sectionPage, "chechen.json") +
        SaveFromStart(w, "Ingush", 3, 0, removed, "ingush.json") +
        SaveFromStart(w, "Russian", 7, 2, kept[1].sectionPage, "russian.json") + "tap " + Start +
        "SavedPages\nwait 1\n" + NextPage + "tap " + SavedPages + "Page1/Bar/Save\nwait 0.5\nquit\n";
    RunResult run = w.App(first);
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    // The third copy counted three before the removal.
    EXPECT_EQ(LabelText(w.Dump("russian.json"), SavedPages + "Page2/Bar/Counter"), "3/3");

    EXPECT_EQ(
        FileText(w.folder / "prefs/Save"),
        R"({"_amountOfSavedPages":2,"_sectionsID":[1,7],"_pageID":[1,2],"_textID":[6,47],"_languageID":[1,2]})");

    run = w.App("frames 2\ndump " + w.File("restarted.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "") << "a valid record restores without complaint";
    nlohmann::json d = w.Dump("restarted.json");
    EXPECT_EQ(d["language"], 0) << "every start is in Ingush";

    const nlohmann::json& saved = Fields(d, "/Canvas/Chapters/Saved/Section", "Section");
    EXPECT_EQ(saved["pagesAmount"], 2);
    EXPECT_TRUE(saved["infoPage"].is_null());
    ASSERT_EQ(saved["pages"], nlohmann::json({ SavedPages + "Page:Page", SavedPages + "Page1:Page" }));
    const std::string copies[] = { SavedPages + "Page", SavedPages + "Page1" };
    for (std::size_t i = 0; i < std::size(kept); ++i) {
        const Copy& c = kept[i];
        const std::string& copy = copies[i];
        SCOPED_TRACE(copy);
        const nlohmann::json& page = Fields(d, copy, "Page");
        EXPECT_EQ(page["textsID"], c.text);
        EXPECT_EQ(page["savedLanguage"], c.language);
        EXPECT_EQ(page["originality"], 1);
        EXPECT_EQ(page["originalPage"], c.sectionPage + ":Page");
        EXPECT_EQ(LabelText(d, copy + "/Bar/Counter"), std::to_string(i + 1) + "/2");
        EXPECT_EQ(LabelText(d, copy + "/Scroll/Content/Header/Label"), c.header);
        EXPECT_EQ(NodeAt(d, copy + "/Scroll/Content/Header")["active"], true);
        EXPECT_EQ(NodeAt(d, copy + "/Scroll/Content/Block2")["active"], c.translationShown);
        // In the language of saving, although this run reads in Ingush.
        EXPECT_EQ(BlockTexts(d, copy), BlockTexts(w.Dump(c.dumpAtSaving), c.sectionPage));
        EXPECT_EQ(SaveSprite(d, copy), "icons/save_on.png");
        EXPECT_EQ(SaveSprite(d, c.sectionPage), "icons/save_on.png");
        EXPECT_EQ(Fields(d, c.sectionPage, "Page")["textSaved"], true);
    }
    EXPECT_EQ(SaveSprite(d, removed), "icons/save_off.png");
    EXPECT_EQ(Fields(d, removed, "Page")["textSaved"], false);
    for (const auto& entry : std::filesystem::directory_iterator(w.folder / "prefs"))
        EXPECT_EQ(entry.path().filename().string().rfind("Save.set-aside-", 0), std::string::npos)
            << entry.path();
}

// The save toggle writes the record at once: a phone may end the app with no notice at all.
TEST(SavedRun, APageSavedRightBeforeTheAppIsKilledIsThereOnTheNextStart) {
    Workspace w;
    const std::string page = Sections + "Section2/Pages/Page1";
    std::filesystem::path record = w.folder / "prefs/Save";
    // The long wait keeps the app running, neither paused nor quit, until it is killed: a
    // thousand hours of the test clock, since its still frames cost next to nothing.
    pid_t pid = w.Start("frames 2\ntap " + Start + "Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry2\n" +
                        NextPage + "tap " + page + "/Bar/Save\n" + Hours(1000));
    ASSERT_GT(pid, 0);
    // The store renames a complete file into place, so the record is whole once it is there.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunResult killed = w.Kill(pid);
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
        << "the app ended by itself: " << killed.errors;
    ASSERT_TRUE(std::filesystem::exists(record)) << "no record was written before the kill";
    EXPECT_EQ(
        FileText(record),
        R"({"_amountOfSavedPages":1,"_sectionsID":[2],"_pageID":[1],"_textID":[14],"_languageID":[0]})");

    RunResult run = w.App("frames 2\ndump " + w.File("next.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json d = w.Dump("next.json");
    EXPECT_EQ(Fields(d, "/Canvas/Chapters/Saved/Section", "Section")["pages"],
              nlohmann::json({ SavedPages + "Page:Page" }));
    EXPECT_EQ(Fields(d, SavedPages + "Page", "Page")["textsID"], 14);
    EXPECT_EQ(LabelText(d, SavedPages + "Page/Bar/Counter"), "1/1");
    EXPECT_EQ(SaveSprite(d, page), "icons/save_on.png");
}
