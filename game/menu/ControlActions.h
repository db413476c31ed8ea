#pragma once
// The desktop controls a player can rebind: what each one drives in the touch-input layer and
// the key it has on a fresh installation. The window's input mapper applies them; the settings
// panel lists them in this order.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace game {

enum class ControlActionKind {
    Button,       // holds the input layer's button named like the action ("Fire1", "Jump" ...)
    MoveForward,  // "Vertical" +1
    MoveBack,     // "Vertical" -1
    MoveLeft,     // "Horizontal" -1
    MoveRight,    // "Horizontal" +1
    GameKey,      // holds `gameKey`, the key code game code reads (the weapon switch reads "[")
};

struct ControlAction {
    /// Stored as "bind_" + id.
    std::string_view id;
    std::string_view label;
    ControlActionKind kind;
    engine::KeyCode defaultKey;
    engine::KeyCode gameKey = engine::KeyCode::None;
};

inline constexpr std::array<ControlAction, 14> kControlActions{{
    {"Forward", "Move forward", ControlActionKind::MoveForward, engine::KeyCode::W},
    {"Back", "Move back", ControlActionKind::MoveBack, engine::KeyCode::S},
    {"Left", "Strafe left", ControlActionKind::MoveLeft, engine::KeyCode::A},
    {"Right", "Strafe right", ControlActionKind::MoveRight, engine::KeyCode::D},
    {"Fire1", "Fire", ControlActionKind::Button, engine::KeyCode::Mouse0},
    {"Aim", "Aim", ControlActionKind::Button, engine::KeyCode::Mouse1},
    {"Reload", "Reload", ControlActionKind::Button, engine::KeyCode::R},
    {"ThrowGrenade", "Throw grenade", ControlActionKind::Button, engine::KeyCode::G},
    {"Melee", "Melee", ControlActionKind::Button, engine::KeyCode::V},
    {"Crouch", "Crouch", ControlActionKind::Button, engine::KeyCode::C},
    {"Jump", "Jump", ControlActionKind::Button, engine::KeyCode::Space},
    {"Fire2", "Run", ControlActionKind::Button, engine::KeyCode::LeftShift},
    {"SwitchWeapon", "Switch weapon", ControlActionKind::GameKey, engine::KeyCode::LeftBracket,
     engine::KeyCode::LeftBracket},
    {"GrenadeBarrel", "Grenade barrel", ControlActionKind::GameKey, engine::KeyCode::K, engine::KeyCode::K},
}};

/// One key per action, indexed as kControlActions.
using ControlKeys = std::array<engine::KeyCode, kControlActions.size()>;
ControlKeys DefaultControlKeys();

/// The index of the action named `id`, if there is one.
std::optional<std::size_t> ControlActionIndex(std::string_view id);

/// The keys and mouse buttons a control can be bound to: letters, digits, brackets, space,
/// return, tab, backspace, arrows, shifts, controls, alt and the three mouse buttons. Escape
/// (pause and cursor) and the function keys (F11 is fullscreen) keep their own jobs.
std::span<const engine::KeyCode> BindableKeys();
bool IsBindableKey(engine::KeyCode key);

/// How a key reads in the settings panel: "W", "SPACE", "LEFT SHIFT", "MOUSE 0", "[".
std::string KeyLabel(engine::KeyCode key);

}  // namespace game
