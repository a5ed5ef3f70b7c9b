// The transcription's key on the real scene: opened from a page's transcription fold row and
// from the questions page, over what it was opened from, and closed by its back control or the
// back key onto exactly that again (the same page of the same section, the questions page);
// its words and examples follow the reader's language, the Russian row's single long vowels.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Key = "/Canvas/Chapters/Key";
const std::string Start = "/Canvas/Chapters/Start";
const std::string Menu = "/Canvas/Chapters/Menu";
const std::string Section0 = "/Canvas/Chapters/Sections/Section";
const std::string Page1 = Section0 + "/Pages/Page1";
const std::string Questions = "/Canvas/Chapters/Sections/QuestionsPage";

int OpenChapter(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "MainController")["fields"]["chapterIsOpenNowID"];
}

int ShownPage(const nlohmann::json& dump) {
    return ComponentAt(dump, Section0, "SnappingCarousel")["state"]["selectedIndex"];
}

// The first sign of the key, the plain fatha, then the long a: the first group's fourth sign.
std::string LongA(const nlohmann::json& dump) {
    return LabelText(dump, Key + "/Scroll/Content/KeySign3/Sign");
}

} // namespace

TEST(KeyRun, FromAPagesTranscriptionRowAndBackOntoThatPage) {
    Workspace w;
    // The second page of section 0, so that a return onto the section's first page would show.
    RunResult run =
        w.App("frames 2\ntap " + Start + "/Book\ntap " + Menu +
                  "/Scroll/Content/Entry0\nframes 2\ndrag 900 1300 200 1300 8\nwait 1\ntap " + Page1 +
                  "/Scroll/Content/Toggle1/Key\nframes 2\ndump " + w.File("open.json") + "\ntap " + Key +
                  "/Bar/Back\nframes 2\ndump " + w.File("closed.json") + "\ntap " + Page1 +
                  "/Scroll/Content/Toggle1/Key\nframes 2\nkey back\nframes 2\ndump " +
                  w.File("back-key.json") + "\n",
              { "--android" });
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json open = w.Dump("open.json");
    EXPECT_TRUE(NodeAt(open, Key)["active"]);
    EXPECT_EQ(ComponentAt(open, Key, "KeyScreen")["state"]["signCount"], 38);
    EXPECT_EQ(LabelText(open, Key + "/Bar/Title"), "Транскрипци билгалонаш");
    EXPECT_EQ(LongA(open), "а́а") << "Ingush writes a long vowel twice";
    EXPECT_FALSE(ComponentAt(open, Page1 + "/Scroll/Content/Block1", "Block")["fields"]["hidden"])
        << "the tap on the key's control does not fold the row it sits on";
    EXPECT_EQ(OpenChapter(open), 2);
    EXPECT_TRUE(NodeAt(open, "/Canvas/Chapters/Sections")["active"]) << "the page stays open under the key";

    for (const char* name : { "closed.json", "back-key.json" }) {
        SCOPED_TRACE(name);
        nlohmann::json closed = w.Dump(name);
        EXPECT_FALSE(NodeAt(closed, Key)["active"]);
        EXPECT_EQ(OpenChapter(closed), 2);
        EXPECT_TRUE(NodeAt(closed, Section0)["active"]);
        EXPECT_EQ(ShownPage(closed), 1) << "back on the page the key was opened from";
        EXPECT_FALSE(NodeAt(closed, Menu)["active"]) << "the back key closes the key before anything else";
    }
}

TEST(KeyRun, FromTheQuestionsPageInRussianAndBackOntoIt) {
    Workspace w;
    // The questions entry lies below the first screen of the menu, the key's way at the page's end.
    RunResult run = w.App("frames 2\ntap " + Start + "/Languages/Russian\ntap " + Start +
                          "/Book\nframes 2\ndrag 540 1600 540 400 10\nwait 2\ntap " + Menu +
                          "/Scroll/Content/Entry9\nframes " +
                          "2\ndrag 540 1600 540 300 10\ndrag 540 1600 540 300 10\nwait 2\ntap " + Questions +
                          "/Body/Scroll/Content/Key\nframes 2\ndump " + w.File("open.json") + "\ntap " + Key +
                          "/Bar/Back\nframes 2\ndump " + w.File("closed.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json open = w.Dump("open.json");
    EXPECT_TRUE(NodeAt(open, Key)["active"]);
    EXPECT_EQ(LabelText(open, Questions + "/Body/Scroll/Content/Key/Label"), "Знаки транскрипции");
    EXPECT_EQ(LabelText(open, Key + "/Bar/Title"), "Знаки транскрипции");
    EXPECT_EQ(LongA(open), "а́") << "the Russian row writes a long vowel once";
    const nlohmann::json& example = ComponentAt(open, Key + "/Scroll/Content/KeySign3/Example", "TextLabel");
    EXPECT_EQ(example["state"]["text"], "кама́");
    EXPECT_EQ(example["state"]["highlight"], nlohmann::json({ 3, 5 })) << "the sign is lit in its example";

    nlohmann::json closed = w.Dump("closed.json");
    EXPECT_FALSE(NodeAt(closed, Key)["active"]);
    EXPECT_TRUE(NodeAt(closed, Questions)["active"]);
    EXPECT_EQ(OpenChapter(closed), 2);
}
