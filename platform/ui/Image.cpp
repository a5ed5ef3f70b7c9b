#include "platform/ui/Image.h"

#include "platform/scene/AssetLibrary.h"

namespace engine {

float Image::FillAmount() const { return Clamp01(_fillAmount); }

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

void Image::Describe(ClassTable<Image>& table) {
    table.Inherit<Graphic>()
        .Field("picture", &Image::_picture)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("preserveAspect", &Image::_preserveAspect);
}

void RegisterPictureLoader(AssetLibrary& assets) {
    assets.SetLoader<Picture>(
        [](const std::filesystem::path& file) { return std::make_shared<Picture>(file); });
}

} // namespace engine
