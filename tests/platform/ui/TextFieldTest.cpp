/*
 * Drives text fields through keys, typed text, clipboard and taps, then reads back their text,
 * caret, label and visible parts. Keyboard input waits on the scene and reaches the focused field
 * when a frame runs, so the tests call Frames before looking at its effect, while Focus, Blur and
 * Clear show without one. Both fields share one text input host, whose active state shows when
 * typing is switched on and off.
 */
#include "PointerTestScene.h"

#include "platform/ui/TextField.h"
#include "platform/ui/TextLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

// A field on (100, 1000)–(600, 1100) whose label, 200 wide at font size 40, holds ten
// clusters of the built-in font measure (20 units each); caret and underline are children of
// the label anchored at its left edge.
struct FieldScene : PointerScene {
    struct Field {
        TextField* field { nullptr };
        TextLabel* label { nullptr };
        Node* caret { nullptr };
        Node* underline { nullptr };
        Node* placeholder { nullptr };
        Node* clear { nullptr };
        std::vector<std::string> changes;
        int submits { 0 };
    };
    Field one;
    Field two;
    PlainTextInputHost input;

    FieldScene() {
        scene.SetTextInput(&input);
        Build(one, "One", 1000);
        Build(two, "Two", 500);
    }

    // The listeners capture f by reference, so it must stay at one address while they can be
    // called; one and two do, as members of the fixture. The fields lie at different heights, so a
    // tap at y = 1050 lands only on the first.
    void Build(Field& f, const std::string& name, float y) {
        Node& node = Box(scene.Root(), name, { 100, y, 500, 100 });
        Node& labelNode = Box(node, "Text", { 20, 0, 200, 100 }, false);
        f.label = &labelNode.AddComponent<TextLabel>();
        f.label->SetFontSize(40);
        f.caret = &Box(labelNode, "Caret", { 0, 20, 4, 60 }, false);
        f.underline = &Box(labelNode, "Underline", { 0, 10, 0, 4 }, false);
        f.placeholder = &Box(node, "Placeholder", { 20, 0, 200, 100 }, false);
        f.clear = &Box(node, "Clear", { 400, 0, 100, 100 });
        f.field = &node.AddComponent<TextField>();
        f.field->SetParts(f.label, f.caret, f.underline, f.placeholder, f.clear);
        f.field->OnValueChanged().AddListener([&f](const std::string& text) { f.changes.push_back(text); });
        f.field->OnSubmit().AddListener([&f] { ++f.submits; });
    }

    void Press(KeyCode key, KeyModifier modifier = KeyModifier::None) {
        scene.Keys().Press(KeyPress { key, modifier });
    }
    void Type(const std::string& text) { scene.Keys().Type(text); }
};

TEST(TextField, FocusStartsTextInputAndOneFieldHasIt) {
    FieldScene s;
    EXPECT_FALSE(s.input.Active());
    s.one.field->Focus();
    EXPECT_TRUE(s.one.field->Focused());
    EXPECT_TRUE(s.input.Active());
    // Passing the focus on must leave the host active: the field that loses it may not end the
    // input the other has started.
    s.two.field->Focus();
    EXPECT_FALSE(s.one.field->Focused());
    EXPECT_TRUE(s.two.field->Focused());
    EXPECT_TRUE(s.input.Active());
    s.two.field->Blur();
    EXPECT_FALSE(s.input.Active());
    s.one.field->Focus();
    // Leaving the screen takes the focus and the keyboard with it.
    s.one.field->Owner().SetActive(false);
    EXPECT_FALSE(s.one.field->Focused());
    EXPECT_FALSE(s.input.Active());
    s.one.field->Focus();
    EXPECT_FALSE(s.one.field->Focused()) << "a field off the screen cannot take the focus";
}

TEST(TextField, TakesTheFramesKeyboardInOrderAndTellsTheResultOnce) {
    FieldScene s;
    s.Type("ignored");
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "") << "no field has the focus";
    s.one.field->Focus();
    // Backspace turns аб into а, в is appended, and Home puts ж in front: жав, with the caret two
    // bytes in. Handling text and keys as separate batches would lose that order. The four edits
    // of this frame make a single change notice.
    s.Type("аб");
    s.Press(KeyCode::Backspace);
    s.Type("в");
    s.Press(KeyCode::Home);
    s.Type("ж");
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "жав");
    EXPECT_EQ(s.one.field->Editor().Caret(), std::string("ж").size());
    EXPECT_EQ(s.two.field->Text(), "");
    // End and Left put the caret before в, Delete removes it, and Right has nowhere further to go.
    s.Press(KeyCode::End);
    s.Press(KeyCode::Left);
    s.Press(KeyCode::Delete);
    s.Press(KeyCode::Right);
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "жа");
    // Moving the caret alone changes no text, so this frame adds nothing to changes.
    s.Press(KeyCode::Left);
    s.Frames(1);
    EXPECT_THAT(s.one.changes, ElementsAre("жав", "жа"));
}

TEST(TextField, PastesAndSubmits) {
    FieldScene s;
    s.one.field->Focus();
    // Pasting drops the line feed and the stray byte 0xFF, which is not valid UTF-8, and keeps the
    // text around them. Control with b inserts nothing.
    s.input.SetClipboardText("Хьаг1\nд1а\xff");
    s.Press(LetterKey('v'), KeyModifier::Control);
    s.Press(LetterKey('b'), KeyModifier::Control);
    s.Press(KeyCode::Return);
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "Хьаг1д1а");
    EXPECT_EQ(s.one.submits, 1);
}

TEST(TextField, ShowsTheCompositionUnderlinedAtTheCaretUntilCommitted) {
    FieldScene s;
    s.one.field->Focus();
    s.Type("аб");
    s.scene.Keys().Compose("ну", 4);
    s.Press(KeyCode::Backspace); // the input method's own while it composes
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "аб");
    // The label shows letters the field does not hold yet. Its first two clusters fill 40 units,
    // so the underline starts at 40 and runs 40 more, with the caret after it at 80.
    EXPECT_EQ(s.one.label->Text(), "абну");
    EXPECT_TRUE(s.one.underline->ActiveSelf());
    EXPECT_FLOAT_EQ(s.one.underline->Rect().AnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(s.one.underline->Rect().SizeDelta().x, 40);
    EXPECT_FLOAT_EQ(s.one.caret->Rect().AnchoredPosition().x, 80);
    EXPECT_FALSE(s.one.placeholder->ActiveSelf());
    // The committed text replaces the composition instead of following it, and the composition
    // alone is never reported as a change.
    s.Type("нус");
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text(), "абнус");
    EXPECT_FALSE(s.one.underline->ActiveSelf());
    EXPECT_THAT(s.one.changes, ElementsAre("аб", "абнус"));
}

TEST(TextField, ClearEmptiesTheFieldAndKeepsTheFocus) {
    FieldScene s;
    EXPECT_TRUE(s.one.placeholder->ActiveSelf());
    EXPECT_FALSE(s.one.clear->ActiveSelf());
    s.one.field->Focus();
    s.Type("x");
    s.Frames(1);
    EXPECT_FALSE(s.one.placeholder->ActiveSelf());
    EXPECT_TRUE(s.one.clear->ActiveSelf());
    // No frame is run after this: the placeholder and the clear control must swap back at once.
    s.one.field->Clear();
    EXPECT_EQ(s.one.field->Text(), "");
    EXPECT_TRUE(s.one.field->Focused());
    EXPECT_TRUE(s.one.placeholder->ActiveSelf());
    EXPECT_FALSE(s.one.clear->ActiveSelf());
    EXPECT_THAT(s.one.changes, ElementsAre("x", ""));
}

TEST(TextField, ALongTextShowsThePartAroundTheCaret) {
    FieldScene s;
    s.one.field->Focus();
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand += static_cast<char>('a' + i % 26);
    s.input.SetClipboardText(tenThousand);
    s.Press(LetterKey('v'), KeyModifier::Control);
    s.Frames(1);
    EXPECT_EQ(s.one.field->Text().size(), text::EditableText::DefaultMaxLength);
    // The letters are ASCII, so byte offsets equal cluster counts. The text is cut at 1000, and
    // the label holds its clusters 990 to 999. The alphabet repeats every 26 letters, so this
    // window begins with c and the one after Home with a, which tells them apart.
    EXPECT_EQ(s.one.label->Text(), s.one.field->Text().substr(990)) << "the last ten clusters fit";
    EXPECT_FLOAT_EQ(s.one.caret->Rect().AnchoredPosition().x, 200);
    s.Press(KeyCode::Home);
    s.Frames(1);
    EXPECT_EQ(s.one.label->Text(), s.one.field->Text().substr(0, 10));
    EXPECT_FLOAT_EQ(s.one.caret->Rect().AnchoredPosition().x, 0);
}

TEST(TextField, ATapFocusesAndPutsTheCaretAtTheNearestCharacter) {
    FieldScene s;
    s.one.field->SetText("абвг");
    // The label starts at x = 120; each cluster is 20 wide, so x = 167 is nearest after "аб".
    s.Tap({ 167, 1050 });
    s.Frames(1);
    EXPECT_TRUE(s.one.field->Focused());
    EXPECT_EQ(s.one.field->Editor().Caret(), std::string("аб").size());
    // The label ends at x = 320, so this tap goes to the end of the text, byte 8 for four two-byte
    // letters.
    s.Tap({ 590, 1050 }); // the clear control's area is the field's too, without a click of its own
    EXPECT_EQ(s.one.field->Editor().Caret(), s.one.field->Text().size());
}

TEST(TextField, TheCaretBlinksAndShowsAtOnceAfterAnEdit) {
    FieldScene s;
    s.one.field->Focus();
    s.Frames(1);
    EXPECT_TRUE(s.one.caret->ActiveSelf());
    s.Frames(36); // 0.6 s at 60 frames a second
    EXPECT_FALSE(s.one.caret->ActiveSelf());
    s.Type("a");
    s.Frames(1);
    EXPECT_TRUE(s.one.caret->ActiveSelf());
    s.one.field->Blur();
    s.Frames(1);
    EXPECT_FALSE(s.one.caret->ActiveSelf());
}

} // namespace
