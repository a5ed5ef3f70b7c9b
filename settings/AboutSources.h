#pragma once

#include "settings/SettingsTexts.h"

#include <string>
#include <vector>

// What the About part says about the app's sources: the facts of content/settings/About.json,
// which tools/content/about writes from content/SOURCES.md (so the two cannot drift apart),
// set in the sentences of the screen's own words.
class AboutSources {
public:
    static constexpr const char* ContentPath { "settings/About.json" };

    struct Item {
        std::string title;
        std::string body;
    };

    // Throws SettingsContentError naming the file and the fact that is missing.
    static AboutSources FromJson(const std::string& text, const std::string& origin);

    // The items in the order they are shown, in `language` (0-2): the Arabic text, the font,
    // the recitations, the translations, the transcription, the interface's words, the icons.
    std::vector<Item> Items(const SettingsTexts& texts, int language) const;

    bool AwaitingReview(const std::string& kind) const;

private:
    std::string _package;
    std::string _packageVersion;
    std::string _textLicence;
    std::string _font;
    std::string _fontLicence;
    std::string _synthesizer;
    std::vector<std::string> _awaitingReview;
};
