/*
 * Reads the record of sources into checked facts, then builds the titled items of the about list
 * from them in a given language. FromJson is the gate: a missing fact or review flag throws
 * SettingsContentError, so the object it returns has text for each fact. Only the kinds still
 * awaiting review are stored, and Items chooses its wording by looking them up.
 */
#include "settings/AboutSources.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Key = SettingsTexts::Key;

// The kinds of our own texts whose review state About.json records.
constexpr const char* ReviewKinds[] = { "foreign", "russian", "transcriptions", "interface" };

// Returns non-empty text or throws, naming the place as "font.licence". The contains() tests come
// first because operator[] on a const object must not be given an absent key.
std::string Fact(const nlohmann::json& root, const char* group, const char* name, const std::string& origin) {
    const nlohmann::json* cell = nullptr;
    if (root.contains(group) && root[group].is_object() && root[group].contains(name))
        cell = &root[group][name];
    if (!cell || !cell->is_string() || cell->get<std::string>().empty())
        throw SettingsContentError(fmt::format("{}: {}.{} is missing or no text", origin, group, name));
    return cell->get<std::string>();
}

// A name and its number stay on one line ("CC-BY-SA 4.0", "quran-json 3.1.2").
std::string NumberKept(std::string fact) {
    std::string out;
    for (std::size_t i = 0; i < fact.size(); ++i) {
        // Only a space directly before a digit is replaced: in "Name Two 4.0" the first stays
        // breakable and the second does not.
        bool beforeNumber = fact[i] == ' ' && i + 1 < fact.size() && fact[i + 1] >= '0' && fact[i + 1] <= '9';
        // The no-break space takes more than one byte in UTF-8, so it is appended as a string;
        // other bytes are copied unchanged.
        out += beforeNumber ? std::string("\u00a0") : std::string(1, fact[i]);
    }
    return out;
}

} // namespace

AboutSources AboutSources::FromJson(const std::string& text, const std::string& origin) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw SettingsContentError(origin + ": expected an object (tools/content/about writes it)");
    AboutSources out;
    out._package = Fact(root, "arabicText", "package", origin);
    out._packageVersion = Fact(root, "arabicText", "version", origin);
    out._textLicence = Fact(root, "arabicText", "licence", origin);
    out._font = Fact(root, "font", "name", origin);
    out._fontLicence = Fact(root, "font", "licence", origin);
    out._synthesizer = Fact(root, "recitations", "synthesizer", origin);
    // An absent group becomes null here, and the loop then reports it as a missing "foreign" flag.
    const nlohmann::json review = root.value("awaitingReview", nlohmann::json());
    for (const char* kind : ReviewKinds) {
        if (!review.is_object() || !review.contains(kind) || !review[kind].is_boolean())
            throw SettingsContentError(
                fmt::format("{}: awaitingReview.{} is missing or no boolean", origin, kind));
        if (review[kind].get<bool>())
            out._awaitingReview.emplace_back(kind);
    }
    return out;
}

// An unknown kind answers false, just like a reviewed one, so callers must spell it as in
// ReviewKinds.
bool AboutSources::AwaitingReview(const std::string& kind) const {
    return std::find(_awaitingReview.begin(), _awaitingReview.end(), kind) != _awaitingReview.end();
}

std::vector<AboutSources::Item> AboutSources::Items(const SettingsTexts& texts, int language) const {
    auto word = [&](Key key) { return texts.Get(key, language); };
    auto state = [&](const char* kind, Key awaiting, Key reviewed) {
        return word(AwaitingReview(kind) ? awaiting : reviewed);
    };
    // The sentences are the catalogue's own writing; only the facts are put into them.
    auto filled = [&](Key key, const auto&... facts) {
        // The sentence is known only at run time, so its placeholders are not checked in
        // compiling: one without a matching fact makes fmt throw, while a surplus fact is ignored.
        return fmt::format(fmt::runtime(word(key)), facts...);
    };
    // The order here is the order of the returned items. With only "russian" awaiting, the
    // translations body joins TranslationsBody, ForeignReviewed and RussianAwaiting with spaces.
    return {
        { word(Key::ArabicTitle),
          filled(Key::ArabicBody, _package, _packageVersion, NumberKept(_textLicence)) },
        { word(Key::FontTitle), filled(Key::FontBody, _font, NumberKept(_fontLicence)) },
        { word(Key::RecitationTitle), filled(Key::RecitationBody, _synthesizer) },
        { word(Key::TranslationsTitle),
          fmt::format("{} {} {}", word(Key::TranslationsBody),
                      state("foreign", Key::ForeignAwaiting, Key::ForeignReviewed),
                      state("russian", Key::RussianAwaiting, Key::RussianReviewed)) },
        { word(Key::TranscriptionTitle),
          fmt::format("{} {}", word(Key::TranscriptionBody),
                      state("transcriptions", Key::TranscriptionsAwaiting, Key::TranscriptionsReviewed)) },
        { word(Key::InterfaceTitle), state("interface", Key::InterfaceAwaiting, Key::InterfaceReviewed) },
        { word(Key::IconsTitle), word(Key::IconsBody) },
    };
}
