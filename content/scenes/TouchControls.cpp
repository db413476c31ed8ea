/*
 * Lays the touch controls over a level's canvas: a look area, a stick and a table of round
 * buttons, all drawn with one circle sprite. The sprite must be registered before the discs that
 * name it. The settings are read from the world's store once, while the controls are being built.
 * The finished group is switched off and handed to a TouchOverlay on the parent, which governs its
 * visibility.
 */
#include "content/scenes/TouchControls.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/TouchOverlay.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ControlSettings.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::World;

namespace {

constexpr const char* kCircle = "touch/circle";
constexpr Color kStickBase{0.85f, 0.88f, 0.95f, 0.3f};
constexpr Color kKnob{0.95f, 0.96f, 1.0f, 0.6f};
constexpr Color kButton{0.1f, 0.11f, 0.14f, 0.45f};
constexpr Color kFire{0.86f, 0.24f, 0.18f, 0.55f};
constexpr Color kPressed{1, 1, 1, 0.7f};

// The sprite library belongs to the world's UI system and may outlive one set of controls, so a
// second call finds the circle and returns.
void RegisterTouchSprites(World& world) {
    engine::SpriteLibrary& library = world.system<engine::UISystem>().sprites();
    if (library.Contains(kCircle)) return;
    engine::SpriteDef circle;
    circle.name = kCircle;
    circle.shape = engine::SpriteShape::Circle;
    circle.borderWidth = 0.06f;
    circle.borderColor = Color(1, 1, 1, 0.9f);
    circle.size = {128, 128};
    (void)library.Add(std::move(circle));
}

/// A disc of `diameter` centred `centre` away from `anchor` of the parent (the builders put the
/// pivot on the anchor, so the offset is moved from the centre to that point of the disc).
engine::Image& Disc(World& world, std::string name, GameObject& parent, Vector2 anchor, Vector2 centre, float diameter,
                    Color color) {
    // For FIRE, anchored at (1, 0) with diameter 160, this is (80, -80). The centre (-150, 200)
    // then becomes (-70, 120), the place of the disc's bottom-right corner.
    const Vector2 pivotFromCentre = (anchor - Vector2(0.5f, 0.5f)) * diameter;
    return MakeImage(world, std::move(name), parent, {anchor, centre + pivotFromCentre, {diameter, diameter}}, color,
                     kCircle);
}

// One row of the button table. The defaults at the end let an ordinary row stop after its size.
struct ButtonDef {
    const char* name;
    const char* label;
    Vector2 anchor;
    Vector2 centre;
    float size;
    Color color = kButton;
    KeyCode key = KeyCode::None;
};

void AddButton(World& world, GameObject& parent, const ButtonDef& def) {
    engine::Image& disc = Disc(world, def.name, parent, def.anchor, def.centre, def.size, def.color);
    // The font grows with the disc: size 160 gives 32 + 6 = 38, size 80 gives 16 + 6 = 22.
    MakeText(world, "Label", disc.gameObject(), {{0.5f, 0.5f}, {}, {def.size, def.size * 0.5f}}, def.label,
             static_cast<int>(def.size * 0.2f) + 6);
    disc.gameObject().AddComponent<engine::TouchButton>([&](engine::TouchButton& b) {
        // A button acts either by name or by key. With a key set, as for SwitchWeapon, the name
        // only labels the object and isn't passed on as a button.
        if (def.key == KeyCode::None) b.button = def.name;
        b.key = def.key;
        b.pressedColor = kPressed;
    });
}

}  // namespace

void AddTouchControls(World& world, GameObject& parent) {
    RegisterMenuSprites(world);
    RegisterTouchSprites(world);
    const game::ControlSettings settings = game::ControlSettings::Load(world.store());

    GameObject& controls = MakeFullScreen(world, "TouchControls", parent);
    controls.transform().SetAsFirstSibling();

    GameObject& look = MakeFullScreen(world, "LookArea", controls);
    // Moving the left anchor to the middle leaves the right half, so the stick's side of the
    // screen doesn't turn the view.
    look.GetComponent<engine::RectTransform>()->anchorMin = {0.5f, 0};
    // Draws nothing, but gives the area a surface for touches to land on. The area is created
    // before the stick and buttons, so they lie above it and get their touches first.
    look.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0, 0, 0, 0); });
    look.AddComponent<engine::TouchLookArea>([&](engine::TouchLookArea& l) { l.invertY = settings.invertY; });

    engine::Image& stick = Disc(world, "Stick", controls, {0, 0}, {200, 220}, 220, kStickBase);
    engine::Image& knob = Disc(world, "Knob", stick.gameObject(), {0.5f, 0.5f}, {}, 96, kKnob);
    // The knob lies on top of the stick's base; touches must go through it to the base, which
    // carries the TouchStick.
    knob.raycastTarget = false;
    stick.gameObject().AddComponent<engine::TouchStick>([&](engine::TouchStick& s) {
        s.radius = 70;
        s.knob = knob.GetComponent<engine::RectTransform>();
    });

    // Centres from the bottom-right corner (the left-hand run button from the bottom-left).
    const Vector2 right{1, 0}, left{0, 0};
    const ButtonDef buttons[] = {
        {"Fire1", "FIRE", right, {-150, 200}, 160, kFire},
        {"Aim", "AIM", right, {-310, 130}, 100},
        {"Reload", "R", right, {-310, 250}, 90},
        {"ThrowGrenade", "GREN", right, {-300, 370}, 90},
        {"Crouch", "CROUCH", right, {-180, 350}, 90},
        {"Jump", "JUMP", right, {-70, 330}, 90},
        {"Melee", "MELEE", right, {-70, 440}, 80},
        {"SwitchWeapon", "SWAP", right, {-180, 460}, 80, kButton, KeyCode::LeftBracket},
        {"Fire2", "RUN", left, {200, 400}, 90},
    };
    for (const ButtonDef& def : buttons) AddButton(world, controls, def);

    // Only the group is switched off. The overlay sits on the parent, so it stays active and can
    // bring the controls back.
    controls.SetActive(false);
    parent.AddComponent<engine::TouchOverlay>([&](engine::TouchOverlay& o) {
        o.controls = &controls;
        o.alwaysShown = settings.touchControlsAlways;
    });
}

}  // namespace content
