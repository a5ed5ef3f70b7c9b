#pragma once

#include "book/SavedPagesStorage.h"

#include <string>

namespace engine {
class Scene;
}

// The saved pages as the record "Save" in the scene's preferences store (none in runs
// without a store). A stored record that cannot be restored whole is first kept beside the
// preferences as "Save.set-aside-<UTC stamp>", then restored as far as its entries fit the book.
class PreferencesSavedPages final : public SavedPagesStorage {
public:
    explicit PreferencesSavedPages(engine::Scene& scene) : _scene(scene) {}

    // Installs one for `scene`, as the app and its tests build the book.
    static void InstallIn(engine::Scene& scene);

    Stored Read(const MainController& book) override;
    void Write(const MainController::Save& record) override;

private:
    void SetAside(const std::string& text, const std::string& why);

    engine::Scene& _scene;
};
