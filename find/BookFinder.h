#pragma once

#include "find/FindTexts.h"
#include "find/PageReferences.h"
#include "find/SearchIndex.h"

#include <filesystem>
#include <string>

namespace engine {
class Scene;
}

// What the contents and the search stand on: the pages' references, the search index over
// the catalogue and the screens' own words, read and built once for the process (the
// catalogue is process-wide too) from the scene's content folder.
class BookFinder {
public:
    static const BookFinder& For(const engine::Scene& scene);

    const PageReferences& References() const { return _references; }
    const SearchIndex& Index() const { return _index; }
    const FindTexts& Texts() const { return _texts; }

    // The page's translation in `language` (0-2): the Ingush or Chechen row of the foreign
    // translations, or the Russian one.
    static const std::string& Translation(int page, int language);
    // The first `words` words of the page's translation in `language`, "…" when it goes on.
    static std::string FirstWords(int page, int language, int words = 9);

private:
    explicit BookFinder(const std::filesystem::path& content);

    PageReferences _references;
    SearchIndex _index;
    FindTexts _texts;
};
