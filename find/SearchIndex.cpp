/*
 * Builds a flat list of folded texts from the catalogue and the page references, then answers
 * queries by scanning that list for a substring. Build adds the section titles in one pass and the
 * page texts in a second, and Search relies on that order to gather matches by place without
 * sorting the results themselves. Hits point into the index's own entries, so results are usable
 * only while the index lives.
 */
#include "find/SearchIndex.h"

#include "texts/TextCatalogue.h"

#include <algorithm>

namespace {

// Catalogue tables by block type.
constexpr int ButtonTable { 0 };
constexpr int TranscriptionTable { 1 };
constexpr int ForeignTable { 2 };
constexpr int RussianTable { 3 };
// Rows within a table. Search takes the reader's language in the same numbering, so ranks compare
// the two directly.
constexpr int Ingush { 0 };
constexpr int Chechen { 1 };
constexpr int Russian { 2 };

// The returned view looks into the caller's buffer, which must outlive it.
std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && text.front() == U' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == U' ')
        text.remove_suffix(1);
    return text;
}

// Lower ranks are shown first.
int Rank(const SearchIndex::Entry& entry, int language) {
    switch (entry.field) {
    case SearchIndex::Field::SectionTitle:
    case SearchIndex::Field::Reference:
        // A reference has language -1 and so gets 1, still ahead of a page's translations at 2 and
        // 3.
        return entry.language == language ? 0 : 1;
    case SearchIndex::Field::Translation:
        return entry.language == language ? 2 : 3;
    case SearchIndex::Field::Transcription:
        return 4;
    }
    return 5;
}

// The transcription of the reader's own rows: the Russian row writes long vowels single.
bool TranscriptionOf(const SearchIndex::Entry& entry, int language) {
    // For a Chechen reader (1) the Ingush row gives false == false and is kept; the Russian row
    // gives true == false and is not.
    return (entry.language == Russian) == (language == Russian);
}

void DropTheOtherTranscription(std::vector<SearchIndex::Hit>& hits, int language) {
    auto count = std::count_if(hits.begin(), hits.end(), [](const auto& hit) {
        return hit.entry->field == SearchIndex::Field::Transcription;
    });
    // A lone transcription hit stays even in the other writing, or a page found only through it
    // would be left with no hits.
    if (count < 2)
        return;
    std::erase_if(hits, [language](const auto& hit) {
        return hit.entry->field == SearchIndex::Field::Transcription &&
               !TranscriptionOf(*hit.entry, language);
    });
}

} // namespace

SearchIndex SearchIndex::Build(const TextCatalogue& texts, const PageReferences& references) {
    SearchIndex index;
    for (const auto& reference : references.All()) {
        int section = reference.section;
        // Repeated for every page of the section; Add drops the repeats, as the page is -1 each
        // time.
        index.Add(Field::SectionTitle, section, -1, Ingush, texts.At(ButtonTable, Ingush, section));
        index.Add(Field::SectionTitle, section, -1, Chechen, texts.At(ButtonTable, Chechen, section));
        index.Add(Field::SectionTitle, section, -1, Russian, texts.At(ButtonTable, Russian, section));
    }
    for (const auto& reference : references.All()) {
        int page = reference.page;
        int section = reference.section;
        index.Add(Field::Reference, section, page, -1, reference.Label());
        index.Add(Field::Translation, section, page, Ingush, texts.At(ForeignTable, Ingush, page));
        index.Add(Field::Translation, section, page, Chechen, texts.At(ForeignTable, Chechen, page));
        index.Add(Field::Translation, section, page, Russian, texts.At(RussianTable, Russian, page));
        index.Add(Field::Transcription, section, page, Ingush, texts.At(TranscriptionTable, Ingush, page));
        index.Add(Field::Transcription, section, page, Russian, texts.At(TranscriptionTable, Russian, page));
    }
    return index;
}

void SearchIndex::Add(Field field, int section, int page, int language, std::string text) {
    // A section title turns up once per section however many pages it has, and a text the
    // rows share once.
    bool known = std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        // Language is left out of the comparison, so rows that share a text keep one entry under
        // the language added first. Page is part of it, so equal texts on two pages stay apart.
        return entry.field == field && entry.section == section && entry.page == page && entry.text == text;
    });
    if (known)
        return;
    // Folding has to come before the move below, which gives the text away.
    auto folded = engine::text::Fold(text);
    _entries.push_back(Entry { field, section, page, language, std::move(text), std::move(folded) });
}

std::vector<SearchIndex::Result> SearchIndex::Search(std::string_view query, int language) const {
    std::vector<Result> results;
    std::u32string folded = engine::text::FoldedQuery(query);
    std::u32string_view needle = Trimmed(folded);
    if (needle.empty())
        return results;
    // Entries stand grouped: every section title first, then each page's entries together.
    for (const Entry& entry : _entries) {
        std::size_t at = std::u32string_view(entry.folded.text).find(needle);
        if (at == std::u32string_view::npos)
            continue;
        // Only the first match in an entry is reported. Positions in the folded text are turned
        // back into bytes of the source: a needle of 3 found at 5 asks for SourceBegin(5) and
        // SourceEnd(8).
        Hit hit { &entry, entry.folded.SourceBegin(at), entry.folded.SourceEnd(at + needle.size()) };
        // Looking at the last result alone is enough while entries of one place stand together; a
        // scattered place would give several results.
        bool samePlace =
            !results.empty() && results.back().section == entry.section && results.back().page == entry.page;
        if (!samePlace)
            results.push_back(Result { entry.section, entry.page, {} });
        results.back().hits.push_back(hit);
    }
    for (Result& result : results) {
        DropTheOtherTranscription(result.hits, language);
        // Equal ranks keep the order of Build: a Chechen reader sees Chechen (2), then Ingush and
        // Russian (both 3).
        std::stable_sort(result.hits.begin(), result.hits.end(), [language](const Hit& a, const Hit& b) {
            return Rank(*a.entry, language) < Rank(*b.entry, language);
        });
    }
    return results;
}
