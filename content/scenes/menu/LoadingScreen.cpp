/*
 * Builds the loading overlay straight under the root, without the MakeScreen frame the other menu
 * screens use, and so adds the UIScreen component itself. The loading component gets the slider,
 * and the manager gets that component, which is why a manager has to be passed in.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menu/UILoading.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::GameObject;
using engine::World;

// Loading         full screen, UIScreen (Loading), UILoading, dark Image over everything
//   Label         Text "Loading..."
//   Progress      Slider: UILoading.slider_Loading
GameObject& BuildLoadingScreen(World& world, GameObject& root, game::UIManager& manager) {
    GameObject& overlay = MakeFullScreen(world, "Loading", root);
    // At 0.94 alpha about 6 percent of the menu behind still shows through.
    overlay.AddComponent<engine::Image>([](engine::Image& i) { i.color = engine::Color(0.02f, 0.02f, 0.03f, 0.94f); });
    overlay.AddComponent<engine::CanvasGroup>();
    MakeText(world, "Label", overlay, {{0.5f, 0.5f}, {0, 40}, {600, 50}}, "Loading...", 34);
    engine::Slider& progress = MakeProgressSlider(world, "Progress", overlay, {{0.5f, 0.5f}, {0, -20}, {560, 20}},
                                                  palette::Accent);
    manager.loadingScrn = &overlay.AddComponent<game::UILoading>(
        [&](game::UILoading& l) { l.slider_Loading = &progress; });
    // The visibility flag starts false, so the overlay is not marked as shown when the menu is
    // first built.
    overlay.AddComponent<game::UIScreen>([](game::UIScreen& s) {
        s.screenID = game::UIScreenType::Loading;
        s.visibility = false;
    });
    return overlay;
}

}  // namespace content::menu
