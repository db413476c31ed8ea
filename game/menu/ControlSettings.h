#pragma once
// The player's control and view settings, kept in the key store under these keys:
//
//   "bind_<action id>"  string  the action's key as KeyCodeName spells it ("w", "space",
//                               "left shift", "mouse 0", "["); actions in ControlActions.h
//   "invertY"           int     1: moving the mouse or stick down looks up
//   "fov"               float   the main camera's normal vertical field of view, degrees
//   "mouseSensitivity"  float   factor on the mouse's look speed
//   "renderScale"       float   fraction of the window's resolution the 3D view is drawn at;
//                               absent: the window front end chooses
//   "touchControls"     int     1: the on-screen controls always show; 0: once the screen is
//                               touched
//
// The game's own "Sensitivity" (the pause panel's slider) is separate and multiplies this one.
#include <optional>
#include <string>
#include <vector>

#include "game/menu/ControlActions.h"

namespace engine {
class KeyStore;
}

namespace game {

struct ControlSettings {
    static constexpr float kDefaultFieldOfView = 65, kMinFieldOfView = 50, kMaxFieldOfView = 90;
    static constexpr float kMinMouseSensitivity = 0.2f, kMaxMouseSensitivity = 3;
    static constexpr float kMinRenderScale = 0.25f, kMaxRenderScale = 1;

    ControlKeys keys = DefaultControlKeys();
    bool invertY = false;
    float fieldOfView = kDefaultFieldOfView;
    float mouseSensitivity = 1;
    /// None: the front end's automatic choice.
    std::optional<float> renderScale;
    bool touchControlsAlways = false;

    /// The stored settings; a missing key reads as its default. A stored value that is out of
    /// range, of the wrong type or not a bindable key name also reads as the default, and
    /// `outProblems` (when given) gets one line naming the key and what is wrong with it.
    static ControlSettings Load(const engine::KeyStore& store, std::vector<std::string>* outProblems = nullptr);
    /// Writes every key (renderScale only when chosen; otherwise it is deleted).
    void Save(engine::KeyStore& store) const;
    /// Deletes every key, so the defaults apply.
    static void Forget(engine::KeyStore& store);

    engine::KeyCode keyOf(std::string_view actionId) const;
    /// Binds the action (an index of kControlActions) to `key`. An action that had `key` takes
    /// this action's previous key, so no key drives two actions. False, changing nothing, for
    /// an index out of range or a key that cannot be bound.
    bool Rebind(std::size_t action, engine::KeyCode key);

    bool operator==(const ControlSettings&) const = default;
};

}  // namespace game
