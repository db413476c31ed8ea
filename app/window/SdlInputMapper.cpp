/*
 * Translates SDL events into the game's Input. SdlInputMapper::handle passes key, button and
 * controller changes on at once, but only adds up mouse motion and wheel and keeps fingers in a
 * list; endEvents turns those into the frame's look and wheel axes and touches. A frame's events
 * therefore go through handle first, followed by one endEvents. Directions are held as bits, so
 * arrows and bound keys can share them, and writeMoveAxes merges them with the left stick.
 * releaseAll clears this state together with the Input's.
 */
#include "app/window/SdlInputMapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace app {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

namespace {

// For a key outside these sets the result is empty, and key() then does no more than its fixed
// arrow and shift handling.
std::optional<KeyCode> keyCodeOf(int sdl) {
    // Letters, digits and the printable keys the game names share their ASCII codes.
    if ((sdl >= 'a' && sdl <= 'z') || (sdl >= '0' && sdl <= '9') || sdl == '[' || sdl == ']' || sdl == SDLK_SPACE ||
        sdl == SDLK_ESCAPE || sdl == SDLK_RETURN || sdl == SDLK_BACKSPACE || sdl == SDLK_TAB)
        return static_cast<KeyCode>(sdl);
    // Relies on both sides numbering F1 to F12 without gaps: SDLK_F5 is SDLK_F1 + 4 and becomes
    // KeyCode::F1 + 4.
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdl - SDLK_F1));
    switch (sdl) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return std::nullopt;
    }
}

// The arrows move whatever the bindings say: bit 1 of the direction's state.
constexpr unsigned kBound = 1, kArrow = 2;

/// The game's key codes that only their actions' bound keys set.
bool IsActionGameKey(KeyCode code) {
    for (const game::ControlAction& a : game::kControlActions)
        if (a.kind == game::ControlActionKind::GameKey && a.gameKey == code) return true;
    return false;
}

// Changes one source's bit and leaves the other. With an arrow and the bound key both held the
// state is 3; letting go of the arrow leaves 1, which still counts as held.
void Hold(unsigned& state, unsigned bit, bool down) { state = down ? (state | bit) : (state & ~bit); }

const char* buttonOfController(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Jump";
        case SDL_CONTROLLER_BUTTON_B: return "Crouch";
        case SDL_CONTROLLER_BUTTON_X: return "Reload";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "ThrowGrenade";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Melee";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Fire2";
        default: return nullptr;
    }
}

std::optional<KeyCode> keyOfController(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::LeftBracket;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::K;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::Escape;
        default: return std::nullopt;
    }
}

/// The menu's navigation buttons (game/menu/MenuFocus.h), beside what the button does in a level.
const char* menuButtonOfController(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "UIUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "UIDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "UILeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "UIRight";
        case SDL_CONTROLLER_BUTTON_A: return "Submit";
        case SDL_CONTROLLER_BUTTON_B: return "Cancel";
        default: return nullptr;
    }
}

}  // namespace

void SdlInputMapper::setScreenSize(int width, int height) {
    // At least 1, so that height_ - 1 in fromWindow cannot go negative.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// SDL counts rows down from the top, the game up from the bottom. With a height of 720, row 0
// becomes 719 and row 719 becomes 0.
Vector2 SdlInputMapper::fromWindow(float x, float y) const { return {x, static_cast<float>(height_ - 1) - y}; }

// With a dead zone of 0.2, a deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and one of exactly
// 0.2 gives 0, so there is no jump at the edge.
float SdlInputMapper::stick(int16_t raw) const {
    // The raw minimum, -32768, divides to slightly below -1; the clamp takes that off.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < bindings_.stickDeadZone) return 0;
    // Rescale past the dead zone so the stick still reaches full speed smoothly.
    return std::copysign((std::abs(v) - bindings_.stickDeadZone) / (1 - bindings_.stickDeadZone), v);
}

void SdlInputMapper::writeMoveAxes(Input& input) const {
    // Opposite keys cancel to 0, and a 0 lets the stick's value through. Otherwise the keys win,
    // separately on each axis.
    float keysX = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    float keysY = (forward_ ? 1.0f : 0.0f) - (back_ ? 1.0f : 0.0f);
    input.SetAxis("Horizontal", keysX != 0 ? keysX : stickMoveX_);
    input.SetAxis("Vertical", keysY != 0 ? keysY : stickMoveY_);
}

void SdlInputMapper::key(int sdl, bool down, bool repeat, Input& input) {
    // A held key keeps sending key-down events; only the first is a press.
    if (repeat) return;
    switch (sdl) {
        case SDLK_UP: Hold(forward_, kArrow, down); break;
        case SDLK_DOWN: Hold(back_, kArrow, down); break;
        case SDLK_LEFT: Hold(left_, kArrow, down); break;
        case SDLK_RIGHT: Hold(right_, kArrow, down); break;
        case SDLK_RSHIFT:
            // Right Shift and the bound key each have their own flag, so releasing one does not
            // end Fire2 while the other is still down.
            fire2Shift_ = down;
            input.SetButton("Fire2", fire2Shift_ || fire2Bound_);
            break;
        default: break;
    }
    // Arrows and Right Shift go on to press() as well, so they also reach the game as plain keys
    // and can be bound to actions.
    if (auto code = keyCodeOf(sdl)) press(*code, down, input);
}

void SdlInputMapper::press(KeyCode code, bool down, Input& input) {
    // A code that belongs to a GameKey action is not passed on directly: once the action is bound
    // to another key, the old key must not trigger it any more. The loop below sets the code from
    // the bound key instead.
    if (!IsActionGameKey(code)) input.SetKey(code, down);
    // The arrows' own state was set by key().
    bool moved = code == KeyCode::UpArrow || code == KeyCode::DownArrow || code == KeyCode::LeftArrow ||
                 code == KeyCode::RightArrow;
    // bindings_.keys and kControlActions run in parallel by index. The loop does not stop at a
    // match, so a key bound to two actions drives both.
    for (std::size_t i = 0; i < game::kControlActions.size(); ++i) {
        if (bindings_.keys[i] != code) continue;
        const game::ControlAction& action = game::kControlActions[i];
        unsigned* direction = nullptr;
        switch (action.kind) {
            case game::ControlActionKind::Button:
                if (action.id == "Fire2") {
                    fire2Bound_ = down;
                    input.SetButton("Fire2", fire2Shift_ || fire2Bound_);
                } else {
                    input.SetButton(action.id, down);
                }
                break;
            case game::ControlActionKind::MoveForward: direction = &forward_; break;
            case game::ControlActionKind::MoveBack: direction = &back_; break;
            case game::ControlActionKind::MoveLeft: direction = &left_; break;
            case game::ControlActionKind::MoveRight: direction = &right_; break;
            case game::ControlActionKind::GameKey: input.SetKey(action.gameKey, down); break;
        }
        if (direction) {
            Hold(*direction, kBound, down);
            moved = true;
        }
    }
    if (moved) writeMoveAxes(input);
}

void SdlInputMapper::fingerDown(std::int64_t finger, Vector2 position) {
    // Takes the lowest free id: with 0 and 2 in the list, the next finger gets 1. A lifted finger
    // keeps its id until endEvents removes it.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& p) { return p.fingerId == id; })) ++id;
    fingers_.push_back({finger, id, position, position});
}

// Skips entries already lifted, so if SDL reuses a finger id within a frame, only the new entry
// moves.
void SdlInputMapper::fingerMoved(std::int64_t finger, Vector2 position) {
    for (Finger& p : fingers_)
        if (p.finger == finger && !p.ended) p.position = position;
}

void SdlInputMapper::fingerUp(std::int64_t finger, Vector2 position) {
    for (Finger& p : fingers_)
        if (p.finger == finger && !p.ended) {
            p.position = position;
            // The entry stays in the list, because endEvents still has to report the end.
            p.ended = true;
        }
}

void SdlInputMapper::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, input); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            mouseDx_ += static_cast<float>(e.motion.xrel);
            // Subtracted because SDL's y grows downward and the look axis upward. Several motions
            // in one frame add up.
            mouseDy_ -= static_cast<float>(e.motion.yrel);
            input.setMousePosition(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            input.setMousePosition(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            const std::optional<KeyCode> code = e.button.button == SDL_BUTTON_LEFT     ? KeyCode::Mouse0
                                                : e.button.button == SDL_BUTTON_RIGHT  ? KeyCode::Mouse1
                                                : e.button.button == SDL_BUTTON_MIDDLE ? KeyCode::Mouse2
                                                                                       : std::optional<KeyCode>();
            if (!code) break;
            // A free cursor points at panels: its presses go to the UI, not to the actions
            // (the click on a loot box or a Resume button fires no shot). Releases always pass,
            // so nothing stays held.
            if (down && !input.cursorLocked) input.SetKey(*code, true);
            else press(*code, down, input);
            break;
        }
        case SDL_MOUSEWHEEL: wheel_ += e.wheel.preciseY; break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window with y pointing down. In an
            // 800 x 600 window, (0.25, 0.25) becomes (200, 450).
            Vector2 at(e.tfinger.x * static_cast<float>(width_), (1 - e.tfinger.y) * static_cast<float>(height_));
            if (e.type == SDL_FINGERDOWN) fingerDown(e.tfinger.fingerId, at);
            else if (e.type == SDL_FINGERMOTION) fingerMoved(e.tfinger.fingerId, at);
            else fingerUp(e.tfinger.fingerId, at);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int16_t v = e.caxis.value;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: stickMoveX_ = stick(v); break;
                // SDL reports a stick pushed up as negative, while forward is positive here.
                case SDL_CONTROLLER_AXIS_LEFTY: stickMoveY_ = -stick(v); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: stickLookX_ = stick(v); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: stickLookY_ = -stick(v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.SetAxis("Aim", std::max(stick(v), 0.0f)); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.SetAxis("Fire1", std::max(stick(v), 0.0f)); break;
                default: break;
            }
            writeMoveAxes(input);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // The three lookups are independent, so one button can do several things: A is both
            // Jump and Submit, and D-pad up sets the K key as well as UIUp.
            if (const char* button = buttonOfController(e.cbutton.button)) input.SetButton(button, down);
            if (auto code = keyOfController(e.cbutton.button)) input.SetKey(*code, down);
            if (const char* menu = menuButtonOfController(e.cbutton.button)) input.SetButton(menu, down);
            break;
        }
        default: break;
    }
}

void SdlInputMapper::writeLook(Input& input, const char* axis, float value, float& ioLast) const {
    // After movement stops, one 0 is still written to clear the axis. From then on it is left
    // alone, so an idle mouse and stick do not overwrite a value set elsewhere.
    if (value == 0 && ioLast == 0) return;
    input.SetAxis(axis, value);
    ioLast = value;
}

void SdlInputMapper::endEvents(Input& input, float frameSeconds) {
    // A stick gives a turning rate and needs the frame time, whereas mouse motion is already a
    // distance. At a speed of 10 and a 0.02 s frame, full deflection adds 0.2. A negative frame
    // time counts as 0.
    const float look = bindings_.stickLookSpeed * std::max(frameSeconds, 0.0f);
    const float up = bindings_.invertY ? -1.0f : 1.0f;
    writeLook(input, "Mouse X", mouseDx_ * bindings_.mouseSensitivity + stickLookX_ * look, lookX_);
    writeLook(input, "Mouse Y", up * (mouseDy_ * bindings_.mouseSensitivity + stickLookY_ * look), lookY_);
    // Written even when 0, so a turn of the wheel lasts one frame.
    input.SetAxis("Mouse ScrollWheel", wheel_);
    // The sums start afresh each frame, but the stick values stay: SDL sends an axis event only
    // when the stick's position changes.
    mouseDx_ = mouseDy_ = wheel_ = 0;

    std::vector<engine::Touch> touches;
    for (Finger& p : fingers_) {
        engine::Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        // Measured from the position last reported, so several motions within a frame give one
        // combined delta.
        t.deltaPosition = p.position - p.reported;
        t.phase = p.began                              ? engine::TouchPhase::Began
                  : p.ended                            ? engine::TouchPhase::Ended
                  : t.deltaPosition == Vector2::zero() ? engine::TouchPhase::Stationary
                                                       : engine::TouchPhase::Moved;
        touches.push_back(t);
        p.reported = p.position;
    }
    // A touch that ended is reported once as Ended; one that began and ended within a frame
    // is reported Began first and Ended the frame after.
    std::erase_if(fingers_, [](const Finger& p) { return p.ended && !p.began; });
    // Must come after the erase. Cleared earlier, a tap that began and ended in this frame would
    // be removed before its Ended was reported.
    for (Finger& p : fingers_) p.began = false;
    input.setTouches(std::move(touches));
}

void SdlInputMapper::releaseAll(Input& input) {
    // The held bits have to go along with the Input's own state: a key let go while the window is
    // unfocused may never reach key(), and a leftover bit would set the player walking at the next
    // writeMoveAxes. Fingers are dropped here without an Ended report from endEvents.
    forward_ = back_ = left_ = right_ = 0;
    fire2Shift_ = fire2Bound_ = false;
    lookX_ = lookY_ = 0;
    stickMoveX_ = stickMoveY_ = stickLookX_ = stickLookY_ = 0;
    mouseDx_ = mouseDy_ = wheel_ = 0;
    fingers_.clear();
    input.ReleaseAll();
}

}  // namespace app
