// Where the reader is and what each control is, on the real scene: the strip above the
// carousel names the section shown in the current language (the saved pages by the start
// screen's word for them), the start screen's tiles carry their names, and every fold row
// names what it folds, a saved copy's translation row by the copy's own language.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Start = "/Canvas/Chapters/Start";
const std::string Strip = "/Canvas/Chapters/Sections/SectionStrip";
const std::string SavedStrip = "/Canvas/Chapters/Saved/SectionStrip";
const std::string Copy = "/Canvas/Chapters/Saved/Section/Pages/Page";

std::string FoldName(const nlohmann::json& dump, const std::string& page, int row) {
    return LabelText(dump, page + "/Scroll/Content/Toggle" + std::to_string(row) + "/Name");
}

std::string Section(int section, int page) {
    return "/Canvas/Chapters/Sections/Section" + (section ? std::to_string(section) : "") + "/Pages/Page" +
           (page ? std::to_string(page) : "");
}

} // namespace

TEST(WayfindingRun, TheStripNamesTheSectionShownAndTheTilesTheirWayInTheReadersLanguage) {
    Workspace w;
    RunResult run = w.App(
        "frames 2\ndump " + w.File("start.json") + "\ntap " + Start + "/Languages/Chechen\nframes 1\ndump " +
            w.File("chechen.json") + "\ntap " + Start +
            "/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry1\nframes 2\ndump " +
            w.File("section1.json") + "\nkey back\nframes 1\ntap " +
            "/Canvas/Chapters/Menu/Scroll/Content/Entry5\nframes 2\ndump " + w.File("section5.json") + "\n",
        { "--android" });
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json start = w.Dump("start.json");
    EXPECT_EQ(LabelText(start, Start + "/Book/Name"), "Книжка");
    EXPECT_EQ(LabelText(start, Start + "/SavedPages/Name"), "Ларъяь оагонаш");
    nlohmann::json chechen = w.Dump("chechen.json");
    EXPECT_EQ(LabelText(chechen, Start + "/Book/Name"), "Книга");
    EXPECT_EQ(LabelText(chechen, Start + "/SavedPages/Name"), "Ларйина агӏонаш");

    // The catalogue breaks this title after a line feed and a space; the strip reads it as one.
    nlohmann::json section1 = w.Dump("section1.json");
    EXPECT_EQ(LabelText(section1, Strip + "/Title"), "Доьзал боьхуш, царна беркат доьхуш деш долу доlанаш");
    EXPECT_EQ(LabelText(section1, Strip + "/Badge/Number"), "2");
    EXPECT_TRUE(NodeAt(section1, Strip + "/Badge")["active"]);
    // Outside the pages: the page begins under the strip, and the strip takes no part in the carousel.
    const nlohmann::json& stripRect = NodeAt(section1, Strip)["rect"];
    const nlohmann::json& pageRect = NodeAt(section1, Section(1, 0))["rect"];
    EXPECT_NEAR(pageRect[1].get<double>(), stripRect[1].get<double>() + stripRect[3].get<double>(), 1);

    nlohmann::json section5 = w.Dump("section5.json");
    EXPECT_EQ(LabelText(section5, Strip + "/Title"), "Къиношна гечдар доьхуш долу доlанаш");
    EXPECT_EQ(LabelText(section5, Strip + "/Badge/Number"), "6");
}

TEST(WayfindingRun, FoldRowsNameWhatTheyFoldAndACopyKeepsItsTranslationsName) {
    Workspace w;
    // Section 1's first page saved in Chechen, then everything read in Russian.
    RunResult run = w.App(
        "frames 2\ntap " + Start + "/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry1\n" +
            "frames 2\ndump " + w.File("ingush.json") + "\ntap " + Section(1, 0) + "/Bar/ToMenu\n" +
            "key back\nframes 1\ntap " + Start + "/Languages/Chechen\ntap " + Start + "/Book\n" +
            "tap /Canvas/Chapters/Menu/Scroll/Content/Entry1\nframes 2\ntap " + Section(1, 0) +
            "/Bar/Save\nframes 2\ntap " + Section(1, 0) + "/Bar/ToMenu\nkey back\nframes 1\ntap " + Start +
            "/Languages/Russian\ntap " + Start + "/SavedPages\nframes 2\ndump " + w.File("copy.json") + "\n",
        { "--android" });
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json ingush = w.Dump("ingush.json");
    EXPECT_EQ(FoldName(ingush, Section(1, 0), 1), "Транскрипци");
    EXPECT_EQ(FoldName(ingush, Section(1, 0), 2), "Г1алг1ай таржам");
    EXPECT_EQ(FoldName(ingush, Section(1, 0), 3), "Оърсий таржам");

    nlohmann::json copy = w.Dump("copy.json");
    EXPECT_EQ(ComponentAt(copy, Copy, "Page")["fields"]["savedLanguage"], 1);
    EXPECT_TRUE(NodeAt(copy, Copy + "/Scroll/Content/Toggle2")["active"])
        << "a Chechen copy keeps its translation";
    EXPECT_EQ(FoldName(copy, Copy, 1), "Транскрипция");
    EXPECT_EQ(FoldName(copy, Copy, 2), "Перевод на чеченский");
    EXPECT_EQ(FoldName(copy, Copy, 3), "Перевод на русский");

    // The saved pages' strip: the tile's word, no number; the copy's own header still names its section.
    EXPECT_EQ(LabelText(copy, SavedStrip + "/Title"), "Сохранённые");
    EXPECT_EQ(LabelText(copy, Copy + "/Scroll/Content/Header/Label"),
              "Доьзал боьхуш, царна беркат доьхуш\n деш долу доlанаш (стр.1)");
}
