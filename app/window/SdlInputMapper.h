#pragma once
// Turns SDL's desktop events into the touch-input layer's axes, buttons, keys and touches.
// Pure: it reads the events it is handed and writes an Input, nothing else, so tests feed it
// synthetic SDL_Event structs.
//
//   keyboard   the bindings' keys (game/menu/ControlActions.h; by default W S A D move, R
//   and mouse  "Reload", G "ThrowGrenade", V "Melee", C "Crouch", Space "Jump", left Shift
//   buttons    "Fire2", [ switch weapon, K grenade barrel, left button "Fire1", right "Aim");
//              a mouse press while the cursor is not locked reaches only the UI;
//              the arrows also move and right Shift also runs, whatever the bindings say.
//              Every key and mouse button also sets its own KeyCode (Escape, Mouse0 ...),
//              except the key codes game code reads for a rebindable action ([ and K), which
//              are set only by the keys bound to those actions.
//   mouse      motion -> "Mouse X" / "Mouse Y" (per frame, y up unless inverted); wheel ->
//              "Mouse ScrollWheel" (notches this frame); the pointer position. Clicks are not
//              touches: the UI reads Mouse0 and the pointer itself, and a touch as well would
//              press its buttons twice.
//   touch      fingers -> touches in pixels (origin bottom left, y up)
//   controller left stick "Horizontal" / "Vertical"; right stick -> "Mouse X" / "Mouse Y";
//              right trigger axis "Fire1", left trigger axis "Aim"; A "Jump", B "Crouch",
//              X "Reload", Y key [ (switch weapon), left shoulder "ThrowGrenade", right
//              shoulder "Melee", left stick press "Fire2", d-pad up key K, start key Escape
//
// The look axes are written only when there is look to report or a report to clear, so look
// that another writer gives between frames (the on-screen look area) is not overwritten by 0.
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "game/menu/ControlActions.h"

union SDL_Event;

namespace app {

struct InputBindings {
    /// Look axis units per pixel of mouse motion.
    float mouseSensitivity = 0.1f;
    /// Look axis units per second with the right stick fully over.
    float stickLookSpeed = 30;
    /// Stick deflection below this reads as 0.
    float stickDeadZone = 0.2f;
    /// Mouse and right stick: moving down looks up.
    bool invertY = false;
    /// The key of each rebindable action, indexed as game::kControlActions.
    game::ControlKeys keys = game::DefaultControlKeys();
};

class SdlInputMapper {
public:
    explicit SdlInputMapper(InputBindings bindings = {}) : bindings_(bindings) {}

    const InputBindings& bindings() const { return bindings_; }
    /// Takes effect from the next event; what is held stays held until its release.
    void setBindings(const InputBindings& bindings) { bindings_ = bindings; }

    /// The window's drawable size in pixels, for pointer and touch positions.
    void setScreenSize(int width, int height);
    /// Applies one event. Buttons and keys are written at once, so a press and release
    /// between two frames still reads as down then up.
    void handle(const SDL_Event& event, engine::Input& input);
    /// Once per frame, after the frame's events and before the world steps: writes the
    /// motion gathered since the last call and the touches with their phases.
    /// `frameSeconds` is the real length of the frame (for the stick look speed).
    void endEvents(engine::Input& input, float frameSeconds);
    /// Lets go of everything held (the window lost focus, so releases would never arrive).
    void releaseAll(engine::Input& input);

private:
    struct Finger {
        std::int64_t finger;  // SDL's id
        int fingerId;
        engine::Vector2 position, reported;
        bool began = true, ended = false;
    };
    void key(int sdlKey, bool down, bool repeat, engine::Input& input);
    /// A key or mouse button as a KeyCode, through the bindings.
    void press(engine::KeyCode code, bool down, engine::Input& input);
    void writeLook(engine::Input& input, const char* axis, float value, float& ioLast) const;
    void writeMoveAxes(engine::Input& input) const;
    void fingerDown(std::int64_t finger, engine::Vector2 position);
    void fingerMoved(std::int64_t finger, engine::Vector2 position);
    void fingerUp(std::int64_t finger, engine::Vector2 position);
    engine::Vector2 fromWindow(float x, float y) const;
    float stick(int16_t raw) const;

    InputBindings bindings_;
    int width_ = 1280, height_ = 720;
    // Per direction: bit 0 a bound key, bit 1 an arrow.
    unsigned forward_ = 0, back_ = 0, left_ = 0, right_ = 0;
    bool fire2Shift_ = false, fire2Bound_ = false;
    float stickMoveX_ = 0, stickMoveY_ = 0, stickLookX_ = 0, stickLookY_ = 0;
    float mouseDx_ = 0, mouseDy_ = 0, wheel_ = 0;
    float lookX_ = 0, lookY_ = 0;  // last written
    std::vector<Finger> fingers_;
};

}  // namespace app
