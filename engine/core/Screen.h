#pragma once
// The size of what the player sees, in pixels. The window front end keeps it current;
// headless it stays at the default resolution so layout and projection behave the same.

namespace engine {

struct Screen {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    float dpi = 96;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
