#pragma once

#include <array>
#include <string>
#include <vector>

// The transcription's key as the content pipeline writes it from the scheme
// (content/find/TranscriptionKey.json, tools/content/transcription-key.js): groups of signs,
// each group with its title and what its signs mean, each sign with the Arabic letter's name
// and a word of the book that holds it. Every text is by language, 0 Ingush, 1 Chechen,
// 2 Russian, as the Russian row of the transcription writes long vowels its own way.
class TranscriptionKey {
public:
    static constexpr const char* ContentPath { "find/TranscriptionKey.json" };
    using Row = std::array<std::string, 3>;

    struct Sign {
        std::string name;
        Row sign;
        Row example;
    };
    struct Group {
        Row title;
        Row text;
        std::vector<Sign> signs;
    };

    // Throws ReferencesError naming the file and what is missing.
    static TranscriptionKey FromJson(const std::string& text, const std::string& origin);

    const Row& Intro() const { return _intro; }
    const std::vector<Group>& Groups() const { return _groups; }

private:
    Row _intro;
    std::vector<Group> _groups;
};
