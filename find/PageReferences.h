#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A references file that fails its checks: the message names the file, the entry and the field.
class ReferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a page's words stand in the Quran, as the contents and the search show it.
struct PageReference {
    int page { 0 };
    int section { 0 };
    int sura { 0 };
    int firstAyah { 0 };
    int lastAyah { 0 };
    std::string suraName;

    // "17:24", or "3:191–192" for a passage.
    std::string Verses() const;
    // "Аль-Исра 17:24": no-break spaces keep the sura's name and its numbers on one line.
    std::string Label() const;
};

// The references by page text ID, one for every page, in page order.
class PageReferences {
public:
    static constexpr const char* ContentPath { "find/References.json" };

    // Reads and checks content/find/References.json (written by the content pipeline).
    static PageReferences Load(const std::filesystem::path& file);
    static PageReferences FromJson(const std::string& text, const std::string& origin);

    const std::vector<PageReference>& All() const { return _pages; }
    int Count() const { return static_cast<int>(_pages.size()); }
    // Throws std::out_of_range for a page outside the book.
    const PageReference& Page(int page) const { return _pages.at(static_cast<std::size_t>(page)); }
    // The pages of one section, in order; empty for a section that has none.
    std::vector<int> PagesOf(int section) const;

private:
    std::vector<PageReference> _pages;
};
