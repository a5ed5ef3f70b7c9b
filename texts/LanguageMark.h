#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "texts/Translator.h"

namespace engine {
class Image;
class TextLabel;
} // namespace engine

// Shows on a language control whether its language is the current one: the control's image
// and label take the "current" colours while it is, the "other" colours otherwise. Checked
// every frame, since the language changes through the translator's static state.
class LanguageMark : public engine::Component {
public:
    static void Describe(engine::ClassTable<LanguageMark>& table);

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();

    Translator::Languages _language { Translator::Languages::Ingush };
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::TextLabel> _label;
    engine::Color _currentBackground {};
    engine::Color _otherBackground {};
    engine::Color _currentText {};
    engine::Color _otherText {};
};
