#include "book/MainController.h"
#include "book/Page.h"
#include "book/SavedPagesStorage.h"
#include "book/Section.h"

#include <algorithm>

namespace {
// Raises a flag for the life of a scope and lowers it however the scope ends: a restore
// that throws must leave the toggle writing at once again.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};
} // namespace

void MainController::SaveText(int sectionID, int pageID, int textID, Languages language, Page* originalPage) {
    // The page text ID alone decides between adding and removing.
    auto found = std::find(_savedTextIDs.begin(), _savedTextIDs.end(), textID);
    if (found == _savedTextIDs.end()) {
        _savedTextsSection->CreateSavedPage(sectionID, pageID, textID, language, originalPage);
        _savedSectionIDs.push_back(sectionID);
        _savedPageIDs.push_back(pageID);
        _savedTextIDs.push_back(textID);
        _savedLanguageIDs.push_back(static_cast<int>(language));
    } else {
        auto k = found - _savedTextIDs.begin();
        _savedTextsSection->DestroySavedPage(textID);
        _savedSectionIDs.erase(_savedSectionIDs.begin() + k);
        _savedPageIDs.erase(_savedPageIDs.begin() + k);
        _savedTextIDs.erase(_savedTextIDs.begin() + k);
        _savedLanguageIDs.erase(_savedLanguageIDs.begin() + k);
    }
    // Written at once as well as on pause and quit: an app killed without either notification
    // keeps every toggle. The store's write is atomic and the record small.
    if (!_restoring)
        SaveData();
}

void MainController::SaveData() {
    // Lists that were not rebuilt from the store (the book failed before or during its
    // restore) would write a partial or empty record over the reader's saved pages.
    if (!_restored)
        return;
    saves.SetAmountOfSavedPages(static_cast<int>(_savedPageIDs.size()));
    saves.SetSectionsID(_savedSectionIDs);
    saves.SetPageID(_savedPageIDs);
    saves.SetTextID(_savedTextIDs);
    saves.SetLanguageID(_savedLanguageIDs);
    if (SavedPagesStorage* storage = SavedPagesStorage::Of(GetScene()))
        storage->Write(saves);
}

// Both directions write: the flag says which it is, and neither may lose the lists.
void MainController::OnAppPause(bool paused) {
    (void)paused;
    SaveData();
}

void MainController::OnAppQuit() { SaveData(); }

void MainController::RestoreSaves() {
    Section& savedSection = _savedTextsSection.Require();
    SavedPagesStorage::Stored stored;
    if (SavedPagesStorage* storage = SavedPagesStorage::Of(GetScene()))
        stored = storage->Read(*this);
    if (stored.record)
        saves = *stored.record;
    // With nothing read there is nothing a write could lose.
    _restored = !stored.record;
    {
        RaisedFlag restoring(_restoring);
        for (const SavedPagesStorage::Entry& entry : stored.entries) {
            SaveText(entry.section, entry.page, entry.text, static_cast<Languages>(entry.language),
                     entry.sectionPage);
            entry.sectionPage->OnSavedButton();
        }
    }
    // A record that was read stays the only whole copy of the reader's pages until every
    // entry is rebuilt: a restore that throws half-way must not let its partial lists over it.
    _restored = true;
    if (_savedTextIDs.empty())
        savedSection.CreateInfoPage();
}
