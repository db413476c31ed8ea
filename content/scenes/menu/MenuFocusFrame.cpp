/*
 * Creates the hidden focus frame and the MenuFocus component on the canvas root that holds it.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/menu/MenuFocus.h"

namespace content::menu {

void BuildMenuFocus(engine::World& world, engine::GameObject& root) {
    engine::SpriteDef ring;
    ring.name = "menu/focus";
    ring.shape = engine::SpriteShape::RoundedRect;
    ring.cornerRadius = 0.3f;
    // A clear middle keeps the focused control visible, and the white border takes its gold from
    // the image's tint below.
    ring.color = engine::Color::clear();
    ring.borderWidth = 0.12f;
    ring.borderColor = engine::Color::white();
    ring.size = {96, 64};
    engine::Image& frame = MakeImage(world, "FocusFrame", root, {{0.5f, 0.5f}, {}, {100, 60}},
                                     engine::Color(1, 0.82f, 0.3f, 1), EnsureSprite(world, std::move(ring)).c_str());
    // The frame lies over controls, so it must not take their clicks.
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    root.AddComponent<game::MenuFocus>([&](game::MenuFocus& f) { f.frame = &frame.gameObject(); });
}

}  // namespace content::menu
