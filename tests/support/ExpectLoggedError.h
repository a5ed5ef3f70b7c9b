#pragma once

// Every error line that a test logs fails it, unless the test declared it: an
// ExpectLoggedError alive when the line comes whose fragment the line contains. A declaration
// that no line met by the end of its scope fails the test too, so that it cannot go stale.
//
//     ExpectLoggedError expected("text ID 58 is outside table Transcription");
//     label.Show(58);
//     EXPECT_THAT(expected.Lines()[0], HasSubstr("/Label"));   // where more than the fragment matters

#include <string>
#include <string_view>
#include <vector>

class ExpectLoggedError {
public:
    explicit ExpectLoggedError(std::string fragment);
    ~ExpectLoggedError();
    ExpectLoggedError(const ExpectLoggedError&) = delete;
    ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

    // The lines this declaration took, oldest first.
    const std::vector<std::string>& Lines() const { return _lines; }

    // The test program's log sink (tests/support/TestMain.cpp): the innermost declaration
    // whose fragment the line contains takes it; a line none takes fails the running test.
    static void Check(std::string_view line);

private:
    std::string _fragment;
    std::vector<std::string> _lines;
};
