/*
 * Remembers the page last read and the language the reader chose, and offers a control that
 * returns to them. OnStart loads both from the preferences without opening anything; each frame
 * then compares them with what is on screen and writes a changed value back. The main controller
 * calls OpenRemembered through the callback set in OnCreate. A _section below 0 means that no
 * place is known, which hides the control and makes opening do nothing.
 */
#include "find/RememberedPlace.h"

#include "book/MainController.h"
#include "find/BookFinder.h"
#include "find/OpenPage.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int ButtonTable { 0 };
// Serves both as an index into the controller's chapters and as the number compared with the open
// chapter's ID.
constexpr std::size_t SectionsChapter { 2 };

bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: "3" passes, while "3x", " 3" and an empty text fail.
    return error == std::errc() && at == end;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

void RememberedPlace::OnCreate() {
    // The callback holds a bare this, so the component must outlive any call the controller makes
    // to it.
    MainController::TheOne(GetScene()).SetContinue([this] { OpenRemembered(); });
}

void RememberedPlace::OpenRemembered() {
    if (_section < 0)
        return;
    auto* translator = GetComponent<Translator>();
    // The language is switched before the page opens, and only if one was restored or chosen and
    // it differs from the current one. The Translator is looked up on this component's own node.
    if (translator && _language >= 0 && _language != static_cast<int>(Translator::Language(GetScene())))
        translator->SwitchLanguage(_language);
    OpenBookPage(GetScene(), _section, _index);
}

void RememberedPlace::OnStart() {
    RestoreLanguage();
    RestorePage();
    // Comes last because it needs the restored page. It also records the starting language in
    // _shownLanguage, so the first frame does not take that language for the reader's choice.
    ShowControl();
}

std::string RememberedPlace::Read(const char* key) const {
    engine::PreferencesStore* store = GetScene().Preferences();
    // No store and no such key both give an empty string, which the restoring methods take as
    // nothing saved.
    if (!store || !store->HasKey(key))
        return {};
    return store->ReadString(key);
}

void RememberedPlace::Write(const char* key, const std::string& value) {
    if (engine::PreferencesStore* store = GetScene().Preferences())
        store->WriteString(key, value);
}

int RememberedPlace::PageCount(int section) const {
    return static_cast<int>(BookFinder::For(GetScene()).References().PagesOf(section).size());
}

void RememberedPlace::RestoreLanguage() {
    std::string text = Read(LanguageKey);
    if (text.empty())
        return;
    int language = 0;
    if (!ParseInt(text, language) || language < 0 || language > 2) {
        engine::LogError(std::string("preferences key \"") + LanguageKey + "\": '" + text.substr(0, 40) +
                         "' is no language (0, 1 or 2); continuing in the language of the moment");
        _language = -1;
        return;
    }
    // Only noted here; the language on screen stays as it is until the reader continues.
    _language = language;
}

void RememberedPlace::RestorePage() {
    std::string text = Read(LastPageKey);
    if (text.empty())
        return;
    std::size_t colon = text.find(':');
    int section = -1;
    int index = -1;
    // "3:12" splits at 1 into section 3 and index 12. "3:12:1" fails, since the rest after the
    // first colon is not a whole number.
    if (colon == std::string::npos || !ParseInt(std::string_view(text).substr(0, colon), section) ||
        !ParseInt(std::string_view(text).substr(colon + 1), index)) {
        engine::LogError(std::string("preferences key \"") + LastPageKey + "\": '" + text.substr(0, 40) +
                         "' is no page (section:index); the start screen offers none");
        return;
    }
    // A page the book no longer has is dropped without a word: the content changed, not the file.
    if (section < 0 || section >= MainController::SectionCount || index < 0 || index >= PageCount(section))
        return;
    // The members are set only after all checks have passed, so a rejected entry leaves _section
    // at -1.
    _section = section;
    _index = index;
}

void RememberedPlace::OnFrame() {
    // Must run before KeepPage: that may call ShowControl, which overwrites _shownLanguage, and a
    // language change in the same frame would then go unnoticed and unsaved.
    KeepLanguage();
    KeepPage();
    if (_shownLanguage != static_cast<int>(Translator::Language(GetScene())))
        ShowControl();
}

void RememberedPlace::KeepLanguage() {
    int language = static_cast<int>(Translator::Language(GetScene()));
    if (language == _shownLanguage || language < 0 || language > 2)
        return;
    // Every start is in Ingush; only a choice the reader makes after it is the reader's.
    if (_shownLanguage >= 0 && language != _language) {
        _language = language;
        Write(LanguageKey, std::to_string(language));
    }
}

void RememberedPlace::KeepPage() {
    MainController& controller = MainController::TheOne(GetScene());
    engine::Node* sections = controller.Chapters().at(SectionsChapter).Get();
    // While another chapter is open, or the sections' node is inactive, the remembered page stays
    // as it was.
    if (controller.ChapterIsOpenNowID() != static_cast<int>(SectionsChapter) || !sections ||
        !sections->ActiveSelf())
        return;
    const auto& all = controller.Sections();
    for (std::size_t section = 0; section < all.size(); ++section) {
        engine::Node* node = all[section].Get();
        if (!node || !node->ActiveSelf())
            continue;
        auto* carousel = node->GetComponent<engine::SnappingCarousel>();
        int index = carousel ? carousel->SelectedIndex() : 0;
        // The questions page is a section of its own beyond the nine; it is not a page read.
        int count = static_cast<int>(section) < MainController::SectionCount
                        ? PageCount(static_cast<int>(section))
                        : 0;
        // A count of 0 rejects any index, so a section past SectionCount never replaces the
        // remembered page.
        if (index < 0 || index >= count)
            return;
        // This runs on every frame, so an unchanged page ends here and the preferences are written
        // only when the reader has moved.
        if (static_cast<int>(section) == _section && index == _index)
            return;
        _section = static_cast<int>(section);
        _index = index;
        Write(LastPageKey, std::to_string(_section) + ":" + std::to_string(_index));
        ShowControl();
        return;
    }
}

void RememberedPlace::ShowControl() {
    engine::Scene& scene = GetScene();
    int language = static_cast<int>(Translator::Language(scene));
    // Recorded before the early return below, so that a language is marked as seen even when there
    // is no place to show.
    _shownLanguage = language;
    bool shown = _section >= 0;
    if (engine::Node* control = _control.Get())
        control->SetActive(shown);
    if (!shown || language < 0 || language > 2)
        return;
    if (engine::TextLabel* label = _label.Get())
        label->SetText(OneLine(Translator::Texts(scene).At(ButtonTable, language, _section)));
    // The index starts at 0 and readers count from 1: index 4 in a section of 12 pages shows as
    // "5/12".
    if (engine::TextLabel* count = _count.Get())
        count->SetText(std::to_string(_index + 1) + "/" + std::to_string(PageCount(_section)));
}

void RememberedPlace::Describe(engine::ClassTable<RememberedPlace>& table) {
    table.Field("control", &RememberedPlace::_control)
        .Field("label", &RememberedPlace::_label)
        .Field("count", &RememberedPlace::_count);
}
