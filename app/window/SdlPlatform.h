#pragma once
// The window's platform back end: addresses open in the desktop's browser through SDL's URL
// opener (which hands the address to the desktop's opener as one argument, never through a
// shell); quitting is the world's own stop; a desktop does not vibrate.
#include "engine/services/Platform.h"

namespace app {

class SdlPlatform final : public engine::Platform {
public:
    void OpenURL(std::string_view url) override;
    void Quit() override {}
    void Vibrate() override {}
};

}  // namespace app
