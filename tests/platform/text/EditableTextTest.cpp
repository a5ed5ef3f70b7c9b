/*
 * Drives the text editor model through scripted edits and checks its text and caret after each
 * one. The table cases replay typing, deleting, moving and composing on one editor per case, so a
 * step starts from what the previous one left. The separate tests look at what the table does not:
 * the text shown during a composition, the length limit and carets set from outside. Offsets are
 * bytes of UTF-8, so a Cyrillic letter counts as two.
 */
#include "platform/text/EditableText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::text::EditableText;

// One editing step and what the text and caret (as the text before the caret) are after it.
struct Step {
    // Holds either a plain function such as Backspace or a lambda made by Type or Compose.
    std::function<void(EditableText&)> edit;
    std::string text;
    std::string beforeCaret;
};

struct EditCase {
    const char* what;
    std::vector<Step> steps;
};

class Editing : public testing::TestWithParam<EditCase> {};

TEST_P(Editing, MovesAndDeletesByWholeCharacters) {
    EditableText editor;
    int step = 0;
    for (const Step& s : GetParam().steps) {
        s.edit(editor);
        EXPECT_EQ(editor.Text(), s.text) << GetParam().what << ", step " << step;
        // Comparing the text before the caret instead of a number makes a failure readable and
        // also catches a caret that stops inside a character.
        EXPECT_EQ(editor.Text().substr(0, editor.Caret()), s.beforeCaret)
            << GetParam().what << ", step " << step;
        ++step;
    }
}

auto Type(const std::string& text) {
    // The text is captured by value: the lambda lives on in the table after the temporary string
    // passed to Type is gone.
    return [text](EditableText& e) { e.Insert(text); };
}
auto Compose(const std::string& text, int cursor) {
    return [text, cursor](EditableText& e) { e.Compose(text, cursor); };
}
void Backspace(EditableText& e) { e.DeleteBackward(); }
void Delete(EditableText& e) { e.DeleteForward(); }
void Left(EditableText& e) { e.MoveLeft(); }
void Right(EditableText& e) { e.MoveRight(); }
void Home(EditableText& e) { e.MoveHome(); }
void End(EditableText& e) { e.MoveEnd(); }

// Each step lists the action, the whole text and the part before the caret. A composition is not
// part of Text(): after Compose("xy", 1) the text is still "аб", and typing "ж" then drops the
// "xy" and gives "ажб". Malformed bytes vanish, while a genuine U+FFFD is kept. Some literals are
// split in two because a following b or c would be read as another digit of the \x escape.
const EditCase EditCases[] = {
    { "typing and backspace",
      { { Type("зав"), "зав", "зав" }, { Backspace, "за", "за" }, { Type("ви"), "зави", "зави" } } },
    { "a letter and its marks go as one",
      { { Type("ба\u0301\u030aх"), "ба\u0301\u030aх", "ба\u0301\u030aх" },
        { Left, "ба\u0301\u030aх", "ба\u0301\u030a" },
        { Left, "ба\u0301\u030aх", "б" },
        { Delete, "бх", "б" },
        { Type("а\u0301"), "ба\u0301х", "ба\u0301" },
        { Backspace, "бх", "б" } } },
    { "a mark typed after its letter joins it",
      { { Type("д"), "д", "д" }, { Type("\u030c"), "д\u030c", "д\u030c" }, { Backspace, "", "" } } },
    { "an emoji with its modifier and joiners is one",
      { { Type("a👨‍👩‍👧b"), "a👨‍👩‍👧b", "a👨‍👩‍👧b" },
        { Left, "a👨‍👩‍👧b", "a👨‍👩‍👧" },
        { Backspace, "ab", "a" },
        { Type("👍🏽"), "a👍🏽b", "a👍🏽" },
        { Left, "a👍🏽b", "a" } } },
    { "home, end and the edges",
      { { Type("ab"), "ab", "ab" },
        { Right, "ab", "ab" },
        { Delete, "ab", "ab" },
        { Home, "ab", "" },
        { Left, "ab", "" },
        { Backspace, "ab", "" },
        { Type("x"), "xab", "x" },
        { End, "xab", "xab" } } },
    { "composition stands at the caret until committed",
      { { Type("аб"), "аб", "аб" },
        { Left, "аб", "а" },
        { Compose("xy", 1), "аб", "а" },
        { Type("ж"), "ажб", "аж" } } },
    { "an empty composition ends it without text",
      { { Compose("x", 1), "", "" }, { Compose("", 0), "", "" } } },
    { "control characters and line breaks are left out",
      { { Type("a\nb\tc\x01\x7f\u2028d"), "abcd", "abcd" } } },
    { "malformed UTF-8 is left out",
      { { Type("a\xff\xfe"
               "b\xd0"),
          "ab", "ab" },
        { Type("\xed\xa0\x80"
               "c"),
          "abc", "abc" } } },
    { "a real replacement character stays", { { Type("\uFFFD"), "\uFFFD", "\uFFFD" } } },
};

INSTANTIATE_TEST_SUITE_P(Cases, Editing, testing::ValuesIn(EditCases));

TEST(EditableText, ShowsTheCompositionAtTheCaret) {
    EditableText editor;
    editor.Insert("аб");
    editor.MoveLeft();
    editor.Compose("нх", 2);
    // The caret stands after "а" at byte 2, so the four bytes of "нх" take up 2 to 6. The
    // composition cursor of 2 is counted from its beginning, which puts the shown caret at 2 + 2 =
    // 4.
    EXPECT_EQ(editor.Shown(), "анхб");
    EXPECT_EQ(editor.ShownCompositionBegin(), 2U);
    EXPECT_EQ(editor.ShownCompositionEnd(), 6U);
    EXPECT_EQ(editor.ShownCaret(), 4U);
    // A cursor inside a letter or past the end is brought back to a boundary.
    editor.Compose("нх", 3);
    // Byte 3 lies inside "х", which starts at 2, so the cursor falls back to 2; values beyond
    // either end stop at 4 and 0.
    EXPECT_EQ(editor.CompositionCursor(), 2U);
    editor.Compose("нх", 99);
    EXPECT_EQ(editor.CompositionCursor(), 4U);
    editor.Compose("нх", -5);
    EXPECT_EQ(editor.CompositionCursor(), 0U);
}

TEST(EditableText, KeepsAtMostItsLengthWhateverIsPasted) {
    EditableText editor;
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand += "ж";
    editor.Insert(tenThousand);
    // The limit counts letters and not bytes: "ж" takes two bytes, so a full text has twice
    // DefaultMaxLength bytes.
    EXPECT_EQ(editor.Text().size(), EditableText::DefaultMaxLength * 2);
    editor.Insert("x");
    EXPECT_EQ(editor.Text().size(), EditableText::DefaultMaxLength * 2);
    editor.MoveHome();
    editor.DeleteForward();
    // Deleting one "ж" frees one place, so only "a" of "ab" fits. Two bytes left and one came in,
    // which gives the total of twice the limit minus 1.
    editor.Insert("ab");
    EXPECT_EQ(editor.Text().substr(0, 1), "a");
    EXPECT_EQ(editor.Text().size(), EditableText::DefaultMaxLength * 2 - 1);
}

TEST(EditableText, SetCaretFallsToABoundary) {
    EditableText editor;
    editor.SetText("ба\u0301");
    // Byte 3 is in the middle of "а", whose cluster with its accent runs from 2 to 6, so the caret
    // goes to 2.
    editor.SetCaret(3);
    EXPECT_EQ(editor.Caret(), 2U);
    editor.SetCaret(100);
    EXPECT_EQ(editor.Caret(), editor.Text().size());
}

} // namespace
