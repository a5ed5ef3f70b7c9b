#include "platform/storage/InputExcerpt.h"

#include <gtest/gtest.h>

using engine::Excerpt;

TEST(InputExcerpt, KeepsShortInputAndCutsLongInputAtACharacter) {
    struct Case {
        std::string input;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        { "frames 3", 200, "frames 3" },
        { std::string(200, 'x'), 200, std::string(200, 'x') },
        { std::string(201, 'x'), 200, std::string(200, 'x') + "… (201 bytes)" },
        // "дуа" is two bytes a letter: a cut inside the second letter keeps only the first.
        { "дуа", 3, "д… (6 bytes)" },
        { "дуа", 4, "ду… (6 bytes)" },
        { "", 0, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Excerpt(c.input, c.limit), c.expected) << c.input.substr(0, 20) << " at " << c.limit;
}
