/*
 * Checks at each frame which section is active under the parent and rewrites the strip only if
 * that section or the language differs from what was last written. The two remembered values,
 * _shownLanguage and _shownSection, are that check's whole state, so a label changed from
 * elsewhere stays changed until one of them differs.
 */
#include "find/SectionTitle.h"

#include "book/MainController.h"
#include "book/Section.h"
#include "find/BookFinder.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <algorithm>
#include <string>

namespace {

// The catalogue table the titles are read from, with the section's ID as the column.
constexpr int ButtonTable { 0 };
constexpr int SavedTexts { -1 };

// The catalogue breaks some titles for the menu's width; the strip has a width of its own.
std::string OneLine(std::string text) {
    // Breaks become spaces before runs of spaces are joined, so a break beside a space leaves one:
    // "a \nb" turns into "a  b" and then "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
    return text;
}

// Gives the first active child that has a Section, in child order, or null when there is none.
Section* ShownSection(engine::Node& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Node& child = parent.Child(i);
        if (auto* section = child.GetComponent<Section>(); section && child.ActiveSelf())
            return section;
    }
    return nullptr;
}

} // namespace

void SectionTitle::Show() {
    engine::Node* parent = _sectionsParent.Get();
    Section* section = parent ? ShownSection(*parent) : nullptr;
    if (!section)
        return;
    int language = static_cast<int>(Translator::Language(GetScene()));
    auto* controller = GetScene().FindOne<MainController>();
    // Without a controller no section counts as the saved one, and the section's own ID is used.
    bool saved = controller && section == controller->SavedTextsSection();
    int shown = saved ? SavedTexts : section->ID();
    if ((language == _shownLanguage && shown == _shownSection) || language < 0 || language > 2)
        return;
    _shownLanguage = language;
    _shownSection = shown;
    if (engine::Node* badge = _badge.Get())
        badge->SetActive(!saved);
    // ID 0 reads "1". The saved-texts section, at -1, writes "0" here while the badge is switched
    // off.
    if (auto* number = _number.Get())
        number->SetText(std::to_string(shown + 1));
    if (auto* title = _title.Get()) {
        title->SetText(saved ? BookFinder::For(GetScene()).Texts().Get(FindTexts::Key::SavedTile, language)
                             : OneLine(Translator::Texts(GetScene()).At(ButtonTable, language, shown)));
    }
}

void SectionTitle::Describe(engine::ClassTable<SectionTitle>& table) {
    table.Field("sectionsParent", &SectionTitle::_sectionsParent)
        .Field("title", &SectionTitle::_title)
        .Field("number", &SectionTitle::_number)
        .Field("badge", &SectionTitle::_badge);
}
