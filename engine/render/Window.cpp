/*
 * Opens an SDL window with its GL context, forwards its events and releases everything at the end.
 * Opening acquires subsystems, window and context in that order, and each failure undoes the
 * earlier steps before returning its error. A Window object is made only after all three
 * succeeded, so the destructor releases them without checks.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine {

namespace {
// Start and quit must name the same set, as SDL counts uses per subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// SDL can start up with these drivers without a desktop, so a successful init alone doesn't prove
// there is a display. A null name gives false.
bool isDisplaylessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "evdev") == 0);
}
}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowDef& def) {
    using R = Result<std::unique_ptr<Window>>;
    if (SDL_InitSubSystem(kSubsystems) != 0) return R::Error(std::string("no display available: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isDisplaylessDriver(driver)) {
        SDL_QuitSubSystem(kSubsystems);
        return R::Error(std::string("no display available (SDL video driver \"") + driver + "\")");
    }
    // Must be set before the window is created, since SDL chooses its pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // No high-DPI drawable: pointer coordinates and pixels then share one scale.
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdl = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                       def.height, flags);
    if (!sdl) {
        // Copied before the cleanup, whose SDL calls could replace the message.
        std::string message = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return R::Error(message);
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context) {
        std::string message = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(sdl);
        SDL_QuitSubSystem(kSubsystems);
        return R::Error(message);
    }
    std::unique_ptr<Window> window(new Window());
    window->window_ = sdl;
    window->context_ = context;
    window->fullscreen_ = def.fullscreen;
    // The swap interval applies to the current context, which creating the context has just set.
    window->setVsync(def.vsync);
    return window;
}

Window::~Window() {
    // Relative mode belongs to SDL's mouse, not to this window, so it is undone here.
    if (cursorLocked_) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void Window::setFullscreen(bool on) {
    // Recorded only on success, so fullscreen() keeps reporting the mode actually in force.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void Window::setVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::setCursor(bool locked, bool visible) {
    if (locked != cursorLocked_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        cursorLocked_ = locked;
    }
    // While locked, a visibility request is neither applied nor remembered; the unlocking call
    // must pass the wanted value again.
    if (!locked && visible != cursorVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorVisible_ = visible;
    }
}

bool Window::hasFocus() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void Window::pollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) onEvent(event);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

unsigned Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace engine
