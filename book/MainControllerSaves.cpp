#include "book/MainController.h"
#include "book/Page.h"
#include "book/SavedPagesStorage.h"
#include "book/Section.h"
#include "platform/scene/Node.h"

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
    // Written at once as well as on pause and quit: an app killed without either notification
    // keeps every toggle. The store's write is atomic and the record small. A toggle whose
    // write fails goes back, so that the page never shows as saved when the next start
    // would not have it (the storage tells the reader why).
    if (found == _savedTextIDs.end()) {
        AddSavedPage(sectionID, pageID, textID, language, originalPage);
        if (!_restoring && !SaveData())
            RemoveSavedPage(static_cast<std::size_t>(_savedTextIDs.size() - 1));
        return;
    }
    auto k = static_cast<std::size_t>(found - _savedTextIDs.begin());
    int section = _savedSectionIDs.at(k);
    int page = _savedPageIDs.at(k);
    auto savedIn = static_cast<Languages>(_savedLanguageIDs.at(k));
    RemoveSavedPage(k);
    if (_restoring || SaveData())
        return;
    // Back as the last copy: the store still holds it where it was, and the next write
    // that succeeds stores the order shown.
    auto* sectionOfPage = _sections.at(static_cast<std::size_t>(section)).Require().GetComponent<Section>();
    Page* sectionPage =
        sectionOfPage ? sectionOfPage->Pages().at(static_cast<std::size_t>(page)).Get() : nullptr;
    AddSavedPage(section, page, textID, savedIn, sectionPage);
    if (sectionPage)
        sectionPage->OnSavedButton();
}

void MainController::AddSavedPage(int sectionID, int pageID, int textID, Languages language,
                                  Page* originalPage) {
    _savedTextsSection->CreateSavedPage(sectionID, pageID, textID, language, originalPage);
    _savedSectionIDs.push_back(sectionID);
    _savedPageIDs.push_back(pageID);
    _savedTextIDs.push_back(textID);
    _savedLanguageIDs.push_back(static_cast<int>(language));
}

void MainController::RemoveSavedPage(std::size_t k) {
    auto at = static_cast<std::ptrdiff_t>(k);
    _savedTextsSection->DestroySavedPage(_savedTextIDs.at(k));
    _savedSectionIDs.erase(_savedSectionIDs.begin() + at);
    _savedPageIDs.erase(_savedPageIDs.begin() + at);
    _savedTextIDs.erase(_savedTextIDs.begin() + at);
    _savedLanguageIDs.erase(_savedLanguageIDs.begin() + at);
}

bool MainController::SaveData() {
    // Lists that were not rebuilt from the store (the book failed before or during its
    // restore) would write a partial or empty record over the reader's saved pages.
    if (!_restored)
        return false;
    saves.SetAmountOfSavedPages(static_cast<int>(_savedPageIDs.size()));
    saves.SetSectionsID(_savedSectionIDs);
    saves.SetPageID(_savedPageIDs);
    saves.SetTextID(_savedTextIDs);
    saves.SetLanguageID(_savedLanguageIDs);
    SavedPagesStorage* storage = SavedPagesStorage::Of(GetScene());
    return !storage || storage->Write(saves);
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
