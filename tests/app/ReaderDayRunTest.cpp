// Whole stories of a reader on the real scene and content: saving a page in Chechen and
// finding its copy rebuilt at the next start, and a day through every section in three
// languages with recitations, folded blocks, saves and removals, restarts and the back key.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path Shipped = fs::path(DUAS_APP).parent_path().parent_path() / "content";
const std::string Start = "/Canvas/Chapters/Start/";
const std::string Menu = "/Canvas/Chapters/Menu/";
const std::string Saved = "/Canvas/Chapters/Saved/Section";
const std::string Copies = Saved + "/Pages/";
const std::string NextPage = "drag 900 1000 200 1000 8\nwait 1\n";

std::string SectionPage(int section, int page) {
    return "/Canvas/Chapters/Sections/Section" + (section ? std::to_string(section) : "") + "/Pages/Page" +
           (page ? std::to_string(page) : "");
}

std::string Copy(int k) { return Copies + "Page" + (k ? std::to_string(k) : ""); }

nlohmann::json Catalogue(const std::string& table) {
    return nlohmann::json::parse(std::ifstream(Shipped / "texts" / (table + ".json")));
}

// Text IDs run through the book in section order.
int TextID(int section, int page) {
    std::vector<int> counts = nlohmann::json::parse(std::ifstream(Shipped / "book/PageCounts.json"))["counts"]
                                  .get<std::vector<int>>();
    return std::accumulate(counts.begin(), counts.begin() + section, 0) + page;
}

std::string FileText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

const nlohmann::json& Fields(const nlohmann::json& dump, const std::string& path, const char* className) {
    return ComponentAt(dump, path, className)["fields"];
}

std::vector<std::string> BlockTexts(const nlohmann::json& dump, const std::string& page) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 3; ++i) {
        std::string block = page + "/Scroll/Content/Block" + std::to_string(i);
        texts.push_back(NodeAt(dump, block)["active"] ? LabelText(dump, block + "/Text") : "(hidden)");
    }
    return texts;
}

std::vector<int> SavedTextIDs(const nlohmann::json& dump) {
    return Fields(dump, "/Canvas/App", "MainController")["savedTextIDs"].get<std::vector<int>>();
}

// The saved section's own view of its copies, checked against the controller's lists: one
// copy per entry in list order, each counted k/N, the info page exactly when there is none.
void ExpectCopiesMatchTheLists(const nlohmann::json& dump) {
    const nlohmann::json& controller = Fields(dump, "/Canvas/App", "MainController");
    std::vector<int> texts = controller["savedTextIDs"];
    std::vector<int> languages = controller["savedLanguageIDs"];
    ASSERT_EQ(texts.size(), languages.size());
    const nlohmann::json& section = Fields(dump, Saved, "Section");
    ASSERT_EQ(section["pages"].size(), texts.size());
    EXPECT_EQ(section["infoPage"].is_null(), !texts.empty());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::string copy = section["pages"][k].get<std::string>();
        copy = copy.substr(0, copy.find(':'));
        EXPECT_EQ(Fields(dump, copy, "Page")["textsID"], texts[k]) << copy;
        EXPECT_EQ(Fields(dump, copy, "Page")["savedLanguage"], languages[k]) << copy;
        EXPECT_EQ(LabelText(dump, copy + "/Bar/Counter"),
                  std::to_string(k + 1) + "/" + std::to_string(texts.size()));
    }
}

} // namespace

// The reader saves the third page of section 1 while reading in Chechen.
TEST(ReaderDayRun, APageSavedInChechenIsCopiedWrittenRebuiltAndUnsavedFromItsCopy) {
    Workspace w;
    const std::string page = SectionPage(1, 2);
    const int text = TextID(1, 2);
    RunResult run = w.App("frames 2\ntap " + Start + "Languages/Chechen\ntap " + Start + "Book\ntap " + Menu +
                          "Scroll/Content/Entry1\n" + NextPage + NextPage + "tap " + page +
                          "/Bar/Save\nwait 1\n" + "dump " + w.File("saved.json") + "\ntap " + page +
                          "/Bar/ToMenu\ntap " + Menu + "Bar/Back\ntap " + Start + "Languages/Russian\ntap " +
                          Start + "SavedPages\nwait 1\n" + "dump " + w.File("russian.json") + "\nquit\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;

    nlohmann::json saved = w.Dump("saved.json");
    const std::string header = Catalogue("Button")["Chechen"][1].get<std::string>() + " (стр.3)";
    const std::vector<std::string> chechen = { Catalogue("Transcription")["Chechen"][text],
                                               Catalogue("Foreign")["Chechen"][text],
                                               Catalogue("Russian")["Chechen"][text] };
    EXPECT_EQ(SavedTextIDs(saved), std::vector<int> { text });
    EXPECT_EQ(Fields(saved, Copy(0), "Page")["originality"], 1);
    EXPECT_EQ(Fields(saved, Copy(0), "Page")["originalPage"], page + ":Page");
    EXPECT_EQ(LabelText(saved, Copy(0) + "/Scroll/Content/Header/Label"), header);
    EXPECT_EQ(BlockTexts(saved, Copy(0)), chechen);
    EXPECT_EQ(NodeAt(saved, "/Canvas/Chapters/Saved")["active"], true) << "chapter 3 opens beside the pages";
    ExpectCopiesMatchTheLists(saved);

    // Read in Russian now, the copy keeps its Chechen texts and title.
    nlohmann::json russian = w.Dump("russian.json");
    EXPECT_EQ(russian["language"], 2);
    EXPECT_EQ(LabelText(russian, Copy(0) + "/Scroll/Content/Header/Label"), header);
    EXPECT_EQ(BlockTexts(russian, Copy(0)), chechen);
    EXPECT_EQ(FileText(w.folder / "prefs/Save"),
              R"({"_amountOfSavedPages":1,"_sectionsID":[1],"_pageID":[2],"_textID":[)" +
                  std::to_string(text) + R"(],"_languageID":[1]})");

    // The next start rebuilds the copy; its own save button removes it.
    run = w.App("frames 2\ndump " + w.File("rebuilt.json") + "\ntap " + Start + "SavedPages\nwait 1\ntap " +
                Copy(0) + "/Bar/Save\nwait 1\ndump " + w.File("unsaved.json") + "\nquit\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");
    nlohmann::json rebuilt = w.Dump("rebuilt.json");
    EXPECT_EQ(rebuilt["language"], 0) << "every start is in Ingush";
    EXPECT_EQ(LabelText(rebuilt, Copy(0) + "/Scroll/Content/Header/Label"), header);
    EXPECT_EQ(BlockTexts(rebuilt, Copy(0)), chechen);
    EXPECT_EQ(Fields(rebuilt, page, "Page")["textSaved"], true);
    ExpectCopiesMatchTheLists(rebuilt);

    nlohmann::json unsaved = w.Dump("unsaved.json");
    EXPECT_TRUE(SavedTextIDs(unsaved).empty());
    EXPECT_FALSE(Fields(unsaved, Saved, "Section")["infoPage"].is_null()) << "the info page is back";
    EXPECT_EQ(Fields(unsaved, page, "Page")["textSaved"], false);
    EXPECT_EQ(Fields(unsaved, page + "/Bar/Save", "Image")["picture"], "icons/save_off.png");
    ExpectCopiesMatchTheLists(unsaved);
    EXPECT_EQ(FileText(w.folder / "prefs/Save"),
              R"({"_amountOfSavedPages":0,"_sectionsID":[],"_pageID":[],"_textID":[],"_languageID":[]})");
}

// A day of reading: every section and the questions page in each language, recitations,
// folded blocks, pages saved and removed from both sides, two restarts, the back key out.
TEST(ReaderDayRun, ADayThroughEverySectionInThreeLanguagesWithRestarts) {
    Workspace w;
    const char* languages[] = { "Ingush", "Chechen", "Russian" };
    std::string morning = "frames 2\n";
    for (int l = 0; l < 3; ++l) {
        morning += "tap " + Start + "Languages/" + languages[l] + "\ntap " + Start + "Book\n";
        for (int section = 0; section < 10; ++section) {
            // The last titles lie below the fold, lower still in the longer languages: the
            // reader scrolls the menu to them.
            if (section >= 7)
                morning += "drag 540 1500 540 700 10\nwait 1\n";
            // A second, so that the carousel has come back to the first page: its page change
            // would close a player opened before.
            morning += "tap " + Menu + "Scroll/Content/Entry" + std::to_string(section) + "\nwait 1\n";
            if (section == 9) {
                morning +=
                    "dump " + w.File("questions" + std::to_string(l) + ".json") +
                    "\ntap /Canvas/Chapters/Sections/QuestionsPage/Back\ndrag 540 700 540 1500 10\nwait 1\n";
                continue;
            }
            const std::string first = SectionPage(section, 0);
            // Play, pause, loop; fold the transcription; turn a page, which closes the player.
            morning += "tap " + first +
                       "/Scroll/Content/Arabic/Sounds/Play\nwait 0.5\ntap /Canvas/Player/Controls/Pause\n" +
                       "tap /Canvas/Player/Controls/Play\ntap /Canvas/Player/Controls/Repeat\ntap " + first +
                       "/Scroll/Content/Toggle1\nwait 1\n" + NextPage;
            // One page saved a section, in the language of the moment; then back to the menu.
            const std::string second = SectionPage(section, 1);
            const std::string shown = section == 6 || section == 8 ? first : second;
            if (l == section % 3)
                morning += "tap " + shown + "/Bar/Save\n";
            morning += "dump " + w.File("s" + std::to_string(l) + std::to_string(section) + ".json") +
                       "\ntap " + shown + "/Bar/ToMenu\nwait 1\n"; // the closing player clears the menu
        }
        morning += "tap " + Menu + "Bar/Back\n";
    }
    morning += "dump " + w.File("morning.json") + "\npause\nresume\n";
    RunResult run = w.App(morning);
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json afterMorning = w.Dump("morning.json");
    // Sections 0, 3, 6 in Ingush, 1, 4, 7 in Chechen, 2, 5, 8 in Russian; 6 and 8 have one page.
    std::vector<int> expected;
    for (int l = 0; l < 3; ++l) {
        for (int section = l; section < 9; section += 3)
            expected.push_back(TextID(section, section == 6 || section == 8 ? 0 : 1));
    }
    EXPECT_EQ(SavedTextIDs(afterMorning), expected);
    ExpectCopiesMatchTheLists(afterMorning);
    for (int l = 0; l < 3; ++l) {
        nlohmann::json questions = w.Dump("questions" + std::to_string(l) + ".json");
        EXPECT_EQ(NodeAt(questions, "/Canvas/Chapters/Sections/QuestionsPage")["active"], true);
        nlohmann::json section = w.Dump("s" + std::to_string(l) + "1.json");
        EXPECT_EQ(NodeAt(section, "/Canvas/Player")["rect"][1].get<double>() > 1900, true)
            << "the page turn closed the player";
        EXPECT_EQ(NodeAt(section, SectionPage(1, 1) + "/Scroll/Content/Block2")["active"], l != 2)
            << "the translation block follows the language";
    }

    // Afternoon: a restart; remove the second copy on itself and section 0's page on its page.
    // The carousel then shows the copy that followed the removed one, still named Page2.
    run = w.App("frames 2\ndump " + w.File("noon.json") + "\ntap " + Start + "SavedPages\nwait 1\n" +
                NextPage + "tap " + Copy(1) + "/Bar/Save\nwait 1\ntap " + Copy(2) + "/Bar/ToMenu\ntap " +
                Start + "Book\ntap " + Menu + "Scroll/Content/Entry0\nwait 0.5\n" + NextPage + "tap " +
                SectionPage(0, 1) + "/Bar/Save\nwait 0.5\ndump " + w.File("afternoon.json") + "\nquit\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");
    nlohmann::json noon = w.Dump("noon.json");
    EXPECT_EQ(SavedTextIDs(noon), expected);
    ExpectCopiesMatchTheLists(noon);
    nlohmann::json afternoon = w.Dump("afternoon.json");
    std::vector<int> left(expected.begin() + 2, expected.end());
    EXPECT_EQ(SavedTextIDs(afternoon), left);
    ExpectCopiesMatchTheLists(afternoon);

    // Evening: a second restart, then the back key steps out of the app (an Android phone).
    run = w.App(
        "frames 2\ndump " + w.File("evening.json") + "\ntap " + Start + "Book\ntap " + Menu +
            "Scroll/Content/Entry3\nwait 0.5\nkey back\nframes 2\nkey back\nframes 2\nkey back\nframes 2\n" +
            "dump " + w.File("never.json") + "\n",
        { "--android" });
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_FALSE(fs::exists(w.folder / "never.json")) << "the third back key quits from the start screen";
    nlohmann::json evening = w.Dump("evening.json");
    EXPECT_EQ(SavedTextIDs(evening), left);
    ExpectCopiesMatchTheLists(evening);
}
