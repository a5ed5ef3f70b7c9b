#include "platform/ui/Image.h"

#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Log.h"
#include "platform/storage/ContentFile.h"

#include <stdexcept>
#include <string>

namespace engine {

float Image::FillAmount() const { return Clamp01(_fillAmount); }

void Image::SetFillAmount(float amount) { SceneChanges::Write(_fillAmount, Clamp01(amount)); }

void Image::Describe(ClassTable<Image>& table) {
    table.Inherit<Graphic>()
        .Field("picture", &Image::_picture)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("mask", &Image::_mask);
}

void RegisterPictureLoader(AssetLibrary& assets) {
    // A picture that does not read is left out, once, and the scene goes on without it:
    // the slot that names it stays empty, as an absent picture does.
    // The header is read from the file the library opened to find it.
    assets.SetFileLoader<Picture>(
        [](const std::filesystem::path& file, ContentFile& opened) -> std::shared_ptr<Picture> {
            try {
                return std::make_shared<Picture>(file, opened);
            } catch (const std::runtime_error& error) {
                LogError(std::string(error.what()) + "; the picture is left out");
                return nullptr;
            }
        });
}

} // namespace engine
