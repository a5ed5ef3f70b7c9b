// The settings screen on the real scene, driven as a reader would: opened from the start screen
// and from the menu, back returning to where it was opened from (its control and the phone's
// key), the language, the text size, the theme, the recitation's defaults and the About part,
// and the choices taken up by the player, the pages and the next start.

#include "AppRun.h"
#include "generated/Version.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The paths that end in a slash take a choice's node name straight after them, so Speed + "0_75"
// ends in Speed/Choices/0_75, while Settings and Content take a suffix that brings its own slash.
// Order matters: strings in one file are built from top to bottom, and each line here may use only
// those above it.
const std::string Settings = "/Canvas/Chapters/Settings";
const std::string Content = Settings + "/Scroll/Content";
const std::string Speed = Content + "/Recitation/Speed/Choices/";
const std::string Repeat = Content + "/Recitation/Repeat/Choices/";
const std::string TextSize = Content + "/TextSize/Steps/Choices/";
const std::string Theme = Content + "/Theme/Choices/";
const std::string Preview = Content + "/TextSize/Preview/Line";

// Hands back a reference, not a copy, so the dump has to stay in a named variable for as long as
// the result is used.
const nlohmann::json& Controller(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "MainController")["fields"];
}

bool Active(const nlohmann::json& dump, const std::string& path) { return NodeAt(dump, path)["active"]; }

// Asks the control for its own state instead of judging by its colour. A value that is not a
// boolean throws in the conversion and fails the test.
bool Chosen(const nlohmann::json& dump, const std::string& path) {
    return ComponentAt(dump, path, "SettingChoice")["state"]["chosen"];
}

// The whole file, byte for byte: a trailing newline would count as a difference. A missing file
// gives an empty string, so a comparison with the expected value fails without an exception.
std::string Stored(const Workspace& w, const std::string& key) {
    std::ifstream in(w.folder / "prefs" / key);
    return { std::istreambuf_iterator<char>(in), {} };
}

} // namespace

TEST(SettingsRun, BackReturnsToTheScreenItWasOpenedFrom) {
    Workspace w;
    // One run walks through all four moments, each step starting on the screen the last one left;
    // a step put in between changes what the later dumps show.
    RunResult run =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Settings\nframes 2\ndump " + w.File("fromStart.json") +
              "\ntap " + Settings + "/Bar/Back\nframes 2\ndump " + w.File("start.json") +
              "\ntap /Canvas/Chapters/Start/Book\nframes 2\ntap /Canvas/Chapters/Menu/Bar/Settings\n"
              "frames 2\ndump " +
              w.File("fromMenu.json") + "\ntap " + Settings + "/Bar/Back\nframes 2\ndump " +
              w.File("menu.json") + "\n");
    // This is the raw wait status, so zero means that the app ended by itself and returned 0.
    // Without that the dumps below may not exist, hence ASSERT.
    ASSERT_EQ(run.status, 0) << run.errors;

    // The two numbers trade places: while the settings are open, no chapter is (-1) and `from`
    // holds the one to return to; after back, `id` holds it and `from` is -1 again. From the menu
    // that is -1 and 1, then 1 and -1.
    struct Case {
        const char* dump;
        bool settings;
        const char* chapter;
        int id;
        int from;
    } cases[] = {
        { "fromStart.json", true, "/Canvas/Chapters/Start", -1, 0 },
        { "start.json", false, "/Canvas/Chapters/Start", 0, -1 },
        { "fromMenu.json", true, "/Canvas/Chapters/Menu", -1, 1 },
        { "menu.json", false, "/Canvas/Chapters/Menu", 1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dump);
        nlohmann::json dump = w.Dump(c.dump);
        EXPECT_EQ(Active(dump, Settings), c.settings);
        EXPECT_EQ(Active(dump, c.chapter), !c.settings);
        EXPECT_EQ(Controller(dump)["chapterIsOpenNowID"], c.id);
        EXPECT_EQ(Controller(dump)["settingsOpenedFrom"], c.from);
    }
}

TEST(SettingsRun, ThePhonesBackKeyLeavesTheSettingsForTheStartScreenAndThenQuits) {
    Workspace w;
    // The second back comes before the last dump command, so the absence of that dump shows that
    // the app quit there, and the zero status that it quit in good order.
    RunResult run =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Settings\nframes 2\nkey back\nframes 2\ndump " +
                  w.File("back.json") + "\nkey back\nframes 2\ndump " + w.File("never.json") + "\n",
              { "--android" });
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json back = w.Dump("back.json");
    EXPECT_TRUE(Active(back, "/Canvas/Chapters/Start"));
    EXPECT_FALSE(Active(back, Settings));
    EXPECT_EQ(Controller(back)["chapterIsOpenNowID"], 0);
    EXPECT_FALSE(std::filesystem::exists(w.File("never.json"))) << "back on the start screen quits";
}

TEST(SettingsRun, TheChoicesTakeEffectAtOnceAndAtTheNextStart) {
    Workspace w;
    // The first dump is taken before any choice, so it holds the defaults in the starting
    // language; the second follows all five choices.
    RunResult run =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Settings\nframes 2\ndump " + w.File("first.json") +
              "\ntap " + Content + "/Language/Choices/Russian\ntap " + Speed + "0_75\ntap " + Repeat +
              "7\ntap " + TextSize + "Step4\ntap " + Theme + "Dark\nframes 2\ndump " + w.File("chosen.json") +
              "\ntap " + Settings + "/Bar/Back\nframes 2\ndump " + w.File("start.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json first = w.Dump("first.json");
    EXPECT_EQ(LabelText(first, Settings + "/Bar/Title"), "Нисдараш");
    EXPECT_TRUE(Chosen(first, Speed + "1")) << "a first start plays at 1×";
    EXPECT_TRUE(Chosen(first, Repeat + "1"));
    EXPECT_TRUE(Chosen(first, TextSize + "Step1")) << "and reads at 100 %";
    EXPECT_EQ(first["textScale"], 1.0);
    EXPECT_TRUE(Chosen(first, Theme + "Light"));
    EXPECT_EQ(first["theme"], "light");
    EXPECT_EQ(LabelText(first, Theme + "Dark/Face/Label"), "Бода");
    EXPECT_EQ(LabelText(first, Speed + "0_75/Face/Label"), "0.75\u00d7");
    EXPECT_EQ(LabelText(first, Repeat + "7/Face/Label"), "\u00d77");

    nlohmann::json chosen = w.Dump("chosen.json");
    EXPECT_EQ(chosen["language"], 2);
    EXPECT_EQ(LabelText(chosen, Settings + "/Bar/Title"), "Настройки");
    EXPECT_EQ(LabelText(chosen, Content + "/Recitation/Speed/Caption"), "Скорость");
    EXPECT_EQ(LabelText(chosen, Content + "/TextSize/Preview/Line"), "«Рабби зидни́ ъ̊илма́»");
    EXPECT_TRUE(Chosen(chosen, Speed + "0_75"));
    EXPECT_FALSE(Chosen(chosen, Speed + "1"));
    EXPECT_TRUE(Chosen(chosen, Repeat + "7"));
    EXPECT_TRUE(Chosen(chosen, TextSize + "Step4"));
    EXPECT_FALSE(Chosen(chosen, TextSize + "Step1"));
    // An exact comparison of doubles: a float 1.7 written out in full, about 1.70000005, would
    // fail here.
    EXPECT_EQ(chosen["textScale"], 1.7);
    EXPECT_GT(ComponentAt(chosen, Preview, "TextLabel")["state"]["preferredHeight"].get<double>(),
              1.5 * ComponentAt(first, Preview, "TextLabel")["state"]["preferredHeight"].get<double>())
        << "the preview line grows with the size chosen";
    // Kept as a whole percentage, 1.7 as 170, unlike the speed below, which is kept as the factor
    // itself.
    EXPECT_EQ(Stored(w, "TextSize"), "170");
    EXPECT_TRUE(Chosen(chosen, Theme + "Dark"));
    EXPECT_FALSE(Chosen(chosen, Theme + "Light"));
    EXPECT_EQ(chosen["theme"], "dark");
    EXPECT_EQ(LabelText(chosen, Theme + "Dark/Face/Label"), "Тёмное");
    EXPECT_EQ(Stored(w, "Theme"), "dark");
    // The audio source itself is checked as well as the panel's label, since either could miss the
    // change alone.
    const nlohmann::json& audio = ComponentAt(chosen, "/Canvas/App", "AudioConrol")["state"]["audioSource"];
    EXPECT_EQ(audio["speed"], 0.75);
    EXPECT_EQ(audio["repeat"]["count"], 7);
    EXPECT_EQ(LabelText(chosen, "/Canvas/Player/Controls/Speed/Label"), "0.75\u00d7")
        << "the panel says the same";
    EXPECT_EQ(Stored(w, "playerSpeed"), "0.75");
    EXPECT_EQ(Stored(w, "playerRepeat"), "7");
    nlohmann::json start = w.Dump("start.json");
    EXPECT_TRUE(Active(start, "/Canvas/Chapters/Start"));
    // Both controls are in their chosen state and both dumps are in the dark theme, so equal
    // colours mean that Russian is drawn as chosen. No colour is written here, so a new palette
    // needs no change to the test.
    EXPECT_EQ(ComponentAt(start, "/Canvas/Chapters/Start/Languages/Russian/Face", "Image")["fields"]["color"],
              ComponentAt(chosen, Speed + "0_75/Face", "Image")["fields"]["color"])
        << "the start screen's control shows the language chosen here";

    // The same workspace, hence the same preferences folder. This script chooses nothing, so what
    // is chosen below can only come from the files. The language is left out, as each start is in
    // Ingush.
    RunResult again =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Settings\nframes 2\ndump " + w.File("again.json") + "\n");
    ASSERT_EQ(again.status, 0) << again.errors;
    nlohmann::json restarted = w.Dump("again.json");
    EXPECT_TRUE(Chosen(restarted, Speed + "0_75"));
    EXPECT_TRUE(Chosen(restarted, Repeat + "7"));
    EXPECT_TRUE(Chosen(restarted, TextSize + "Step4"));
    EXPECT_TRUE(Chosen(restarted, Theme + "Dark"));
}

TEST(SettingsRun, TheAboutPartGivesTheVersionAndTheSourcesInTheReadersLanguage) {
    Workspace w;
    // Russian is chosen before the settings open and Chechen while they are shown, so the second
    // dump also proves that the open screen changes its texts in place.
    RunResult run = w.App("frames 2\ntap /Canvas/Chapters/Start/Languages/Russian\ntap "
                          "/Canvas/Chapters/Start/Settings\nframes 2\ndump " +
                          w.File("russian.json") + "\ntap " + Content +
                          "/Language/Choices/Chechen\nframes 2\ndump " + w.File("chechen.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The first item's node has no number and the second ends in 1, so item n of the list is
    // SettingsAboutItem followed by n - 1.
    const std::string items = Content + "/About/Items/";

    nlohmann::json russian = w.Dump("russian.json");
    EXPECT_EQ(ComponentAt(russian, Settings, "SettingsScreen")["state"]["aboutCount"], 7);
    // The expected version comes from the generated header, so a new release needs no edit here.
    EXPECT_EQ(LabelText(russian, Content + "/About/Version"), std::string("Версия ") + AppVersion);
    // A no-break space stands before each version number; an ordinary space looks the same in the
    // failure message but does not match.
    EXPECT_EQ(LabelText(russian, items + "SettingsAboutItem/Body"),
              "Усмани, пакет quran-json\u00a03.1.2. Лицензия CC-BY-SA\u00a04.0");
    EXPECT_EQ(LabelText(russian, items + "SettingsAboutItem1/Body"),
              "Amiri Quran. Лицензия SIL Open Font License\u00a01.1");
    EXPECT_EQ(LabelText(russian, items + "SettingsAboutItem2/Body"),
              "синтезировано голосом espeak-ng; временно, до записей чтеца");
    EXPECT_EQ(LabelText(russian, items + "SettingsAboutItem3/Body"),
              "наши собственные. Ингушский и чеченский ждут проверки носителем языка. Русский ждёт проверки "
              "переводчиком Корана.");

    nlohmann::json chechen = w.Dump("chechen.json");
    EXPECT_EQ(LabelText(chechen, Content + "/About/Heading"), "Программех лаьцна");
    // Differs from the Russian text only in the word for licence, so a body left over from the
    // former language fails.
    EXPECT_EQ(LabelText(chechen, items + "SettingsAboutItem1/Body"),
              "Amiri Quran. Лицензи SIL Open Font License\u00a01.1");
}
