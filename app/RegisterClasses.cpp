#include "app/RegisterClasses.h"

#include "book/Block.h"
#include "book/HideButton.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "demo/ArrangeOnStart.h"
#include "demo/EnlargeCentredElement.h"
#include "demo/JumpToRandomElement.h"
#include "demo/ShrinkLeftElement.h"
#include "find/ContentsScreen.h"
#include "find/NextSectionControl.h"
#include "find/SearchScreen.h"
#include "platform/layout/VerticalStack.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"
#include "recitation/WordTap.h"
#include "scrolling/MyScrollRect.h"
#include "texts/LanguageMark.h"
#include "texts/TranslatedText.h"

void RegisterClasses() {
    auto& registry = engine::ClassRegistry::Instance();
    registry.Add<engine::Graphic>("Graphic");
    registry.Add<engine::Mask>("Mask");
    registry.Add<engine::Image>("Image");
    registry.Add<engine::TextLabel>("TextLabel");
    registry.Add<engine::VerticalStack>("VerticalStack");
    engine::RegisterControlClasses();
    registry.Add<Translator>("Translator");
    registry.Add<TranslatedText>("TranslatedText");
    registry.Add<LanguageMark>("LanguageMark");
    registry.Add<AudioConrol>("AudioConrol");
    registry.Add<ArabicTextController>("ArabicTextController");
    registry.Add<ArabicTextBlock>("ArabicTextBlock");
    registry.Add<WordTap>("WordTap");
    registry.Add<Page>("Page");
    registry.Add<Block>("Block");
    registry.Add<HideButton>("HideButton");
    registry.Add<Section>("Section");
    registry.Add<MainController>("MainController");
    registry.Add<MyScrollRect>("MyScrollRect");
    registry.Add<ContentsScreen>("ContentsScreen");
    registry.Add<SearchScreen>("SearchScreen");
    registry.Add<NextSectionControl>("NextSectionControl");
    registry.Add<ArrangeOnStart>("ArrangeOnStart");
    registry.Add<EnlargeCentredElement>("EnlargeCentredElement");
    registry.Add<ShrinkLeftElement>("ShrinkLeftElement");
    registry.Add<JumpToRandomElement>("JumpToRandomElement");
}

void RegisterAssetLoaders(engine::AssetLibrary& assets) {
    engine::RegisterPictureLoader(assets);
    assets.SetLoader<engine::AudioClip>(
        [](const std::filesystem::path& file) { return std::make_shared<engine::AudioClip>(file); });
}
