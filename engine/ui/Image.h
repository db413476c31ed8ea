#pragma once
// A sprite drawn over the element's rect, tinted by `color`. A filled image shows only the
// part `fillAmount` of it, growing from `fillOrigin`:
//   Horizontal  origin 0 left, 1 right        Vertical  origin 0 bottom, 1 top
//   Radial360   origin 0 bottom, 1 right, 2 top, 3 left; sweeping clockwise or not
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    ZED_COMPONENT(Image)
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Fit the sprite's aspect ratio inside the rect instead of stretching it.
    bool preserveAspect = false;
    /// The other sprites a script may give it while it plays: the renderer rasterises them
    /// ahead, under a loading cover, so the first swap to one does not stall a frame.
    std::vector<Sprite> mayShow;

    /// Within 0 … 1 however the field was written.
    float fillAmount() const;
    void setFillAmount(float amount) { fillAmount_ = amount; }

    /// Whether the point `uv` of the rect (0 … 1 from its bottom-left corner) is drawn:
    /// always for simple images, inside the filled part for filled ones.
    bool Covers(Vector2 uv) const;
    /// Sizes the element to the sprite's native size; false when the sprite is unknown.
    bool SetNativeSize();

    void Fields(FieldVisitor& v) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
