/*
 * Hands an address to SDL as a null-terminated copy and turns a failure into a logged warning.
 */
#include "app/window/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/World.h"

namespace app {

void SdlPlatform::OpenURL(std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        engine::Debug::LogWarning("Could not open " + address + ": " + SDL_GetError());
}

}  // namespace app
