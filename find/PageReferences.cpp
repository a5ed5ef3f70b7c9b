/*
 * Reads the pages' references from JSON, checks them and words them for display. Load passes the
 * file's text to FromJson, which builds one PageReference per entry and throws at the first bad
 * one, so the caller gets the whole list or none. Since each id must equal its place in the list,
 * Page can use the page number as an index.
 */
#include "find/PageReferences.h"

#include "platform/storage/ContentFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* NoBreakSpace { "\u00a0" };

// The no-break space takes two bytes in UTF-8, so the text is built anew rather than changed in
// place.
std::string WithoutBreaks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += NoBreakSpace;
        else
            out += c;
    }
    return out;
}

// Zero passes, whatever the name says. A missing field makes at() throw a JSON exception, which
// FromJson turns into a ReferencesError.
int PositiveField(const nlohmann::json& entry, const char* field, const std::string& where) {
    const auto& value = entry.at(field);
    if (!value.is_number_integer() || value.get<int>() < 0)
        throw ReferencesError(
            fmt::format("{}: field \"{}\" must be a whole number of 0 or more", where, field));
    return value.get<int>();
}

} // namespace

std::string PageReference::Verses() const {
    if (firstAyah == lastAyah)
        return fmt::format("{}:{}", sura, firstAyah);
    return fmt::format("{}:{}\u2013{}", sura, firstAyah, lastAyah);
}

std::string PageReference::Label() const { return WithoutBreaks(suraName) + NoBreakSpace + Verses(); }

PageReferences PageReferences::Load(const std::filesystem::path& file) {
    auto text = engine::ReadContentFile(file);
    if (!text)
        throw ReferencesError(fmt::format("{}: cannot be read", file.string()));
    return FromJson(*text, file.string());
}

PageReferences PageReferences::FromJson(const std::string& text, const std::string& origin) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("references") ||
        !root["references"].is_array())
        throw ReferencesError(fmt::format("{}: expected an object with a \"references\" array", origin));
    PageReferences out;
    for (const auto& entry : root["references"]) {
        std::string where = fmt::format("{}: reference {}", origin, out._pages.size());
        try {
            PageReference page;
            page.page = PositiveField(entry, "id", where);
            page.section = PositiveField(entry, "section", where);
            page.sura = PositiveField(entry, "sura", where);
            const auto& ayahs = entry.at("ayahs");
            // The size is tested before the two elements are read. [191, 192] and [24, 24] pass;
            // [192, 191] is refused.
            if (!ayahs.is_array() || ayahs.size() != 2 || !ayahs[0].is_number_integer() ||
                !ayahs[1].is_number_integer() || ayahs[0].get<int>() > ayahs[1].get<int>())
                throw ReferencesError(where + ": field \"ayahs\" must be [first, last] with first <= last");
            page.firstAyah = ayahs[0].get<int>();
            page.lastAyah = ayahs[1].get<int>();
            // at() comes first because it throws for a missing name, while operator[] on a const
            // object requires the key to exist.
            if (!entry.at("name").is_string() || entry["name"].get<std::string>().empty())
                throw ReferencesError(where + ": field \"name\" must be the sura's name");
            page.suraName = entry["name"].get<std::string>();
            // The list's size is the place this entry will take: the third entry must have id 2.
            // Gaps, repeats and a wrong order are all refused here.
            if (page.page != static_cast<int>(out._pages.size()))
                throw ReferencesError(where + ": field \"id\" must be the entry's place in the list");
            out._pages.push_back(std::move(page));
        } catch (const nlohmann::json::exception& e) {
            // Only the JSON library's errors are caught and given the entry's place; a
            // ReferencesError thrown above passes through unchanged.
            throw ReferencesError(fmt::format("{}: {}", where, e.what()));
        }
    }
    return out;
}

std::vector<int> PageReferences::PagesOf(int section) const {
    std::vector<int> out;
    for (const auto& page : _pages) {
        if (page.section == section)
            out.push_back(page.page);
    }
    return out;
}
