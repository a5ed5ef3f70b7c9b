#include "book/MainController.h"
#include "book/Section.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"

#include <algorithm>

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
    saves.SetAmountOfSavedPages(static_cast<int>(_savedPageIDs.size()));
    saves.SetSectionsID(_savedSectionIDs);
    saves.SetPageID(_savedPageIDs);
    saves.SetTextID(_savedTextIDs);
    saves.SetLanguageID(_savedLanguageIDs);
    if (engine::PreferencesStore* store = GetScene().Preferences())
        store->WriteString(SaveKey, saves.ToJson());
}

// Both directions write: the flag says which it is, and neither may lose the lists.
void MainController::OnAppPause(bool paused) {
    (void)paused;
    SaveData();
}

void MainController::OnAppQuit() { SaveData(); }
