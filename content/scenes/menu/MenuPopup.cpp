/*
 * Builds one reusable popup and the dimmer behind it, both under the canvas root. The title,
 * description and button captions are left empty, to be filled for each use. The dimmer is created
 * first so that the popup is drawn over it, and the behaviour components are added to the popup
 * after its children and CanvasGroup are in place.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/FadeInOut.h"
#include "game/menu/UIElementAnimationController.h"
#include "game/menu/UIPopup.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

// Dimmer                 full-screen Image, CanvasGroup, FadeInOut
// Popup                  UIPopup, UIElementAnimationController, CanvasGroup
//   Window               Image (panel)
//     Header             Image (accent strip)
//       Title            Text
//     Description        Text
//     Buttons            row: Button1 … Button3, each with its "Label" first
void BuildMenuPopup(World& world, GameObject& root) {
    GameObject& dim = MakeFullScreen(world, "Dimmer", root);
    dim.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0.0f, 0.0f, 0.02f, 0.72f); });
    dim.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) {
        // Starts invisible and lets clicks through; a transparent full-screen image that blocked
        // raycasts would make the menu under it dead to input.
        g.alpha = 0;
        g.blocksRaycasts = false;
    });
    dim.AddComponent<game::FadeInOut>();

    GameObject& popup = MakeElement(world, "Popup", root, {{0.5f, 0.5f}, {}, {700, 380}});
    GameObject& window =
        MakeImage(world, "Window", popup, {{0.5f, 0.5f}, {}, {700, 380}}, palette::Panel, sprites::Panel).gameObject();
    GameObject& header = MakeImage(world, "Header", window, {{0.5f, 1}, {0, -14}, {660, 70}}, palette::Accent,
                                   sprites::Button)
                             .gameObject();
    MakeText(world, "Title", header, {{0.5f, 0.5f}, {}, {620, 60}}, "", 32);
    MakeText(world, "Description", window, {{0.5f, 1}, {0, -110}, {620, 150}}, "", 23, TextAnchor::MiddleCenter,
             palette::Text);
    // Three buttons of 200 with two gaps of 18 take 636 of the 660 units.
    GameObject& row = MakeElement(world, "Buttons", window, {{0.5f, 0}, {0, 30}, {660, 64}});
    row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 18;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    // By button index: the first stands out as the main choice, the other two look alike. Keep as
    // many entries as the loop below has passes.
    const Color colours[] = {palette::Go, palette::Choice, palette::Choice};
    for (int i = 0; i < 3; ++i)
        MakeButton(world, "Button" + std::to_string(i + 1), row, {{0.5f, 0.5f}, {}, {200, 60}}, "", colours[i], 24);

    popup.AddComponent<engine::CanvasGroup>();
    popup.AddComponent<game::UIElementAnimationController>([](game::UIElementAnimationController& a) {
        a.speed = 0.35f;
        a.type = engine::Ease::OutBack;
        // Disabled at the start, so it has to be enabled before it can animate the popup.
        a.setEnabled(false);
    });
    // UIPopup is handed no pointers here, unlike the components of other screens, so keep the
    // object names and nesting listed above as they are.
    popup.AddComponent<game::UIPopup>();
}

}  // namespace content::menu
