#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class ContentFile;

// Pictures, clips and other files of content/, loaded once per content path by the loader
// registered for their type. Paths are relative to the content root and may not leave it.
class AssetLibrary {
public:
    template <class T> using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;
    // A loader handed the file as the library opened it to find it, read from its start, so
    // that a loader that needs only the first bytes (a picture's header) opens it once.
    template <class T>
    using FileLoader =
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, ContentFile& opened)>;

    explicit AssetLibrary(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

    const std::filesystem::path& ContentRoot() const { return _root; }
    template <class T> void SetLoader(Loader<T> loader);
    template <class T> void SetFileLoader(FileLoader<T> loader);
    // The asset at `contentPath`; throws SceneError for a bad path, a missing file or no loader.
    template <class T> std::shared_ptr<T> Get(const std::string& contentPath);
    // The content path an asset was loaded from, or "" for one this library did not load.
    std::string PathOf(const void* asset) const;

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&, ContentFile&)>;
    std::shared_ptr<void> Load(std::type_index type, const std::string& contentPath);

    std::filesystem::path _root;
    std::map<std::type_index, AnyLoader> _loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _loaded;
    std::map<const void*, std::string> _paths;
};

template <class T> void AssetLibrary::SetLoader(Loader<T> loader) {
    _loaders[typeid(T)] = [loader = std::move(loader)](const std::filesystem::path& file, ContentFile&) {
        return std::static_pointer_cast<void>(loader(file));
    };
}

template <class T> void AssetLibrary::SetFileLoader(FileLoader<T> loader) {
    _loaders[typeid(T)] = [loader = std::move(loader)](const std::filesystem::path& file,
                                                       ContentFile& opened) {
        return std::static_pointer_cast<void>(loader(file, opened));
    };
}

template <class T> std::shared_ptr<T> AssetLibrary::Get(const std::string& contentPath) {
    return std::static_pointer_cast<T>(Load(typeid(T), contentPath));
}

} // namespace engine
