#pragma once
// What every menu screen is built on: a full-screen element with its UIScreen (shown only for
// Main), a header with the screen's title and a back button, and a body under the header for
// the screen's own content. A screen that a later feature fills starts with a placard saying
// what it will hold, so reaching it early shows a finished, working screen.
//
//   <Name>        full screen, CanvasGroup, UIScreen (screenID, backButton)
//     Shade       full-screen Image, a veil over the backdrop
//     Header      Title Text, Back Button (ArrowLeft icon) -> UIManager.GoBack
//     Body        the rest of the screen under the header
#include <string>

#include "engine/core/math/Color.h"
#include "game/menu/UIScreenType.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::menu {

/// Header height, canvas units, under the top bar's height where the screen shows the bar.
inline constexpr float kTopBarHeight = 88;
inline constexpr float kHeaderHeight = 64;

struct ScreenParts {
    engine::GameObject* screen = nullptr;
    engine::GameObject* body = nullptr;
};

/// `title` in the header; no back button for Main.
ScreenParts MakeScreen(engine::World& world, engine::GameObject& root, game::UIScreenType type,
                       const std::string& title);

/// A centred card in `body`: an icon, a heading and a line of text.
void MakePlacard(engine::World& world, engine::GameObject& body, const std::string& icon, const std::string& heading,
                 const std::string& text, engine::Color accent);

}  // namespace content::menu
