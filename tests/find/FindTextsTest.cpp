#include "find/FindTexts.h"
#include "find/PageReferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

// The shipped table reads whole; one word gone is the find layer's own error, naming its row.
TEST(FindTexts, AMissingWordIsAReferencesErrorNamingItsRow) {
    nlohmann::json texts = nlohmann::json::parse(
        std::ifstream(std::string(DUAS_SOURCE_DIR "/content/") + FindTexts::ContentPath));
    FindTexts shipped = FindTexts::FromJson(texts.dump(), "Texts.json");
    EXPECT_EQ(shipped.Get(FindTexts::Key::TranscriptionKey, 2), texts["Russian"]["transcriptionKey"]);
    texts["Russian"].erase("savedTile");
    try {
        FindTexts::FromJson(texts.dump(), "Texts.json");
        ADD_FAILURE() << "accepted";
    } catch (const ReferencesError& error) {
        EXPECT_STREQ(error.what(), "Texts.json: row \"Russian\" has no text \"savedTile\"");
    }
}
