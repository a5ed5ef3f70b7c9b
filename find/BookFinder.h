#pragma once

#include "find/FindTexts.h"
#include "find/PageReferences.h"
#include "find/SearchIndex.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

// What the contents and the search stand on: the pages' references, the search index over
// the catalogue and the screens' own words, read and built once for the app (its scene)
// from the scene's content folder and the scene's catalogue.
class BookFinder {
public:
    static const BookFinder& For(engine::Scene& scene);

    const PageReferences& References() const { return _references; }
    // Built at the first search: nothing needs it before, and building it at start-up was
    // a tenth of the time to the first frame.
    const SearchIndex& Index() const;
    const FindTexts& Texts() const { return _texts; }

    // The page's translation in `language` (0-2): the Ingush or Chechen row of the foreign
    // translations, or the Russian one.
    const std::string& Translation(int page, int language) const;
    // The first `words` words of the page's translation in `language`, "…" when it goes on
    // (OpeningWords).
    std::string FirstWords(int page, int language, int words = 9) const;

private:
    BookFinder(const std::filesystem::path& content, const TextCatalogue& catalogue);

    const TextCatalogue& _catalogue;
    PageReferences _references;
    mutable std::optional<SearchIndex> _index;
    FindTexts _texts;
};
