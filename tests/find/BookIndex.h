#pragma once

#include "find/PageReferences.h"
#include "find/SearchIndex.h"
#include "texts/TextCatalogue.h"

// The index of the shipped book, built once for the whole test program.
inline const SearchIndex& BookIndex() {
    static const SearchIndex index = [] {
        auto texts = TextCatalogue::Load(DUAS_SOURCE_DIR "/content/texts");
        auto references =
            PageReferences::Load(std::string(DUAS_SOURCE_DIR "/content/") + PageReferences::ContentPath);
        return SearchIndex::Build(texts, references);
    }();
    return index;
}

inline PageReferences BookReferences() {
    return PageReferences::Load(std::string(DUAS_SOURCE_DIR "/content/") + PageReferences::ContentPath);
}
