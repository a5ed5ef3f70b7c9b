/*
 * Gathers the page references, the screens' words and the search index behind one object kept in
 * the scene's context. For creates it on first use, which reads the two content files, and returns
 * the same one afterwards; the index waits for the first call of Index. The catalogue is held by
 * reference, so it must outlive the finder.
 */
#include "find/BookFinder.h"

#include "find/Fragment.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ContentFile.h"
#include "texts/Translator.h"

#include <memory>

namespace {

constexpr int ForeignTable { 2 };
constexpr int RussianTable { 3 };
constexpr int Russian { 2 };

struct FinderOfScene {
    std::unique_ptr<BookFinder> finder;
};

} // namespace

BookFinder::BookFinder(const std::filesystem::path& content, const TextCatalogue& catalogue)
    : _catalogue(catalogue), _references(PageReferences::Load(content / PageReferences::ContentPath)) {
    std::filesystem::path textsFile = content / FindTexts::ContentPath;
    auto text = engine::ReadContentFile(textsFile);
    if (!text)
        throw ReferencesError(textsFile.string() + ": cannot be read");
    _texts = FindTexts::FromJson(*text, textsFile.string());
}

const BookFinder& BookFinder::For(engine::Scene& scene) {
    std::unique_ptr<BookFinder>& finder = scene.Context<FinderOfScene>().finder;
    if (!finder) {
        std::filesystem::path content = scene.Assets() ? scene.Assets()->ContentRoot() : "content";
        // Plain new is needed because the constructor is private, out of reach of
        // std::make_unique. If it throws, the pointer stays empty and the next call tries again.
        finder.reset(new BookFinder(content, Translator::Texts(scene)));
    }
    return *finder;
}

const SearchIndex& BookFinder::Index() const {
    if (!_index)
        _index.emplace(SearchIndex::Build(_catalogue, _references));
    return *_index;
}

const std::string& BookFinder::Translation(int page, int language) const {
    // Language 2 reads its own table; 0 and 1 are rows of the foreign one.
    if (language == Russian)
        return _catalogue.At(RussianTable, Russian, page);
    return _catalogue.At(ForeignTable, language, page);
}

std::string BookFinder::FirstWords(int page, int language, int words) const {
    return OpeningWords(Translation(page, language), words);
}
