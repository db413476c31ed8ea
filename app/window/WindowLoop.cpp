/*
 * Drives the world from SDL's events and clock, one frame at a time, until something clears
 * `running_`. Within a frame the events reach the mapper first, then the world steps on that
 * input, the settings are applied, and the renderer prepares, shows the earlier frame and draws
 * the new one. Drawing and showing are thus one frame apart, and `frameUnshown_` records that a
 * drawn frame still waits for its swap. RunWindow builds the window, renderer and optional sound
 * around this loop.
 */
#include "app/window/WindowLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "app/window/AudioOut.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace app {

using engine::Result;

WindowLoop::WindowLoop(engine::World& world, engine::Window& window, engine::Renderer& renderer,
                       WindowLoopOptions options)
    : world_(world),
      window_(window),
      renderer_(renderer),
      options_(std::move(options)),
      mapper_(options_.bindings),
      settings_(options_.bindings, renderer.settings.renderScale) {
    settings_.apply(world_, mapper_, renderer_.settings);
    // Gives the world and mapper the real window size before the first step, without waiting for a
    // resize event.
    syncScreen();
    focused_ = window_.hasFocus();
}

WindowLoop::~WindowLoop() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void WindowLoop::syncScreen() {
    engine::Screen& screen = world_.screen();
    screen.width = window_.width();
    screen.height = window_.height();
    screen.fullScreen = window_.fullscreen();
    mapper_.setScreenSize(screen.width, screen.height);
}

float WindowLoop::frameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first call has no earlier reading, so it reports 1/60 s. A 2 s stall is stepped as 0.25
    // s, while a fixed step is returned without the clamp.
    float real = lastCounter_ ? static_cast<float>(static_cast<double>(now - lastCounter_) /
                                                   static_cast<double>(SDL_GetPerformanceFrequency()))
                              : 1.0f / 60.0f;
    lastCounter_ = now;
    if (options_.fixedFrameSeconds > 0) return options_.fixedFrameSeconds;
    return std::clamp(real, 0.0f, 0.25f);
}

void WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: running_ = false; return;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != window_.id()) return;  // a window closed before this one opened
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: running_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Clearing `focused_` also stops frame() from setting the cursor, so it stays
                    // free until focus returns.
                    focused_ = false;
                    mapper_.releaseAll(world_.input());
                    window_.setCursor(false, true);
                    if (options_.onFocusLost) options_.onFocusLost();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: syncScreen(); break;
                default: break;
            }
            return;
        case SDL_KEYDOWN:
            // Repeats are ignored so that holding the key toggles once. The event still goes on to
            // the mapper afterwards.
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                window_.setFullscreen(!window_.fullscreen());
                syncScreen();
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event it is an instance id, hence
            // the lookup there. Controllers that fail to open are not stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* c) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
                SDL_GameControllerClose(c);
                return true;
            });
            return;
        default: break;
    }
    mapper_.handle(e, world_.input());
}

void WindowLoop::requestScreenshot(std::string path, std::function<void(const Result<std::string>&)> done) {
    requests_.push_back({std::move(path), std::move(done)});
}

void WindowLoop::saveScreenshots() {
    for (Request& r : requests_) {
        Result<std::string> written = renderer_.screenshot(r.path);
        if (r.done) r.done(written);
    }
    requests_.clear();
    // Tried once: success fills `screenshot`, failure fills `screenshotError`, and either ends the
    // loop.
    if (!options_.screenshotPath.empty() && result_.screenshot.empty() && result_.screenshotError.empty() &&
        world_.time().unscaledTime >= options_.screenshotAfter) {
        Result<std::string> written = renderer_.screenshot(options_.screenshotPath);
        if (written) result_.screenshot = *written;
        else result_.screenshotError = written.error();
        running_ = false;
    }
}

bool WindowLoop::frame() {
    const float dt = frameSeconds();
    window_.pollEvents([this](const SDL_Event& e) { handle(e); });
    // A close event ends the loop here, so this frame is neither stepped, drawn nor counted.
    if (!running_) return false;
    engine::Input& input = world_.input();
    mapper_.endEvents(input, dt);
    world_.Step(dt);
    if (options_.onFrame) options_.onFrame();
    // Applied between the step and prepare(), so a setting changed during the step already shapes
    // this frame's picture.
    settings_.apply(world_, mapper_, renderer_.settings);
    if (focused_) window_.setCursor(input.cursorLocked, input.cursorVisible);
    syncScreen();
    // The last frame rasterised while this one stepped and was prepared; it is shown only now,
    // just before the next is drawn into the back buffer.
    renderer_.prepare(world_, window_.width(), window_.height());
    showDrawnFrame();
    renderer_.draw();
    frameUnshown_ = true;
    saveScreenshots();
    ++result_.frames;
    if (world_.quitRequested()) running_ = false;
    // With a limit of 3, the third frame is drawn and counted before false is returned.
    if (options_.maxFrames > 0 && result_.frames >= options_.maxFrames) running_ = false;
    return running_;
}

void WindowLoop::showDrawnFrame() {
    if (!frameUnshown_) return;
    window_.swap();
    frameUnshown_ = false;
}

WindowLoopResult WindowLoop::run() {
    while (frame()) {}
    // The last drawn frame has no successor to swap it, so it is shown here.
    showDrawnFrame();
    world_.Quit();
    return result_;
}

Result<WindowLoopResult> RunWindow(engine::World& world, const WindowRunConfig& config) {
    auto window = engine::Window::Open(config.window);
    if (!window) return Result<WindowLoopResult>::Error(window.error());
    auto renderer = engine::Renderer::Create();
    if (!renderer) return Result<WindowLoopResult>::Error(renderer.error());
    (*renderer)->settings = config.renderer;
    // Declared before the loop, so it is destroyed after it, and run() has called World::Quit() by
    // then. The renderer and window go last, since the loop holds references to both.
    std::unique_ptr<AudioOut> sound;
    if (config.sound) {
        auto opened = AudioOut::Open(world.system<engine::AudioSystem>());
        if (opened) sound = std::move(*opened);
        else world.log().warning("Playing without sound: " + opened.error());
    }
    WindowLoop loop(world, **window, **renderer, config.loop);
    return loop.run();
}

}  // namespace app
