#pragma once

#include "platform/media/Picture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace engine {

class AssetLibrary;

// A picture drawn in its node's rectangle, tinted by the colour (alpha included). Without
// a picture the rectangle is filled with the colour. The fill amount draws only the left
// share of the picture (0 nothing, 1 all), as a line that fills in from the left.
class Image : public Graphic {
public:
    const std::shared_ptr<engine::Picture>& Picture() const { return _picture; }
    void SetPicture(std::shared_ptr<engine::Picture> picture) {
        if (picture == _picture)
            return;
        _picture = std::move(picture);
        SceneChanges::Note();
    }
    // Always within [0, 1], whatever the scene description said.
    float FillAmount() const;
    void SetFillAmount(float amount);
    // Draws the picture as large as fits the rectangle with its aspect ratio kept, centred.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { SceneChanges::Write(_preserveAspect, preserve); }
    // The picture is a coverage mask: drawn in the colour (which then follows the theme)
    // wherever it covers, its own colours unused: for the Arabic and the one-ink icons.
    bool Mask() const { return _mask; }
    void SetMask(bool mask) { SceneChanges::Write(_mask, mask); }
    // Pixel size of the picture's texture; (0, 0) without a picture.
    int TextureWidth() const { return _picture ? _picture->Width() : 0; }
    int TextureHeight() const { return _picture ? _picture->Height() : 0; }

    static void Describe(ClassTable<Image>& table);

private:
    std::shared_ptr<engine::Picture> _picture;
    float _fillAmount { 1 };
    bool _preserveAspect { false };
    bool _mask { false };
};

// Lets scene descriptions name pictures by content path ("pictures/title.png"): reads
// each PNG's header once, when the description is loaded.
void RegisterPictureLoader(AssetLibrary& assets);

} // namespace engine
