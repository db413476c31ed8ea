/*
 * Builds the widgets of the settings screen and ties them to the components that act on them.
 * MakeScreen supplies the screen and its body, the sound and sensitivity rows go in first, and the
 * control settings start further down. Events reach the game code through persistent listeners,
 * while the manager also receives direct pointers to the widgets.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LookSensitivity.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {
constexpr float kGameRowsTop = -24;
constexpr float kControlRowsTop = -166;
}  // namespace

// Body: "GameHeader" with "Sound" (button with its speaker "Icon"), "Sensitivity" slider row, then
// the control settings (SettingsPanel.h) from kControlRowsTop, the bindings beside them.
GameObject& BuildSettingsScreen(World& world, GameObject& root, game::UIManager& manager) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Settings, "SETTINGS");
    GameObject& body = *parts.body;

    MakeText(world, "GameHeader", body, {{0.5f, 1}, {-250, kGameRowsTop}, {460, 34}}, "GAME", 22,
             TextAnchor::MiddleLeft, palette::MutedText);
    // The 8 is half the height difference between this button (50) and the header (34). Hung from
    // their top edges, both then have their middle 41 below the top of the body.
    engine::Button& sound = MakeWideIconButton(world, "Sound", body, {{0.5f, 1}, {-130, kGameRowsTop + 8}, {220, 50}},
                                               "Sound", IconSprite(world, engine::SpriteIcon::Speaker), palette::Choice,
                                               22);
    // The method and component are given as strings, so renaming either in the game code still
    // compiles but leaves this click without its handler.
    sound.onClick.AddPersistentListener({&root, "soundsBtnOnClick", "UIManager", {}});
    manager.soundsImg = sound.transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    manager.soundOn = engine::Sprite(IconSprite(world, engine::SpriteIcon::Speaker));
    manager.soundOff = engine::Sprite(IconSprite(world, engine::SpriteIcon::SpeakerMuted));

    SliderRow sensitivity = MakeSliderRow(world, body, root, "Sensitivity", kGameRowsTop - 56, "Look sensitivity",
                                          game::LookSensitivity::kMin, game::LookSensitivity::kMax, false);
    sensitivity.slider->onValueChanged.AddPersistentListener({&root, "OnSensitivityValueChanged", "UIManager", {}});
    manager.sensitivitySlider = sensitivity.slider;
    manager.sensitivityText = sensitivity.value;

    AddControlSettings(world, body, *parts.screen, kControlRowsTop, kGameRowsTop);
    auto* screen = parts.screen->GetComponent<game::UIScreen>();
    // Open and Close are a pair on the same panel component: showing the screen calls one and
    // hiding it calls the other.
    screen->OnShow.AddPersistentListener({parts.screen, "Open", "ControlSettingsPanel", {}});
    screen->OnHide.AddPersistentListener({parts.screen, "Close", "ControlSettingsPanel", {}});
    return body;
}

}  // namespace content::menu
