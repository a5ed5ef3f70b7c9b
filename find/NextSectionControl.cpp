/*
 * Decides where the control at the end of a section leads, and labels it accordingly. Refresh runs
 * on each frame but does its work again only when the language or the section's page count has
 * changed; enabling the component forces a new pass. It stores the result in _target, which Open
 * later follows on a click.
 */
#include "find/NextSectionControl.h"

#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "find/BookFinder.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <algorithm>

namespace {

constexpr int ButtonTable { 0 };
// Both markers are negative so that they cannot collide with a section number, which starts at 0.
constexpr int Contents { -1 };
constexpr int Hidden { -2 };

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

Section* NextSectionControl::OwnSection() const {
    if (Section* known = _ownSection.Get())
        return known;
    // Climbs from the parent to the nearest Section and remembers it. A failed search is not
    // remembered, so it is repeated on the next call.
    for (engine::Node* node = Owner().Parent(); node; node = node->Parent()) {
        if (auto* section = node->GetComponent<Section>()) {
            _ownSection = section;
            return section;
        }
    }
    return nullptr;
}

void NextSectionControl::Refresh() {
    Section* section = OwnSection();
    std::size_t pageCount = section ? section->Pages().size() : 0;
    int language = static_cast<int>(Translator::Language(GetScene()));
    // The page count matters as well as the language: when pages are added, a page that was the
    // last one no longer is, and its control has to go.
    if (language == _shownLanguage && pageCount == _shownPageCount)
        return;
    _shownLanguage = language;
    _shownPageCount = pageCount;

    _target = Hidden;
    MainController& controller = MainController::TheOne(GetScene());
    auto* page = GetComponent<Page>();
    bool saved = section && section == controller.SavedTextsSection();
    if (section && page && !saved && pageCount > 0 && section->Pages().back().Get() == page) {
        int next = section->ID() + 1;
        // Section 3 leads to 4; if SectionCount is 9, section 8 gives 9, which is out of range and
        // becomes Contents.
        _target = next < MainController::SectionCount ? next : Contents;
    }
    if (engine::Node* control = _control.Get())
        control->SetActive(_target != Hidden);
    if (_target == Hidden || language < 0 || language > 2)
        return;
    const FindTexts& texts = BookFinder::For(GetScene()).Texts();
    if (auto* kicker = _kicker.Get()) {
        // The line above the title announces a next section, so it is switched off when the way
        // leads to the contents.
        kicker->Owner().SetActive(_target != Contents);
        kicker->SetText(texts.Get(FindTexts::Key::NextSection, language));
    }
    if (auto* title = _title.Get()) {
        title->SetText(_target == Contents
                           ? texts.Get(FindTexts::Key::ToContents, language)
                           : OneLine(Translator::Texts(GetScene()).At(ButtonTable, language, _target)));
    }
}

void NextSectionControl::Open() {
    MainController& controller = MainController::TheOne(GetScene());
    // While the target is Hidden neither branch applies and the call does nothing.
    if (_target == Contents)
        controller.OpenContents();
    else if (_target >= 0)
        controller.OpenSection(_target);
}

void NextSectionControl::Describe(engine::ClassTable<NextSectionControl>& table) {
    table.Field("control", &NextSectionControl::_control)
        .Field("kicker", &NextSectionControl::_kicker)
        .Field("title", &NextSectionControl::_title)
        .Operation("Open", &NextSectionControl::Open);
}
