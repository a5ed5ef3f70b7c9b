#pragma once

#include "book/SavedPagesStorage.h"
#include "saved/SaveNotice.h"

#include <optional>
#include <string>
#include <system_error>

namespace engine {
class PreferencesStore;
class Scene;
} // namespace engine

// The saved pages as the record "Save" in the scene's preferences store (none in runs
// without a store). A stored record that cannot be restored whole is first kept beside the
// preferences as "Save.set-aside-<UTC stamp>", then restored as far as its entries fit the book.
class PreferencesSavedPages final : public SavedPagesStorage {
public:
    explicit PreferencesSavedPages(engine::Scene& scene) : _scene(scene) {}

    // Installs one for `scene`, as the app and its tests build the book.
    static void InstallIn(engine::Scene& scene);

    Stored Read(const MainController& book) override;
    bool Write(const MainController::Save& record) override;

    // Why this run writes nothing: a stored record that could neither be read nor moved
    // out of the way stays as it is, and writing would replace it. Empty while saving is on.
    const std::string& SavingOff() const { return _savingOff; }
    // What the reader is told of a failed write: no space, no permission, or that it failed.
    static SaveNotice::Reason ReasonOf(std::error_code error);

private:
    // A record that the store cannot read (refused, too large, not a file, a link): moved
    // out of the way whole, or, when even that fails, left where it is with saving off.
    void MoveAsideUnreadable(engine::PreferencesStore& store, const std::string& why);
    // A record read but not restored whole: its text kept beside it before anything could
    // write the record again; moved aside when no copy can be written.
    void SetAside(engine::PreferencesStore& store, const std::string& text, const std::string& why);
    void TurnSavingOff(const std::string& why);
    // Shows the notice strip, in runs that have one.
    void Tell(SaveNotice::Reason reason);

    engine::Scene& _scene;
    std::string _savingOff;
    // The text last read or written whole: a pause or quit with the same lists writes
    // nothing, so a run that changed nothing never overwrites what another run stored.
    std::optional<std::string> _stored;
};
