/*
 * Stretches an image over the track and makes it fill horizontally from zero, returning it so that
 * the caller can drive each stacked layer's fill amount separately.
 */
#include "content/scenes/menu/FillLayer.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace content::menu {

engine::Image& MakeFillLayer(engine::World& world, const char* name, engine::GameObject& track, engine::Color color) {
    engine::Image& fill = MakeFullScreen(world, name, track).AddComponent<engine::Image>();
    fill.color = color;
    fill.sprite = engine::Sprite(sprites::Bar);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.setFillAmount(0);
    fill.raycastTarget = false;
    return fill;
}

}  // namespace content::menu
