/*
 * Checks the headless script parser by feeding it short scripts from memory and comparing the
 * commands, or the error text, that come back. Parse hands a string to ParseScript as a stream,
 * and ErrorOf wraps Parse to turn a ScriptError into its message. The tests for accepted scripts
 * check the size of the result before indexing it, then look at the fields that the command's kind
 * uses. Most inputs sit in tables, so a new command, key or message is usually covered by adding a
 * row.
 */
#include "platform/headless/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using Kind = ScriptCommand::Kind;
using ::testing::HasSubstr;

namespace {
std::vector<ScriptCommand> Parse(const std::string& text) {
    std::istringstream in(text);
    // The name is only a label here: the text comes from the stream, and "play.txt" turns up again
    // as the prefix of error messages such as "play.txt:2:".
    return ParseScript(in, "play.txt");
}
// Returns the message of the ScriptError that the script raises. An accepted script gives "no
// error", which contains none of the expected texts and so fails the comparison. An exception of
// another type is not caught and fails the test itself.
std::string ErrorOf(const std::string& text) {
    try {
        Parse(text);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(Script, EveryCommandParsesWithItsArguments) {
    auto commands =
        Parse("# a comment\n\nframes 30\nwait 0.5\ntap /Canvas/Menu/Open\ntap 540 960\n"
              "drag 900 1000 100 1000 5\ndrag 1 2 3 4\nwheel 540 900 -3\nkey back\nkey home\nkey menu\n"
              "pause\nresume\nscreenshot shot.png\ndump -\ndraw\nquit\n");
    // The comment and the blank line yield no command, so 18 lines of script give 16 commands. A
    // wrong count must end the test here, because the indexing below would run past the vector.
    ASSERT_EQ(commands.size(), 16U);
    EXPECT_EQ(commands[0].kind, Kind::Frames);
    EXPECT_EQ(commands[0].count, 30);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_DOUBLE_EQ(commands[1].seconds, 0.5);
    // One word, two kinds: an argument starting with '/' makes a TapNode with its path in text,
    // while two numbers make a Tap with the point in from.
    EXPECT_EQ(commands[2].kind, Kind::TapNode);
    EXPECT_EQ(commands[2].text, "/Canvas/Menu/Open");
    EXPECT_EQ(commands[3].kind, Kind::Tap);
    EXPECT_EQ(commands[3].from, (Vec2 { 540, 960 }));
    // A drag keeps its end point in to and its optional fifth number, the frames it lasts, in
    // count.
    EXPECT_EQ(commands[4].to, (Vec2 { 100, 1000 }));
    EXPECT_EQ(commands[4].count, 5);
    EXPECT_EQ(commands[5].count, 10) << "a drag takes ten frames unless told";
    EXPECT_FLOAT_EQ(commands[6].delta, -3);
    EXPECT_EQ(commands[9].key, KeyPress { KeyCode::Menu });
    EXPECT_EQ(commands[12].text, "shot.png");
    EXPECT_EQ(commands[14].kind, Kind::Draw);
    EXPECT_EQ(commands[14].line, 17);
    EXPECT_EQ(commands[15].kind, Kind::Quit);
}

TEST(Script, ErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* expected;
    };
    // Each expected text is a part of the message, so it may stop early, as the list of key names
    // does. The number after the file name is the line of the faulty command: two blank lines
    // before "tap 100" make it 3.
    const Case cases[] = {
        { "frames 2\nfly 3\n", "play.txt:2: unknown command 'fly'" },
        { "frames many\n", "play.txt:1: frame count must be a number, found 'many'" },
        { "frames -1\n", "play.txt:1: frame count must be a whole number" },
        { "\n\ntap 100\n", "play.txt:3: missing Y" },
        { "tap x y\n", "play.txt:1: tap takes a node path" },
        { "drag 1 2 3\n", "play.txt:1: missing X2 Y2" },
        { "key f13\n", "play.txt:1: unknown key 'f13' (back, home, menu, escape, enter" },
        { "key ctrl+\n", "play.txt:1: unknown key 'ctrl+'" },
        { "key ctrl+ab\n", "play.txt:1: unknown key 'ctrl+ab'" },
        { "key enter now\n", "play.txt:1: unexpected words" },
        { "text\n", "play.txt:1: missing the text to type" },
        { "text a\\q\n", "play.txt:1: unknown escape" },
        { "text \\x4\n", "play.txt:1: unknown escape" },
        { "quit now\n", "play.txt:1: unexpected words" },
        { "dump\n", "play.txt:1: missing file name or -" },
        { "draw 2\n", "play.txt:1: unexpected words" },
        { "wait 1e9\n", "play.txt:1: seconds must lie between 0 and 3600" },
        // Finite as doubles, past what a float holds.
        { "tap 1e39 5\n", "play.txt:1: tap takes a node path starting with '/' or two numbers X Y" },
        { "drag 0 0 1 -4e38\n", "play.txt:1: X2 Y2 must lie within +-3.4e38" },
        { "wheel 0 0 1e300\n", "play.txt:1: delta must lie within +-3.4e38" },
        { "insets 0 90 0\n", "play.txt:1: missing LEFT TOP RIGHT BOTTOM" },
        { "insets 0 -1 0 0\n", "play.txt:1: an inset must lie between 0 and 100000 pixels" },
        { "screen 1080 2400\n", "play.txt:1: missing DENSITY" },
        { "screen 1080.5 2400 3\n", "play.txt:1: a screen is 1 to 16384 whole pixels wide and high" },
        { "screen 0 2400 3\n", "play.txt:1: a screen is 1 to 16384 whole pixels wide and high" },
        { "screen 1080 2400 0\n", "play.txt:1: a density lies between 0.5 and 8 pixels per dp" },
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the script is
    // printed to tell which row failed.
    for (const Case& c : cases)
        EXPECT_THAT(ErrorOf(c.script), HasSubstr(c.expected)) << c.script;
}

TEST(Script, KeyNamesStandForTheirPresses) {
    struct Case {
        const char* name;
        KeyPress press;
    };
    // Two names may share a press: "back" and "escape" both give KeyCode::Escape. A "ctrl+" prefix
    // adds the Control modifier to the key named after it, be it a letter, a digit, a sign or a
    // named key such as enter.
    const Case cases[] = {
        { "back", { KeyCode::Escape } },
        { "escape", { KeyCode::Escape } },
        { "home", { KeyCode::Home } },
        { "menu", { KeyCode::Menu } },
        { "enter", { KeyCode::Return } },
        { "backspace", { KeyCode::Backspace } },
        { "delete", { KeyCode::Delete } },
        { "left", { KeyCode::Left } },
        { "right", { KeyCode::Right } },
        { "up", { KeyCode::Up } },
        { "down", { KeyCode::Down } },
        { "pageup", { KeyCode::PageUp } },
        { "pagedown", { KeyCode::PageDown } },
        { "end", { KeyCode::End } },
        { "space", { KeyCode::Space } },
        { "ctrl+v", { LetterKey('v'), KeyModifier::Control } },
        { "ctrl+a", { KeyCode::A, KeyModifier::Control } },
        { "ctrl+z", { KeyCode::Z, KeyModifier::Control } },
        { "ctrl+enter", { KeyCode::Return, KeyModifier::Control } },
        { "ctrl+f", { LetterKey('f'), KeyModifier::Control } },
        { "ctrl+=", { KeyCode::Equals, KeyModifier::Control } },
        { "ctrl+-", { KeyCode::Minus, KeyModifier::Control } },
        { "ctrl+0", { KeyCode::Digit0, KeyModifier::Control } },
        { "f11", { KeyCode::F11 } },
    };
    for (const Case& c : cases) {
        auto commands = Parse(std::string("key ") + c.name + "\n");
        ASSERT_EQ(commands.size(), 1U) << c.name;
        EXPECT_EQ(commands[0].kind, Kind::Key) << c.name;
        EXPECT_EQ(commands[0].key, c.press) << c.name;
    }
}

TEST(Script, TextTypesTheRestOfTheLineWithItsEscapes) {
    struct Case {
        const char* line;
        std::string typed;
    };
    // Only the single space after "text" is a separator, so further spaces, trailing ones and a
    // '#' are typed as they stand. The backslashes are doubled for C++: the script itself holds
    // a\\b\n\t, which becomes a backslash, a newline and a tab. \x takes two hex digits in either
    // case and gives one raw byte, even where the bytes are not valid UTF-8.
    const Case cases[] = {
        { "text хьаг1", "хьаг1" },
        { "text  two  spaces ", " two  spaces " },
        { "text # not a comment", "# not a comment" },
        { "text a\\\\b\\n\\t", "a\\b\n\t" },
        { "text \\xff\\xFE\\x01", "\xff\xfe\x01" },
    };
    for (const Case& c : cases) {
        auto commands = Parse(std::string(c.line) + "\n");
        ASSERT_EQ(commands.size(), 1U) << c.line;
        EXPECT_EQ(commands[0].kind, Kind::Text) << c.line;
        EXPECT_EQ(commands[0].text, c.typed) << c.line;
    }
}

TEST(Script, InsetsAndScreenTakeTheirPixels) {
    auto commands = Parse("insets 0 66 12.5 132\nscreen 2560 1600 2\n");
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].kind, Kind::Insets);
    // The order is left, top, right, bottom, and fractions of a pixel are kept, unlike the size of
    // a screen, which must be whole.
    EXPECT_THAT(commands[0].edges, ::testing::ElementsAre(0, 66, 12.5F, 132));
    EXPECT_EQ(commands[1].kind, Kind::Screen);
    EXPECT_EQ(commands[1].from, (Vec2 { 2560, 1600 }));
    EXPECT_FLOAT_EQ(commands[1].density, 2);
}
