#pragma once

#include "find/PageReferences.h"
#include "platform/text/TextFolding.h"

#include <string>
#include <string_view>
#include <vector>

class TextCatalogue;

// Every text of the book a reader may look for, folded once when the index is built, so that
// a keystroke costs only the matching: the three translations, both writings of the
// transcription, each page's reference (sura name, "sura:ayah") and the nine section titles
// in the three languages.
class SearchIndex {
public:
    enum class Field { SectionTitle, Reference, Translation, Transcription };

    struct Entry {
        Field field { Field::Translation };
        int section { 0 };
        // The page text ID; -1 for a section title.
        int page { -1 };
        // The catalogue row the text was taken from (0 Ingush, 1 Chechen, 2 Russian); -1 for a
        // reference, which reads the same in every language. The transcription's Ingush row
        // stands for the Chechen one too, which writes it the same.
        int language { -1 };
        std::string text;
        engine::text::FoldedText folded;
    };

    // One match in an entry: `begin` to `end` are bytes of the entry's text, marks included.
    struct Hit {
        const Entry* entry { nullptr };
        std::size_t begin { 0 };
        std::size_t end { 0 };
    };

    // A page with the texts it matched in, or a section whose title matched (page -1).
    struct Result {
        int section { 0 };
        int page { -1 };
        std::vector<Hit> hits;
    };

    static SearchIndex Build(const TextCatalogue& texts, const PageReferences& references);

    // The results for what the reader typed, for a reader of `language` (0-2): the sections
    // whose title matched first, then the pages in book order, each page's hits in the
    // order it is best shown (reference, the reader's own translation, the other
    // translations, the transcription). A query that folds to nothing finds nothing.
    std::vector<Result> Search(std::string_view query, int language) const;

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Add(Field field, int section, int page, int language, std::string text);

    std::vector<Entry> _entries;
};
