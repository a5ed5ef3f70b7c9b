// libFuzzer target: the app starts with arbitrary text stored under "Save".
//
// The book is the small one of the saved-pages tests: sections of 3 and 4 pages (text IDs 0
// to 2 and 3 to 6). Each input is written to the preferences and the book started, which
// restores the saved copies. Beyond crashes, exceptions and the sanitizers' findings, the
// run aborts when the restore differs from a model of the rules it must follow, which reads
// and writes the record without the app's own reader and writer:
//   - the copies are the record's valid entries, in stored order, each text once: a section
//     of the book, a page it has, that page's text, a language of the three;
//   - a record that is no JSON object of the five fields, or that has any entry skipped (or
//     a negative count), is kept byte for byte as one "Save.set-aside-<stamp>" file, and a
//     record restored whole leaves no such file;
//   - the saved lists, the copies, their counters and headers, the section pages' saved
//     flags and the info page agree;
//   - the record written at quit holds the restored entries, and a start from it restores
//     the same copies again with nothing set aside, through the first frame's start steps.

#include "tests/book/BookScene.h"

#include "platform/scene/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<int> Counts { 3, 4 };
constexpr int LanguageCount { 3 };

struct Entry {
    int section;
    int page;
    int text;
    int language;
    bool operator==(const Entry&) const = default;
};

struct Expected {
    bool setAside { false };
    std::vector<Entry> entries;
};

// The record's five fields, read without the app's reader: a JSON object whose count is
// an int and whose four lists hold ints only. False when the text is no such record.
struct Record {
    int amount { 0 };
    std::vector<int> sections, pages, texts, languages;
};

bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

bool ReadList(const nlohmann::json& object, const char* key, std::vector<int>& out) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return false;
    for (const auto& item : *found) {
        if (!IsInt(item))
            return false;
        out.push_back(static_cast<int>(item.get<std::int64_t>()));
    }
    return true;
}

bool ReadRecord(const std::string& text, Record& record) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return false;
    auto amount = parsed.find("_amountOfSavedPages");
    if (amount == parsed.end() || !IsInt(*amount))
        return false;
    record.amount = static_cast<int>(amount->get<std::int64_t>());
    return ReadList(parsed, "_sectionsID", record.sections) && ReadList(parsed, "_pageID", record.pages) &&
           ReadList(parsed, "_textID", record.texts) && ReadList(parsed, "_languageID", record.languages);
}

// What the restore must make of the text, decided from the rules alone.
Expected Model(const std::string& text) {
    Expected expected;
    Record record;
    if (!ReadRecord(text, record)) {
        expected.setAside = true;
        return expected;
    }
    int amount = record.amount;
    if (amount < 0) {
        expected.setAside = true;
        return expected;
    }
    // Past the longest list every entry lies past the end of each.
    std::size_t longest = std::max(
        { record.sections.size(), record.pages.size(), record.texts.size(), record.languages.size() });
    int listed = static_cast<int>(std::min(static_cast<std::size_t>(amount), longest));
    if (listed < amount)
        expected.setAside = true;
    std::set<int> texts;
    for (int i = 0; i < listed; ++i) {
        auto at = static_cast<std::size_t>(i);
        if (at >= record.sections.size() || at >= record.pages.size() || at >= record.texts.size() ||
            at >= record.languages.size()) {
            expected.setAside = true;
            continue;
        }
        Entry e { record.sections[at], record.pages[at], record.texts[at], record.languages[at] };
        bool valid = e.section >= 0 && e.section < static_cast<int>(Counts.size()) && e.page >= 0 &&
                     e.page < Counts[static_cast<std::size_t>(e.section)] && e.language >= 0 &&
                     e.language < LanguageCount && e.text == (e.section == 0 ? 0 : Counts[0]) + e.page &&
                     texts.insert(e.text).second;
        if (valid)
            expected.entries.push_back(e);
        else
            expected.setAside = true;
    }
    return expected;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "restore fault: %s\n", what.c_str());
    std::abort();
}

void Check(bool ok, const std::string& what) {
    if (!ok)
        Fail(what);
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("Save.set-aside-"))
            files.push_back(entry.path());
    }
    return files;
}

// The started book against the entries it must show.
void CheckBook(BookScene& book, const std::vector<Entry>& entries) {
    MainController& controller = book.Controller();
    Section& saved = book.Saved();
    std::size_t n = entries.size();
    Check(saved.Pages().size() == n && saved.PagesAmount() == static_cast<int>(n),
          "copies and entries differ");
    Check(controller.SavedTextIDs().size() == n && controller.SavedSectionIDs().size() == n &&
              controller.SavedPageIDs().size() == n && controller.SavedLanguageIDs().size() == n,
          "saved lists and entries differ in length");
    Check((saved.InfoPage() != nullptr) == (n == 0), "info page shown with copies, or missing without");
    std::set<const Page*> savedPages;
    for (std::size_t k = 0; k < n; ++k) {
        const Entry& e = entries[k];
        Check(controller.SavedSectionIDs()[k] == e.section && controller.SavedPageIDs()[k] == e.page &&
                  controller.SavedTextIDs()[k] == e.text && controller.SavedLanguageIDs()[k] == e.language,
              "saved lists hold another entry at " + std::to_string(k));
        Page& copy = book.Copy(static_cast<int>(k));
        Page& original = book.PageAt(e.section, e.page);
        Check(copy.TextsID() == e.text, "copy " + std::to_string(k) + " shows another text");
        Check(copy.Originality() == Page::PageType::copy, "copy " + std::to_string(k) + " is no copy");
        Check(copy.OriginalPage() == &original, "copy " + std::to_string(k) + " points at another page");
        Check(static_cast<int>(copy.SavedLanguage()) == e.language,
              "copy " + std::to_string(k) + " language");
        Check(copy.PageBox().Text() == std::to_string(k + 1) + "/" + std::to_string(n),
              "copy " + std::to_string(k) + " counter " + copy.PageBox().Text());
        Check(copy.Header().Text().ends_with(" (стр." + std::to_string(e.page + 1) + ")"),
              "copy " + std::to_string(k) + " header " + copy.Header().Text());
        Check(original.TextSaved(), "a saved page's own save flag is off");
        savedPages.insert(&original);
    }
    for (std::size_t s = 0; s < Counts.size(); ++s) {
        for (int p = 0; p < Counts[s]; ++p) {
            Page& page = book.PageAt(static_cast<int>(s), p);
            Check(page.TextSaved() == savedPages.contains(&page), "a page not saved has its save flag on");
        }
    }
}

// The compact JSON quit must write: the five fields in their order, no white space.
std::string Compact(const std::vector<Entry>& entries) {
    auto list = [&entries](int Entry::*field) {
        std::string text = "[";
        for (const Entry& e : entries)
            text += (text.size() > 1 ? "," : "") + std::to_string(e.*field);
        return text + "]";
    };
    return "{\"_amountOfSavedPages\":" + std::to_string(entries.size()) +
           ",\"_sectionsID\":" + list(&Entry::section) + ",\"_pageID\":" + list(&Entry::page) +
           ",\"_textID\":" + list(&Entry::text) + ",\"_languageID\":" + list(&Entry::language) + "}";
}

BookScene& Book() {
    static BookScene book { Counts };
    return book;
}

void Clear(const std::filesystem::path& folder) {
    for (const auto& file : SetAsideFiles(folder))
        std::filesystem::remove(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The fuzzers look for crashes; an input that is refused with a line is fine.
    static const engine::ScopedLogSink quiet([](std::string_view) {});
    Book();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return -1;
    std::string text(reinterpret_cast<const char*>(data), size);
    BookScene& book = Book();
    std::filesystem::path prefs = book.PreferencesFolder();
    Clear(prefs);
    Expected expected = Model(text);

    book.preferences->WriteString("Save", text);
    book.Start();
    CheckBook(book, expected.entries);
    std::vector<std::filesystem::path> aside = SetAsideFiles(prefs);
    if (expected.setAside) {
        Check(aside.size() == 1,
              "a record not restored whole left " + std::to_string(aside.size()) + " set-aside files");
        Check(FileText(aside[0]) == text, "the set-aside file differs from the stored text");
    } else {
        Check(aside.empty(), "a record restored whole was set aside");
    }
    book.Stop();
    std::string written = book.preferences->ReadString("Save");
    Check(written == Compact(expected.entries), "quit wrote " + written);

    // Started again from what quit wrote: the same copies, nothing set aside, and the first
    // frame's start steps run on them. A record checked so once in this process is not
    // checked again: the records quit can write are few beside the texts that lead to them.
    static std::set<std::string> checked;
    if (checked.contains(written))
        return 0;
    if (checked.size() < 100000)
        checked.insert(written);
    Clear(prefs);
    book.Start();
    book.Frame();
    CheckBook(book, expected.entries);
    Check(SetAsideFiles(prefs).empty(), "the record written at quit was set aside");
    book.Stop();
    return 0;
}
