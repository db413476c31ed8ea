#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildDailyBonusScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::DailyBonus, "DAILY BONUS");
    MakePlacard(world, *parts.body, GlyphSprite(world, "7"), "Seven days of rewards",
                "Come back every day: each day of the week pays more.", palette::Bonus);
    return *parts.body;
}

}  // namespace content::menu
