#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (libepoxy loads the functions).
// One window at a time owns the GL context; every GL object of the renderer lives and dies
// while its window is open.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Result.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowDef {
    std::string title = "Zedline";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Off lets a frame start as soon as the last one is drawn (benchmarks, software GL).
    bool vsync = true;
    bool resizable = true;
};

class Window {
public:
    /// Opens the window and its context. Without a display (no X11 or Wayland server, or SDL
    /// falling back to its offscreen or dummy driver) it returns an error saying so, and the
    /// caller can run headless instead.
    static Result<std::unique_ptr<Window>> Open(const WindowDef& def);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels (what the renderer fills).
    int width() const;
    int height() const;
    void resize(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    /// Fullscreen at the desktop's resolution, or back to the windowed size.
    void setFullscreen(bool on);
    void setVsync(bool on);
    /// Relative mouse mode (the pointer is hidden and motion arrives as deltas) while locked;
    /// otherwise the pointer shows as `visible` says.
    void setCursor(bool locked, bool visible);
    bool hasFocus() const;

    /// Hands every pending event to `onEvent`, in arrival order. The callback may resize,
    /// toggle fullscreen or change the cursor, but must not destroy the window.
    void pollEvents(const std::function<void(const SDL_Event&)>& onEvent);
    /// Shows the frame drawn since the last swap.
    void swap();

    SDL_Window* sdlWindow() const { return window_; }
    /// The SDL window id events carry.
    unsigned id() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
};

}  // namespace engine
