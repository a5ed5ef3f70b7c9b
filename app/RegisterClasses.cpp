#include "app/RegisterClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "texts/TranslatedText.h"

void RegisterClasses() {
    auto& registry = engine::ClassRegistry::Instance();
    registry.Add<engine::Graphic>("Graphic");
    registry.Add<engine::Mask>("Mask");
    registry.Add<engine::TextLabel>("TextLabel");
    registry.Add<Translator>("Translator");
    registry.Add<TranslatedText>("TranslatedText");
}
