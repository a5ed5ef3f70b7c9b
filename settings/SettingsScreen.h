#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "settings/AboutSources.h"
#include "settings/SettingsTexts.h"

#include <optional>
#include <vector>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The settings screen's words and its About part: every heading and caption in the reader's
// language (its own table, content/settings/Texts.json), the preview line in the transcription
// of the current language, and the About items made once, when the screen is first shown, from
// the sources' facts. The choices themselves are their controls' (LanguageMark, SettingChoice).
class SettingsScreen : public engine::Component {
public:
    // The page whose transcription the preview line shows (Taha 20:114, "my Lord, increase me
    // in knowledge"): short enough for one line at the largest size.
    static constexpr int PreviewPage { 13 };
    static constexpr int AboutItemCount { 7 };

    int AboutCount() const { return static_cast<int>(_aboutItems.size()); }
    int ShownLanguage() const { return _shownLanguage; }

    static void Describe(engine::ClassTable<SettingsScreen>& table);

protected:
    void OnCreate() override;
    void OnEnable() override { ShowLanguage(); }
    void OnFrame() override { ShowLanguage(); }

private:
    struct AboutItem {
        engine::Ref<engine::TextLabel> title;
        engine::Ref<engine::TextLabel> body;
    };
    struct Caption {
        SettingsTexts::Key key;
        engine::Ref<engine::TextLabel>* label;
    };

    void ShowLanguage();
    std::vector<Caption> Captions();

    engine::Ref<engine::TextLabel> _title;
    engine::Ref<engine::TextLabel> _languageHeading;
    engine::Ref<engine::TextLabel> _textSizeHeading;
    engine::Ref<engine::TextLabel> _previewCaption;
    engine::Ref<engine::TextLabel> _previewLine;
    engine::Ref<engine::TextLabel> _themeHeading;
    engine::Ref<engine::TextLabel> _lightLabel;
    engine::Ref<engine::TextLabel> _darkLabel;
    engine::Ref<engine::TextLabel> _recitationHeading;
    engine::Ref<engine::TextLabel> _speedLabel;
    engine::Ref<engine::TextLabel> _repeatLabel;
    engine::Ref<engine::TextLabel> _aboutHeading;
    engine::Ref<engine::TextLabel> _version;
    engine::Ref<engine::Node> _about;
    engine::TemplateRef _aboutItemPrefab;

    std::optional<SettingsTexts> _texts;
    std::optional<AboutSources> _sources;
    std::vector<AboutItem> _aboutItems;
    int _shownLanguage { -1 };
};
