// Zedline's entry point: the window, the headless runs and the automation protocol.
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/automation/AutomationServer.h"
#include "app/automation/AutomationTcpServer.h"
#include "app/automation/LineChannel.h"
#include "app/automation/ServeStream.h"
#include "app/launch/GameSession.h"
#include "app/launch/HeadlessRun.h"
#include "app/launch/LaunchOptions.h"
#include "app/launch/SessionHost.h"
#include "app/window/AudioOut.h"
#include "app/window/FocusPause.h"
#include "app/window/SdlPlatform.h"
#include "app/window/WindowLoop.h"
#include "content/scenes/ContentAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/PlatformService.h"

namespace {

// Listens on the options' port and says where, or says why not.
std::unique_ptr<app::AutomationTcpServer> ListenForAutomation(app::AutomationServer& server, int port) {
    // A failure is printed here, so callers that get null only have to return an exit code.
    auto listener = app::AutomationTcpServer::Listen(server, static_cast<uint16_t>(port));
    if (!listener) {
        std::fprintf(stderr, "zedline: %s\n", listener.error().c_str());
        return nullptr;
    }
    std::fprintf(stderr, "zedline: automation on 127.0.0.1:%d\n", (*listener)->port());
    return std::move(*listener);
}

// Serves automation without a window. The host gets no frame callback, which is what makes it
// report headless. Returns 1 only when the port cannot be opened.
int ServeHeadlessAutomation(app::GameSession& session, const app::LaunchOptions& options) {
    engine::World& world = *session.world;
    app::SessionHost host(world);
    app::AutomationServer server(world, host);
    server.setTapHandler([&](engine::GameObject& o) { return app::SessionHost::TapThroughUi(world, o); });
    if (options.automationPort) {
        auto listener = ListenForAutomation(server, *options.automationPort);
        if (!listener) return 1;
        listener->serve();
    } else {
        app::ServeStream(server, std::cin, std::cout);
    }
    // Serving may end without a quit request, and the world still has to be told to quit.
    if (!host.quitRequested()) host.quit();
    return 0;
}

// Plays the session in an open window. The pieces are set up in the order they depend on each
// other: platform and renderer, sound, automation, then the loop. A missing renderer or automation
// port ends it with 1; missing sound does not.
int RunWindow(app::GameSession& session, const app::LaunchOptions& options, engine::Window& window) {
    engine::World& world = *session.world;
    world.system<engine::PlatformService>().setBackend(std::make_unique<app::SdlPlatform>());
    auto renderer = engine::Renderer::Create();
    if (!renderer) {
        std::fprintf(stderr, "zedline: %s\n", renderer.error().c_str());
        return 1;
    }
    // Software rendering on two cores or fewer: half resolution is the automatic render scale
    // (about 55 frames a second with a full wave), until the player picks one in the settings.
    if (std::thread::hardware_concurrency() <= 2) (*renderer)->settings.renderScale = 0.5f;
    std::unique_ptr<app::AudioOut> sound;
    if (!options.mute) {
        auto opened = app::AudioOut::Open(world.system<engine::AudioSystem>());
        // On failure `sound` stays null and the game goes on silent, with a warning in the log.
        if (opened) sound = std::move(*opened);
        else world.log().warning("No sound: " + opened.error());
    }
    // The frame callback captures this pointer by reference, so it sees the address assigned
    // further down and must not be called before that.
    app::WindowLoop* loop = nullptr;  // set below; the automation host steps through it
    // Declaration order matters: the server is built on the host and the listener on the server,
    // so destruction in reverse order takes down the users first.
    std::unique_ptr<app::SessionHost> host;
    std::unique_ptr<app::AutomationServer> server;
    std::unique_ptr<app::LineChannel> channel;
    std::unique_ptr<app::AutomationTcpServer> listener;
    if (options.automation) {
        host = std::make_unique<app::SessionHost>(
            world, [&] { loop->frame(); },
            [&](const std::string& path) -> std::optional<std::string> {
                // The renderer's result is turned round for the host: the error text on failure,
                // nothing on success.
                auto shot = (*renderer)->screenshot(path);
                if (!shot) return shot.error();
                return std::nullopt;
            });
        server = std::make_unique<app::AutomationServer>(world, *host);
        server->setTapHandler([&](engine::GameObject& o) { return app::SessionHost::TapThroughUi(world, o); });
        if (options.automationPort) {
            listener = ListenForAutomation(*server, *options.automationPort);
            if (!listener) return 1;
        } else {
            channel = std::make_unique<app::LineChannel>(0, 1);
        }
    }

    app::WindowLoopOptions loopOptions;
    loopOptions.onFocusLost = [&] { app::PauseRunningLevel(world); };
    loopOptions.screenshotPath = options.screenshotPath;
    loopOptions.screenshotAfter = options.screenshotAfter;
    // A `wait` runs window frames from inside its request; those frames serve no new requests
    // (the channel is mid-line) and the server ends them itself.
    bool serving = false;
    if (server) {
        loopOptions.onFrame = [&] {
            // For example, a request that steps three frames re-enters this callback three times
            // with `serving` true; frameEnded() then runs once, after the request has returned.
            if (!serving) {
                serving = true;
                if (listener) listener->poll(0);
                else channel->pump(*server, 0);
                server->frameEnded();
                serving = false;
            }
            // Stays outside the guard so that a quit is also passed on from frames run inside a
            // request.
            if (host->quitRequested()) world.RequestQuit();
        };
    }
    if (options.autoplay) {
        // A demo to watch: the bot plays in real time; the recorded frames must be 1/60 s.
        loopOptions.onFocusLost = nullptr;
        // Only a recorded run gets the fixed step; without a record path the option keeps its
        // default.
        if (!options.recordPath.empty()) loopOptions.fixedFrameSeconds = 1.0f / 60.0f;
        app::WindowLoop windowLoop(world, window, **renderer, loopOptions);
        // RunAutoplay takes the place of windowLoop.run(): it gets a callback that runs one frame,
        // and its return value is the exit code, so the screenshot report below is not reached.
        return app::RunAutoplay(session, options, [&] { return windowLoop.frame(); });
    }
    app::WindowLoop windowLoop(world, window, **renderer, loopOptions);
    // Has to be set before run(), since a request served in the first frame may already step
    // frames.
    loop = &windowLoop;
    app::WindowLoopResult result = windowLoop.run();
    if (!result.screenshotError.empty()) {
        std::fprintf(stderr, "zedline: screenshot failed: %s\n", result.screenshotError.c_str());
        return 1;
    }
    if (!result.screenshot.empty()) std::printf("screenshot: %s\n", result.screenshot.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::ParsedLaunch parsed = app::ParseLaunchOptions(std::vector<std::string>(argv, argv + argc));
    // A message ends the program before anything starts; with exit code 0 it goes to stdout, with
    // another code to stderr.
    if (parsed.message) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message->c_str());
        return parsed.exitCode;
    }
    const app::LaunchOptions& options = parsed.options;
    // A malformed asset stops the start here, with its one line, before any world runs.
    if (auto problem = content::CheckContentAssets()) {
        std::fprintf(stderr, "zedline: %s\n", problem->c_str());
        return 1;
    }
    app::GameSession session = app::StartGameSession(options);

    if (options.headless) {
        // Tested first, so with automation on, a headless process serves requests and does not
        // call RunHeadless.
        if (options.automation) return ServeHeadlessAutomation(session, options);
        return app::RunHeadless(session, options);
    }
    auto window = engine::Window::Open(
        {.width = options.width, .height = options.height, .fullscreen = options.fullscreen});
    if (!window) {
        // Failing to open a window is not fatal: the same session goes on headless, and the exit
        // code is the demo's.
        std::fprintf(stderr, "zedline: no window (%s); running the headless autoplay demo instead.\n",
                     window.error().c_str());
        return app::RunHeadlessDemo(session, options);
    }
    return RunWindow(session, options, **window);
}
