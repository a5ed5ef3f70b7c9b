/*
 * Keeps a storage in its scene's own context, where Install puts it and Of looks it up; Of returns
 * nullptr for a scene where none was installed.
 */
#include "book/SavedPagesStorage.h"

#include "platform/scene/Scene.h"

namespace {
struct InstalledStorage {
    std::unique_ptr<SavedPagesStorage> storage;
};
} // namespace

void SavedPagesStorage::Install(engine::Scene& scene, std::unique_ptr<SavedPagesStorage> storage) {
    scene.Context<InstalledStorage>().storage = std::move(storage);
}

SavedPagesStorage* SavedPagesStorage::Of(engine::Scene& scene) {
    InstalledStorage* installed = scene.FindContext<InstalledStorage>();
    return installed ? installed->storage.get() : nullptr;
}
