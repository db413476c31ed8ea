#include "content/scenes/MenuNotice.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
constexpr engine::Color kBanner{0.42f, 0.12f, 0.09f, 0.96f};
}

void SetMenuNotice(engine::World& world, std::optional<std::string> text) {
    world.system<MenuNotice>().text = std::move(text);
}

std::optional<std::string> MenuNoticeText(const engine::World& world) {
    const MenuNotice* notice = world.FindSystem<MenuNotice>();
    return notice ? notice->text : std::nullopt;
}

void AddMenuNotice(engine::World& world, engine::GameObject& canvas) {
    std::optional<std::string> text = MenuNoticeText(world);
    if (!text) return;
    // Along the bottom edge, clear of the title and of the settings button in the top corner.
    engine::Image& banner = MakeImage(world, "MenuNotice", canvas, {{0.5f, 0.0f}, {0, 0}, {1280, 34}}, kBanner);
    // The banner tells; it must not swallow taps meant for the buttons under its edge.
    banner.raycastTarget = false;
    MakeText(world, "Text", banner.gameObject(), {{0.5f, 0.5f}, {}, {1240, 30}}, *text, 15);
}

}  // namespace content
