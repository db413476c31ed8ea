#pragma once
// The real-time desktop loop: each frame pumps SDL's events into the touch-input layer, steps
// the world by the frame's real time, shows the frame drawn before and draws the new one, which
// the software rasteriser then works on while the next frame steps. The caller has registered
// the world's scenes and loaded the first one.
//
//   window closed / SIGTERM   the loop ends and World::Quit() runs (OnApplicationQuit, the key
//                             store's last commit)
//   World::RequestQuit()      the same, after the frame that asked
//   focus lost                every held input is released and onFocusLost runs (the game
//                             pauses); the cursor is given back to the desktop
//   F11 or Alt+Enter          fullscreen on and off; resizing keeps world.screen() current
//   cursor                    follows the input layer's cursorLocked / cursorVisible
//   control settings          the key store's (ControlSettingsApplier.h), applied before the
//                             first frame and after every step: bindings over
//                             `options.bindings`, the renderer's render scale (the one it had
//                             when the loop was made is the automatic choice), field of view
#include <SDL2/SDL_gamecontroller.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/ControlSettingsApplier.h"
#include "app/window/SdlInputMapper.h"
#include "engine/core/Result.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {
class World;
}

namespace app {

struct WindowLoopOptions {
    /// Seconds the world steps each frame; 0 steps by the measured real time of the frame
    /// (capped at a quarter second, so a stall does not become one huge step).
    float fixedFrameSeconds = 0;
    /// With a path: once `screenshotAfter` seconds have been stepped (the world's unscaled
    /// time), that frame is saved there and the loop ends.
    std::string screenshotPath;
    float screenshotAfter = 0;
    /// Ends the loop after this many frames; 0 for no limit.
    int maxFrames = 0;
    /// The bindings the stored control settings are applied over.
    InputBindings bindings;
    /// After the window lost focus and the input was released.
    std::function<void()> onFocusLost;
    /// After each step, before the frame is drawn; may read and change the world (an
    /// automation server answers its requests here).
    std::function<void()> onFrame;
};

struct WindowLoopResult {
    int frames = 0;
    /// The path of the screenshot taken, if one was.
    std::string screenshot;
    /// Why a requested screenshot could not be written; empty otherwise.
    std::string screenshotError;
};

class WindowLoop {
public:
    /// The world, window and renderer must outlive the loop.
    WindowLoop(engine::World& world, engine::Window& window, engine::Renderer& renderer,
               WindowLoopOptions options = {});
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    /// Runs frames until one of the endings above, then calls World::Quit().
    WindowLoopResult run();
    /// One frame; false once the loop should end (World::Quit() is left to run()). The frame it
    /// draws is shown by the next frame() or when run() ends; until then it is the one a
    /// screenshot reads.
    bool frame();
    /// Saves the next drawn frame to `path`; `done` gets the path or the error. For requests
    /// that arrive between frames (automation's screenshot command).
    void requestScreenshot(std::string path, std::function<void(const engine::Result<std::string>&)> done);

    const SdlInputMapper& input() const { return mapper_; }

private:
    void handle(const SDL_Event& event);
    float frameSeconds();
    void syncScreen();
    void saveScreenshots();
    /// Swaps the frame drawn last onto the window, when it is not shown yet.
    void showDrawnFrame();

    engine::World& world_;
    engine::Window& window_;
    engine::Renderer& renderer_;
    WindowLoopOptions options_;
    SdlInputMapper mapper_;
    ControlSettingsApplier settings_;
    std::vector<SDL_GameController*> controllers_;
    struct Request {
        std::string path;
        std::function<void(const engine::Result<std::string>&)> done;
    };
    std::vector<Request> requests_;
    WindowLoopResult result_;
    std::uint64_t lastCounter_ = 0;
    bool running_ = true;
    bool focused_ = true;
    bool frameUnshown_ = false;
};

/// Everything a desktop run needs, opened and closed in order.
struct WindowRunConfig {
    engine::WindowDef window;
    engine::RendererSettings renderer;
    WindowLoopOptions loop;
    /// Opens the sound device; without one the game runs silently (logged).
    bool sound = true;
};

/// Opens the window (an error, before anything runs, when there is no display, so the caller
/// can run headless instead), the renderer and the sound device; runs the loop; closes them.
engine::Result<WindowLoopResult> RunWindow(engine::World& world, const WindowRunConfig& config);

}  // namespace app
