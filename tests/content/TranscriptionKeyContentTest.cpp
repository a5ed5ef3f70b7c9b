// The transcription's key against what it explains: the content pipeline writes it from the
// scheme in SOURCES.md (tools/content/transcription-key.js); these checks fail when the two
// drift apart, whichever of them is edited by hand.

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace {

const char* const kRows[] = { "Ingush", "Chechen", "Russian" };

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scheme: SOURCES.md from its heading to the next one.
std::string Scheme() {
    std::string sources = ReadText(ContentPath("SOURCES.md"));
    auto start = sources.find("## The transcription scheme");
    if (start == std::string::npos)
        return {};
    auto end = sources.find("\n## ", start + 1);
    return sources.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Each Cyrillic letter (lower case) and combining mark of a text, as UTF-8 sequences. Every
// one of them is two bytes: Cyrillic U+0400-U+04FF leads with 0xD0-0xD3, the marks
// U+0300-U+036F with 0xCC or 0xCD.
std::set<std::string> LettersAndMarks(const std::string& text) {
    std::set<std::string> out;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xCCU || lead > 0xD3U)
            continue;
        std::string c = text.substr(i, 2);
        // А-Я (U+0410-U+042F) to а-я.
        auto second = static_cast<unsigned char>(c[1]);
        if (lead == 0xD0U && second >= 0x90U && second <= 0x9FU)
            c[1] = static_cast<char>(second + 0x20);
        else if (lead == 0xD0U && second >= 0xA0U && second <= 0xAFU)
            c = std::string("\xD1") + static_cast<char>(second - 0x20);
        out.insert(c);
        ++i;
    }
    return out;
}

// The words of a row of the book: what stands between spaces, without quotes and commas.
std::set<std::string> Words(const std::vector<std::string>& texts) {
    std::set<std::string> words;
    for (const std::string& text : texts) {
        std::istringstream in(text);
        std::string word;
        while (in >> word) {
            for (const std::string& cut :
                 { std::string("«"), std::string("»"), std::string(","), std::string(".") }) {
                for (auto at = word.find(cut); at != std::string::npos; at = word.find(cut))
                    word.erase(at, cut.size());
            }
            if (!word.empty())
                words.insert(word);
        }
    }
    return words;
}

std::string Lower(const std::string& word) {
    std::string out = word;
    // Only a word's first letter is ever a capital, and only А-Я.
    if (out.size() >= 2 && static_cast<unsigned char>(out[0]) == 0xD0U) {
        auto second = static_cast<unsigned char>(out[1]);
        if (second >= 0x90U && second <= 0x9FU)
            out[1] = static_cast<char>(second + 0x20);
        else if (second >= 0xA0U && second <= 0xAFU)
            out = std::string("\xD1") + static_cast<char>(second - 0x20) + out.substr(2);
    }
    return out;
}

std::set<std::string> KeySignsLettersAndMarks(const nlohmann::json& key) {
    std::string all;
    for (const auto& group : key.at("groups"))
        for (const auto& sign : group.at("signs"))
            for (const char* row : kRows)
                all += sign.at("sign").at(row).get<std::string>();
    return LettersAndMarks(all);
}

} // namespace

TEST(TranscriptionKeyContent, ExplainsEveryLetterAndMarkOfTheSchemeAndOfTheBook) {
    nlohmann::json key = ReadContentJson("find/TranscriptionKey.json");
    std::set<std::string> explained = KeySignsLettersAndMarks(key);
    std::string scheme = Scheme();
    ASSERT_FALSE(scheme.empty()) << "SOURCES.md has no transcription scheme";
    std::set<std::string> named = LettersAndMarks(scheme);
    // The three marks, however the scheme writes them, are among what it names.
    for (const char* mark : { "\u0301", "\u030a", "\u030c" })
        EXPECT_TRUE(named.count(mark)) << "the scheme no longer writes a mark it describes";
    for (const std::string& c : named)
        EXPECT_TRUE(explained.count(c))
            << "the scheme uses \"" << c << "\", which no sign of the key explains";

    nlohmann::json transcriptions = ReadContentJson("texts/Transcription.json");
    for (const char* row : kRows) {
        std::string book;
        for (const auto& text : transcriptions.at(row))
            book += text.get<std::string>();
        for (const std::string& c : LettersAndMarks(book))
            EXPECT_TRUE(explained.count(c))
                << row << " row: the book writes \"" << c << "\", the key does not explain it";
    }
}

TEST(TranscriptionKeyContent, EveryExampleIsAWordOfTheBookInItsRowAndHoldsItsSign) {
    nlohmann::json key = ReadContentJson("find/TranscriptionKey.json");
    nlohmann::json transcriptions = ReadContentJson("texts/Transcription.json");
    int signs = 0;
    for (const char* row : kRows) {
        std::set<std::string> words;
        for (const std::string& word : Words(transcriptions.at(row).get<std::vector<std::string>>()))
            words.insert(Lower(word));
        for (const auto& group : key.at("groups")) {
            for (const auto& sign : group.at("signs")) {
                std::string example = sign.at("example").at(row);
                std::string text = sign.at("sign").at(row);
                SCOPED_TRACE(std::string(row) + " " + text);
                EXPECT_TRUE(words.count(example)) << "\"" << example << "\" is no word of the book";
                EXPECT_NE(example.find(text), std::string::npos)
                    << "\"" << example << "\" does not hold its sign";
                ++signs;
            }
        }
    }
    EXPECT_GT(signs, 0);
}

TEST(TranscriptionKeyContent, EveryTextIsThereInTheThreeLanguages) {
    nlohmann::json key = ReadContentJson("find/TranscriptionKey.json");
    for (const char* row : kRows) {
        EXPECT_FALSE(key.at("intro").at(row).get<std::string>().empty());
        for (const auto& group : key.at("groups")) {
            EXPECT_FALSE(group.at("title").at(row).get<std::string>().empty()) << row;
            EXPECT_FALSE(group.at("text").at(row).get<std::string>().empty()) << row;
        }
    }
}
