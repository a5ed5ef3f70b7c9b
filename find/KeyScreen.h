#pragma once

#include "find/TranscriptionKey.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <vector>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The transcription's key: every mark and letter of the transcription, group by group, with
// what it says, the Arabic letter's name and a word of the book that holds it, the sign lit
// in it; in the current language, whose row of the transcription it quotes. Built once, when
// first shown, from what the content pipeline wrote (find/TranscriptionKey.h).
class KeyScreen : public engine::Component {
public:
    int SignCount() const { return static_cast<int>(_signs.size()); }

    static void Describe(engine::ClassTable<KeyScreen>& table);

protected:
    void OnCreate() override;
    void OnEnable() override { ShowLanguage(); }
    void OnFrame() override { ShowLanguage(); }

private:
    struct GroupLabels {
        const TranscriptionKey::Group* group { nullptr };
        engine::Ref<engine::TextLabel> title;
        engine::Ref<engine::TextLabel> text;
    };
    struct SignLabels {
        const TranscriptionKey::Sign* sign { nullptr };
        engine::Ref<engine::TextLabel> mark;
        engine::Ref<engine::TextLabel> example;
    };

    void ShowLanguage();

    engine::Ref<engine::Node> _content;
    engine::Ref<engine::TextLabel> _title;
    engine::Ref<engine::TextLabel> _intro;
    engine::TemplateRef _groupPrefab;
    engine::TemplateRef _signPrefab;
    TranscriptionKey _key;
    std::vector<GroupLabels> _groups;
    std::vector<SignLabels> _signs;
    int _shownLanguage { -1 };
};
