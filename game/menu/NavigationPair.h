#pragma once
// A button on a screen and the screen it opens (authored with the screen).
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/menu/UIScreenType.h"

namespace game {

struct NavigationPair {
    engine::Handle<engine::Button> button;
    UIScreenType screen = UIScreenType::Main;
};

}  // namespace game
