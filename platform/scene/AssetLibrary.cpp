/*
 * Loads each asset once per type and content path and hands out the shared result afterwards. Load
 * checks the path, finds the loader, opens the file and caches what the loader returns; a throw on
 * the way caches nothing, so the next request tries again.
 */
#include "platform/scene/AssetLibrary.h"

#include "platform/scene/SceneError.h"
#include "platform/storage/ContentFile.h"

namespace engine {

namespace {
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute())
        return false;
    // Compares whole path parts: "a..b.png" passes, while "a/../b.png" is refused even though it
    // would end up inside.
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    return true;
}
} // namespace

std::shared_ptr<void> AssetLibrary::Load(std::type_index type, const std::string& contentPath) {
    // The path is compared as text, so two spellings of one file are loaded separately.
    auto key = std::make_pair(type, contentPath);
    if (auto found = _loaded.find(key); found != _loaded.end())
        return found->second;
    if (!StaysInside(contentPath))
        throw SceneError("asset path '" + contentPath + "' must be relative to content/ and stay inside it");
    auto loader = _loaders.find(type);
    if (loader == _loaders.end())
        throw SceneError("no loader for assets of type " + std::string(type.name()) + " ('" + contentPath +
                         "')");
    std::filesystem::path file = _root / contentPath;
    ContentFile opened(file);
    if (!opened)
        throw SceneError("asset '" + contentPath + "' not found (looked at " + file.string() + ")");
    std::shared_ptr<void> asset = loader->second(file, opened);
    // A loader that leaves an asset out returns nothing; that is kept too, so the file is
    // neither read nor reported again.
    _loaded[key] = asset;
    // The entry in _loaded keeps the asset alive, so its address cannot be reused while it serves
    // as a key here.
    if (asset)
        _paths[asset.get()] = contentPath;
    return asset;
}

std::string AssetLibrary::PathOf(const void* asset) const {
    auto found = _paths.find(asset);
    return found == _paths.end() ? std::string {} : found->second;
}

} // namespace engine
