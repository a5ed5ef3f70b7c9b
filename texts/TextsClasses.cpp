/*
 * Binds the translator, text element and language mark classes to the names used in scene JSON.
 */
#include "texts/TextsClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "texts/LanguageMark.h"
#include "texts/TranslatedText.h"

void RegisterTextsClasses(engine::ClassRegistry& registry) {
    registry.Add<Translator>("Translator");
    registry.Add<TranslatedText>("TranslatedText");
    registry.Add<LanguageMark>("LanguageMark");
}
