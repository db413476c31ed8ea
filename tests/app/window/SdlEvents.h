/*
 * Builds single SDL_Event values that tests pass on by hand; nothing goes through SDL's own queue.
 * SDL_Event is a union, so each helper sets the type together with the member that belongs to it.
 */
#pragma once
// Synthetic SDL events, as the window would hand them to the input mapper.
#include <SDL2/SDL.h>

namespace zedtest {

inline SDL_Event keyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    // SDL marks the key-downs it repeats for a held key this way.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

inline SDL_Event mouseButton(Uint8 button, bool down, int x = 10, int y = 10, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    // SDL gives mouse events it makes from touches the id SDL_TOUCH_MOUSEID, which a test can pass
    // here.
    e.button.which = which;
    return e;
}

inline SDL_Event mouseMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The relative motion is taken as given, not worked out from x and y.
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.which = which;
    return e;
}

/// `x`, `y` are fractions of the window, as SDL reports fingers.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // The down, motion and up events of one touch need the same id.
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event stickAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

inline SDL_Event padButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

}  // namespace zedtest
