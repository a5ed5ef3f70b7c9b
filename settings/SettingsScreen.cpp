/*
 * Fills the settings screen's labels from two content files and keeps them in the reader's
 * language. OnCreate loads both files and makes the About items; after that OnEnable and OnFrame
 * call ShowLanguage, which sets texts only when the Translator's language differs from
 * _shownLanguage. Unreadable content or a prefab without its labels throws instead of leaving
 * blanks.
 */
#include "settings/SettingsScreen.h"

#include "generated/Version.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ContentFile.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace {

using Key = SettingsTexts::Key;

constexpr int TranscriptionTable { 1 };

// Reads under the asset library's content root, or under a relative "content" folder when the
// scene has no library.
std::string ContentText(engine::Scene& scene, const char* path) {
    std::filesystem::path content = scene.Assets() ? scene.Assets()->ContentRoot() : "content";
    std::filesystem::path file = content / path;
    auto text = engine::ReadContentFile(file);
    if (!text)
        throw SettingsContentError(file.string() + ": cannot be read");
    return *text;
}

// Finds a label inside an instantiated prefab. The exception gives node and path, so a child
// renamed in the prefab can be traced.
engine::TextLabel& LabelAt(engine::Node& node, const char* path) {
    engine::Node* child = node.Find(path);
    auto* label = child ? child->GetComponent<engine::TextLabel>() : nullptr;
    if (!label)
        throw std::runtime_error(node.Path() + "/" + path + ": a TextLabel is needed there");
    return *label;
}

} // namespace

void SettingsScreen::OnCreate() {
    engine::Scene& scene = GetScene();
    // Both tables are parsed before any item is made, so bad content throws with no About items
    // added.
    _texts =
        SettingsTexts::FromJson(ContentText(scene, SettingsTexts::ContentPath), SettingsTexts::ContentPath);
    _sources =
        AboutSources::FromJson(ContentText(scene, AboutSources::ContentPath), AboutSources::ContentPath);
    engine::Node& about = _about.Require();
    for (int i = 0; i < AboutItemCount; ++i) {
        engine::Node& item = scene.Instantiate(*_aboutItemPrefab, about);
        _aboutItems.push_back(AboutItem { &LabelAt(item, "Title"), &LabelAt(item, "Body") });
    }
}

// Pairs the fixed headings with their label members. The pointers go into this object, so the list
// is for use at once, as ShowLanguage does.
std::vector<SettingsScreen::Caption> SettingsScreen::Captions() {
    return {
        { Key::Title, &_title },
        { Key::Language, &_languageHeading },
        { Key::TextSize, &_textSizeHeading },
        { Key::Preview, &_previewCaption },
        { Key::Theme, &_themeHeading },
        { Key::Light, &_lightLabel },
        { Key::Dark, &_darkLabel },
        { Key::Recitation, &_recitationHeading },
        { Key::Speed, &_speedLabel },
        { Key::Repeat, &_repeatLabel },
        { Key::About, &_aboutHeading },
    };
}

void SettingsScreen::ShowLanguage() {
    engine::Scene& scene = GetScene();
    int language = static_cast<int>(Translator::Language(scene));
    // Runs every frame, so an unchanged language leaves at once. A language outside the three, or
    // a call before the tables are loaded, leaves _shownLanguage as it was, so the next frame
    // tries again.
    if (language == _shownLanguage || language < 0 || language > 2 || !_texts || !_sources)
        return;
    _shownLanguage = language;
    for (const Caption& caption : Captions()) {
        if (engine::TextLabel* label = caption.label->Get())
            label->SetText(_texts->Get(caption.key, language));
    }
    // The sentence comes from the content file, so fmt cannot check it at compile time; a
    // malformed placeholder throws fmt::format_error here.
    if (engine::TextLabel* label = _version.Get())
        label->SetText(fmt::format(fmt::runtime(_texts->Get(Key::Version, language)), AppVersion));
    if (engine::TextLabel* label = _previewLine.Get())
        label->SetText(Translator::Texts(scene).At(TranscriptionTable, language, PreviewPage));
    std::vector<AboutSources::Item> items = _sources->Items(*_texts, language);
    // Items and labels are matched by position, and the shorter list ends the loop.
    for (std::size_t i = 0; i < _aboutItems.size() && i < items.size(); ++i) {
        if (engine::TextLabel* title = _aboutItems[i].title.Get())
            title->SetText(items[i].title);
        if (engine::TextLabel* body = _aboutItems[i].body.Get())
            body->SetText(items[i].body);
    }
}

void SettingsScreen::Describe(engine::ClassTable<SettingsScreen>& table) {
    table.Field("title", &SettingsScreen::_title)
        .Field("languageHeading", &SettingsScreen::_languageHeading)
        .Field("textSizeHeading", &SettingsScreen::_textSizeHeading)
        .Field("previewCaption", &SettingsScreen::_previewCaption)
        .Field("previewLine", &SettingsScreen::_previewLine)
        .Field("themeHeading", &SettingsScreen::_themeHeading)
        .Field("lightLabel", &SettingsScreen::_lightLabel)
        .Field("darkLabel", &SettingsScreen::_darkLabel)
        .Field("recitationHeading", &SettingsScreen::_recitationHeading)
        .Field("speedLabel", &SettingsScreen::_speedLabel)
        .Field("repeatLabel", &SettingsScreen::_repeatLabel)
        .Field("aboutHeading", &SettingsScreen::_aboutHeading)
        .Field("version", &SettingsScreen::_version)
        .Field("about", &SettingsScreen::_about)
        .Field("aboutItemPrefab", &SettingsScreen::_aboutItemPrefab);
}
