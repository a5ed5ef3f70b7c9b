#include "find/BookFinder.h"

#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ContentFile.h"
#include "texts/Translator.h"

#include <memory>

namespace {

constexpr int ForeignTable { 2 };
constexpr int RussianTable { 3 };
constexpr int Russian { 2 };

} // namespace

BookFinder::BookFinder(const std::filesystem::path& content)
    : _references(PageReferences::Load(content / PageReferences::ContentPath)),
      _index(SearchIndex::Build(Translator::Texts(), _references)) {
    std::filesystem::path textsFile = content / FindTexts::ContentPath;
    auto text = engine::ReadContentFile(textsFile);
    if (!text)
        throw ReferencesError(textsFile.string() + ": cannot be read");
    _texts = FindTexts::FromJson(*text, textsFile.string());
}

const BookFinder& BookFinder::For(const engine::Scene& scene) {
    static std::unique_ptr<BookFinder> finder;
    if (!finder) {
        std::filesystem::path content = scene.Assets() ? scene.Assets()->ContentRoot() : "content";
        finder.reset(new BookFinder(content));
    }
    return *finder;
}

const std::string& BookFinder::Translation(int page, int language) {
    if (language == Russian)
        return Translator::Texts().At(RussianTable, Russian, page);
    return Translator::Texts().At(ForeignTable, language, page);
}

std::string BookFinder::FirstWords(int page, int language, int words) {
    const std::string& text = Translation(page, language);
    std::size_t at = 0;
    for (int word = 0; word < words && at != std::string::npos; ++word)
        at = text.find(' ', at + 1);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + "\u2026";
}
