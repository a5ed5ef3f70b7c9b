/*
 * Checks how text elements follow the language, their own IDs and their saved languages. Tests add
 * elements by loading small JSON scenes into one shared scene; SwitchLanguage or SetID on an
 * element then starts a pass over the scene's registry, and the labels are compared with cells of
 * the text tables. The registry's order matters, since a pass stops at the first element it cannot
 * render. Each test starts with one element, Switcher, already registered and the language at 0,
 * Ingush.
 */
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/ExpectLoggedError.h"
#include "texts/TextsClasses.h"
#include "texts/TranslatedText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::TextLabel;
using Languages = Translator::Languages;
using ::testing::HasSubstr;

namespace {

// A scene of text elements described like the app's own: each node a label and its text.
class TranslatorTest : public ::testing::Test {
protected:
    // Once for the suite is enough, as the registry is shared by the whole process. It must come
    // before the first load, which looks classes up by name.
    static void SetUpTestSuite() {
        auto& registry = engine::ClassRegistry::Instance();
        engine::RegisterUiClasses(registry);
        RegisterTextsClasses(registry);
    }

    // Also creates the Switcher element, so no test's registry starts empty.
    void SetUp() override { Switcher().SwitchLanguage(0); }

    // Adds a node "name" with a label and a text element of `type` showing column `id`.
    TranslatedText& Add(const std::string& name, const char* type, int id) {
        // Name and type are pasted in unescaped, so neither may hold a quote or a backslash.
        // Add("Title", "Button", 3) ends in "type": "Button", "textID": 3.
        std::string json = R"({ "nodes": [ { "name": ")" + name + R"(", "components": [
            { "class": "TextLabel", "fontSize": 30 },
            { "class": "TranslatedText", "type": ")" +
                           type + R"(", "textID": )" + std::to_string(id) + " } ] } ] }";
        // Adds to the nodes already in the scene and enables its elements again, so one bad
        // element added earlier can log again at each later Add.
        engine::SceneLoader::Load(scene, engine::Json::parse(json), "test.json");
        return *scene.Root().Find(name)->GetComponent<TranslatedText>();
    }
    // An element to call SwitchLanguage on before the test's own exist.
    TranslatedText& Switcher() {
        // Created at the first call and remembered by address, so a test must not destroy this
        // node.
        if (!_switcher)
            _switcher = &Add("Switcher", "Button", 9);
        return *_switcher;
    }
    // Looks the expected text up in the tables the elements read. The tests therefore survive an
    // edit of the texts, but cannot notice a wrong one.
    std::string Cell(int table, Languages language, int id) {
        return Translator::Texts(scene).At(table, static_cast<int>(language), id);
    }

    engine::Scene scene;

private:
    TranslatedText* _switcher { nullptr };
};

// Table numbers as At() takes them, in the order of its first argument.
constexpr int Button = 0, Transcription = 1, Foreign = 2, RussianTable = 3;

} // namespace

// The language is the app's: a scene of its own begins in Ingush whatever another one chose.
TEST_F(TranslatorTest, EveryStartBeginsInIngush) {
    EXPECT_EQ(Translator::Language(scene), Languages::Ingush);
    // Switches the first scene before the second exists, so a language kept per process and not
    // per scene would show in next.
    Switcher().SwitchLanguage(2);
    engine::Scene next;
    EXPECT_EQ(Translator::Language(next), Languages::Ingush);
    EXPECT_EQ(Translator::Language(scene), Languages::Russian);
}

TEST_F(TranslatorTest, ElementShowsItsCellOnceCreatedAndEnabled) {
    auto& title = Add("Title", "Button", 3);
    EXPECT_EQ(title.TextBox()->Text(), Cell(Button, Languages::Ingush, 3));
    EXPECT_EQ(title.Type(), Translator::BlockType::Button);
}

TEST_F(TranslatorTest, SwitchingRendersTheWholeRegistryInTheEffectiveLanguage) {
    auto& follows = Add("Follows", "Transcription", 4);
    auto& pinned = Add("Pinned", "Transcription", 5);
    auto& foreign = Add("Foreign", "Foreign", 6);
    // From here a saved language overrides the current one for this element, so its text must stay
    // in Chechen through all the switches below.
    pinned.SetSavedLanguage(Languages::Chechen);

    // Ends on the language it began with, so that going back to an earlier one is covered too.
    for (int language : { 2, 0, 1, 2 }) {
        follows.SwitchLanguage(language);
        auto current = static_cast<Languages>(language);
        EXPECT_EQ(follows.Text(), Cell(Transcription, current, 4));
        EXPECT_EQ(pinned.Text(), Cell(Transcription, Languages::Chechen, 5));
        EXPECT_EQ(foreign.Text(), Cell(Foreign, current, 6));
    }
    // A literal, not Cell(): the element and Cell() read the same tables and would agree even on a
    // wrong row. The loop ended on 2, so this is the Russian cell.
    EXPECT_EQ(foreign.Text(), "этого блока не должно быть");
}

TEST_F(TranslatorTest, RussianBlocksTakeTheirFontSizeFromTheCurrentLanguage) {
    auto& russian = Add("Russian", "Russian", 0);
    auto& pinnedRussian = Add("PinnedRussian", "Russian", 1);
    auto& transcription = Add("Transcription", "Transcription", 0);
    // Its text stays Ingush, but its size must not: the size goes by the current language, 56 for
    // Russian and 42 for the other two.
    pinnedRussian.SetSavedLanguage(Languages::Ingush);

    struct Case {
        int language;
        float expected;
    };
    // Russian comes twice with a smaller size between, so the size has to grow again and not just
    // shrink once.
    for (Case c : { Case { 2, 56.0F }, Case { 0, 42.0F }, Case { 2, 56.0F }, Case { 1, 42.0F } }) {
        russian.SwitchLanguage(c.language);
        EXPECT_EQ(russian.TextBox()->FontSize(), c.expected) << c.language;
        EXPECT_EQ(pinnedRussian.TextBox()->FontSize(), c.expected) << c.language;
        EXPECT_EQ(transcription.TextBox()->FontSize(), 30.0F) << "other types keep their own size";
    }
}

TEST_F(TranslatorTest, WritingAnIdRerendersEveryElement) {
    auto& first = Add("First", "Russian", 10);
    auto& second = Add("Second", "Transcription", 11);
    first.SetText("typed over");
    second.SetText("typed over too");

    // The pass reaches first as well, though only second got a new ID: writing over a label is
    // enough for its element to be rendered again.
    second.SetID(12);

    EXPECT_EQ(second.ID(), 12);
    EXPECT_EQ(second.Text(), Cell(Transcription, Languages::Ingush, 12));
    EXPECT_EQ(first.Text(), Cell(RussianTable, Languages::Ingush, 10));
}

TEST_F(TranslatorTest, SavedLanguageAloneChangesNothingUntilTheNextPass) {
    auto& text = Add("Text", "Transcription", 7);
    text.SetSavedLanguage(Languages::Russian);
    EXPECT_EQ(text.Text(), Cell(Transcription, Languages::Ingush, 7));
    EXPECT_EQ(text.SavedLanguage(), Languages::Russian);
    // The same ID as before. Writing it still starts a pass, and that pass is what brings the
    // saved language to the label.
    text.SetID(7);
    EXPECT_EQ(text.Text(), Cell(Transcription, Languages::Russian, 7));
}

TEST_F(TranslatorTest, PassStopsAtABadElementKeepingTheEarlierOnesUpdated) {
    auto& before = Add("Before", "Button", 1);
    // Must be alive before Bad is added, because the load already tries to render it and logs the
    // error. Column 58 is one past the last, 57.
    ExpectLoggedError outside("text ID 58 is outside table Transcription");
    auto& bad = Add("Bad", "Transcription", 58);
    auto& after = Add("After", "Button", 2);
    // Each load into the test's scene enables every element again, and each pass stops at /Bad.
    EXPECT_THAT(outside.Lines().front(), HasSubstr("OnEnable on /Bad"));
    after.SetText("old");

    // The elements were registered as Before, Bad, After. The exception leaves the pass at Bad, so
    // After keeps "old".
    EXPECT_THROW(before.SwitchLanguage(2), std::out_of_range);

    EXPECT_EQ(before.Text(), Cell(Button, Languages::Russian, 1));
    EXPECT_EQ(after.Text(), "old");
    // The language is set before the elements are rendered and is not taken back when one of them
    // throws.
    EXPECT_EQ(Translator::Language(scene), Languages::Russian);
    (void)bad;
}

TEST_F(TranslatorTest, DestroyedElementsAreSkipped) {
    auto& kept = Add("Kept", "Button", 0);
    Add("Gone", "Button", 1);
    scene.Destroy(*scene.Root().Find("Gone"));
    // Destroy only marks the node; it is freed here, at the end of the frame.
    scene.EndFrame();
    kept.SwitchLanguage(1);
    EXPECT_EQ(kept.Text(), Cell(Button, Languages::Chechen, 0));
}

// The registry forgets an element once it is freed, and an element touched before an earlier
// one left still gets its render from the pass that follows.
TEST_F(TranslatorTest, FreedElementsLeaveTheRegistryAndTouchedOnesMoveUp) {
    Switcher();
    // Sizes below are counted from this one, which already includes Switcher.
    std::size_t base = Translator::RegistrySize(scene);
    Add("First", "Button", 0);
    auto& pinned = Add("Pinned", "Transcription", 7);
    auto& last = Add("Last", "Button", 2);
    EXPECT_EQ(Translator::RegistrySize(scene), base + 3);

    // Touched while First still stands ahead of it. When First is freed, Pinned moves up one
    // place, and a mark kept by the old place would then point at Last.
    pinned.SetSavedLanguage(Languages::Chechen);
    scene.Destroy(*scene.Root().Find("First"));
    EXPECT_EQ(Translator::RegistrySize(scene), base + 3) << "listed until the end of its frame";
    scene.EndFrame();
    EXPECT_EQ(Translator::RegistrySize(scene), base + 2);
    // A pass of the touched elements alone: the pinned one, now one place up, is among them.
    last.SetID(3);
    EXPECT_EQ(pinned.Text(), Cell(Transcription, Languages::Chechen, 7));
    EXPECT_EQ(last.Text(), Cell(Button, Languages::Ingush, 3));

    for (int round = 0; round < 50; ++round) {
        // The remainder keeps the ID inside the 58 columns should the rounds be raised; with 50 it
        // never wraps. A freed element that stayed listed would leave the registry 50 entries too
        // long.
        Add("Copy", "Foreign", round % 58);
        scene.Destroy(*scene.Root().Find("Copy"));
        scene.EndFrame();
    }
    EXPECT_EQ(Translator::RegistrySize(scene), base + 2);
    last.SwitchLanguage(1);
    EXPECT_EQ(last.Text(), Cell(Button, Languages::Chechen, 3));
}

TEST_F(TranslatorTest, AnyTranslatorComponentSwitchesTheSharedLanguage) {
    auto& text = Add("Text", "Button", 5);
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "Lang",
        "components": [ { "class": "Translator" } ] } ] })"),
                              "test.json");
    // A Translator that shows no text itself; its switch still has to reach the text elements of
    // the scene.
    auto& plain = *scene.Root().Find("Lang")->GetComponent<Translator>();
    plain.SwitchLanguage(2);
    EXPECT_EQ(Translator::Language(scene), Languages::Russian);
    EXPECT_EQ(text.Text(), Cell(Button, Languages::Russian, 5));
}

TEST_F(TranslatorTest, LanguageOutsideTheRowsIsRefusedAndChangesNothing) {
    auto& text = Add("Text", "Button", 5);
    // Moves off the starting language first; otherwise a refusal that reset the language to 0
    // would look like no change.
    text.SwitchLanguage(1);
    EXPECT_THROW(text.SwitchLanguage(3), std::out_of_range);
    EXPECT_THROW(text.SwitchLanguage(-1), std::out_of_range);
    EXPECT_EQ(Translator::Language(scene), Languages::Chechen);
    EXPECT_EQ(text.Text(), Cell(Button, Languages::Chechen, 5));
}

TEST_F(TranslatorTest, ElementUnderAnInactiveNodeRegistersOnFirstActivation) {
    // An inactive node is not enabled at load, so its element is in no pass yet and the label
    // keeps the text it was described with.
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "Hidden", "active": false,
        "components": [ { "class": "TextLabel", "text": "before" },
                        { "class": "TranslatedText", "type": "Button", "textID": 4 } ] } ] })"),
                              "test.json");
    engine::Node& hidden = *scene.Root().Find("Hidden");
    auto& label = *hidden.GetComponent<TextLabel>();
    Switcher().SwitchLanguage(2);
    EXPECT_EQ(label.Text(), "before");
    // The first activation registers and renders the element at once, in the language chosen while
    // it was hidden.
    hidden.SetActive(true);
    EXPECT_EQ(label.Text(), Cell(Button, Languages::Russian, 4));
}

TEST_F(TranslatorTest, ElementWithoutALabelIsReportedAndLeftOutOfThePass) {
    ExpectLoggedError reported("needs a TextLabel");
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "Bare",
        "components": [ { "class": "TranslatedText", "type": "Button", "textID": 1 } ] } ] })"),
                              "test.json");
    // Counted before the next load, which enables the elements again. ASSERT, because the line
    // below reads the first entry.
    ASSERT_EQ(reported.Lines().size(), 1U);
    EXPECT_THAT(reported.Lines()[0], HasSubstr("/Bare"));
    auto& other = Add("Other", "Button", 2);
    // Must not throw: an element without a label is left out, unlike one with a bad ID, which
    // stops the pass.
    other.SwitchLanguage(2);
    EXPECT_EQ(other.Text(), Cell(Button, Languages::Russian, 2));
}

TEST_F(TranslatorTest, APassRestoresWhatWasWrittenOverALabelSinceTheLastOne) {
    auto& russian = Add("Russian", "Russian", 2);
    auto& button = Add("Button", "Button", 3);
    auto& label = *russian.TextBox();

    // Each case writes over the labels after they were rendered, then repeats the last
    // language: nothing the elements read has changed, only their labels.
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the cases may not capture anything; they get
        // the labels as arguments.
        void (*write)(TextLabel& russian, TextLabel& button);
    };
    const Case cases[] = {
        { "text", [](TextLabel& r, TextLabel& b) { r.SetText("typed"), b.SetText("typed"); } },
        { "font size", [](TextLabel& r, TextLabel& b) { r.SetFontSize(10), b.SetFontSize(11); } },
        { "text, then back",
          [](TextLabel& r, TextLabel&) {
              // Ends with the text it began with, though the label was written twice. The pass
              // must still leave the right text and size.
              std::string shown = r.Text();
              r.SetText("typed");
              r.SetText(shown);
          } },
    };
    for (int language : { 2, 0 }) {
        for (const Case& c : cases) {
            russian.SwitchLanguage(language);
            c.write(label, *button.TextBox());
            // Repeats the current language, so the label's own change is all that can tell the
            // pass there is work to do.
            russian.SwitchLanguage(language);
            auto current = static_cast<Languages>(language);
            EXPECT_EQ(russian.Text(), Cell(RussianTable, current, 2)) << c.name;
            EXPECT_EQ(label.FontSize(), language == 2 ? 56.0F : 42.0F) << c.name;
            EXPECT_EQ(button.Text(), Cell(Button, current, 3)) << c.name;
        }
    }
}

TEST_F(TranslatorTest, APassThatChangesNothingLeavesTheLabelsUntouched) {
    auto& text = Add("Text", "Transcription", 4);
    auto& russian = Add("Russian", "Russian", 4);
    text.SwitchLanguage(1);
    // The revision is compared to see whether a label was written at all; comparing texts would
    // miss a write of the same text.
    unsigned textRevision = text.TextBox()->Revision();
    unsigned russianRevision = russian.TextBox()->Revision();
    // This and the SetID after it each run a pass with inputs that equal the last ones, so neither
    // may write to a label.
    text.SwitchLanguage(1);
    russian.SetID(4);
    EXPECT_EQ(text.TextBox()->Revision(), textRevision);
    EXPECT_EQ(russian.TextBox()->Revision(), russianRevision);
    russian.SetSavedLanguage(Languages::Russian);
    russian.SetID(4);
    EXPECT_EQ(russian.Text(), Cell(RussianTable, Languages::Russian, 4));
    EXPECT_EQ(russian.TextBox()->FontSize(), 42.0F) << "the size follows the current language, Chechen";
}

TEST_F(TranslatorTest, APassRendersEveryElementWhoseOwnInputsChangedSinceTheLast) {
    auto& pinned = Add("Pinned", "Transcription", 7);
    auto& renumbered = Add("Renumbered", "Foreign", 8);
    auto& other = Add("Other", "Button", 2);
    pinned.SwitchLanguage(0);

    // Written without a pass of their own; the next pass, from another element, shows them.
    pinned.SetSavedLanguage(Languages::Chechen);
    renumbered.SetSavedLanguage(Languages::Russian);
    // Starts the one pass of this step, from an element that has nothing to do with the two
    // changed above.
    other.SetID(3);
    EXPECT_EQ(pinned.Text(), Cell(Transcription, Languages::Chechen, 7));
    EXPECT_EQ(renumbered.Text(), Cell(Foreign, Languages::Russian, 8));
    EXPECT_EQ(other.Text(), Cell(Button, Languages::Ingush, 3));

    // After a pass that stopped at a bad element, the next one still reaches the rest.
    ExpectLoggedError outside("text ID 58 is outside table Transcription");
    auto& bad = Add("Bad", "Transcription", 58);
    auto& after = Add("After", "Button", 4);
    // Written over after the load, whose own pass had stopped at Bad, so the text shows whether a
    // later pass gets this far.
    after.SetText("typed over");
    EXPECT_THROW(pinned.SwitchLanguage(2), std::out_of_range);
    EXPECT_EQ(after.Text(), "typed over");
    // Brings the bad element back into its table and starts a new pass. After must now get both
    // what the stopped pass owed it, the switch to Russian, and its own text in place of "typed
    // over".
    bad.SetID(5);
    EXPECT_EQ(after.Text(), Cell(Button, Languages::Russian, 4));
    EXPECT_EQ(bad.Text(), Cell(Transcription, Languages::Russian, 5));
}
