/*
 * Runs the window loop on a real test window with a small world, and checks when it steps, takes a
 * screenshot, stops and reacts to window events. Tests set the shared options, queue SDL events or
 * input where they need them, and then run the loop. What the world saw is read back from a
 * counting component, what the loop did from its result. The fixed frame time of 0.1 seconds makes
 * the expected frame counts exact.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>

#include "app/window/WindowLoop.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "tests/app/render/TestDisplay.h"

namespace zedtest {
namespace {

using namespace engine;

/// Counts frames and the quit, and asks to quit at a given frame.
class FrameCounter : public Component {
    ZED_COMPONENT(FrameCounter)
public:
    int updates = 0;
    int quits = 0;
    // Frames are counted from 1, so -1 never matches and no quit is requested unless a test sets a
    // frame.
    int quitAtFrame = -1;
    bool fireHeld = false;
    void Update() override {
        ++updates;
        // Overwritten each frame, so after a run it tells whether the button was down in the last
        // frame.
        fireHeld = input().GetButton("Fire1");
        if (updates == quitAtFrame) world().RequestQuit();
    }
    void OnApplicationQuit() override { ++quits; }
};

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestWindow opened;
        std::string failure = OpenTestWindow(320, 180, opened);
        ASSERT_TRUE(failure.empty()) << failure;
        window = std::move(opened.window);
        renderer = std::move(opened.renderer);
        GameObject& cam = world.CreateObject("Main Camera");
        cam.setTag("MainCamera");
        cam.AddComponent<Camera>();
        GameObject& box = world.CreateObject("Box");
        box.transform().setPosition({0, 0, 4});
        box.AddComponent<MeshRenderer>([](MeshRenderer& r) { r.color = Color(0.8f, 0.2f, 0.1f); });
        counter = &world.CreateObject("Counter").AddComponent<FrameCounter>();
        options.fixedFrameSeconds = 0.1f;
    }
    void TearDown() override {
        // The renderer is released before the window it was opened with.
        renderer.reset();
        window.reset();
    }
    app::WindowLoopResult run() {
        app::WindowLoop loop(world, *window, *renderer, options);
        return loop.run();
    }
    static std::string shotPath(const std::string& name) {
        auto dir = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "render-shots";
        std::filesystem::create_directories(dir);
        auto path = dir / name;
        // An older shot is removed so that finding the file later proves this run wrote it.
        std::filesystem::remove(path);
        return path.string();
    }
    void push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL's quit event carries only a type and a time, so these window fields matter for
        // window events alone.
        e.window.event = windowEvent;
        e.window.windowID = window->id();
        SDL_PushEvent(&e);
    }

    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    FrameCounter* counter = nullptr;
    app::WindowLoopOptions options;
};

TEST_F(WindowLoopTest, StepsTheWorldEachFrameAndQuitsItAtTheEnd) {
    options.maxFrames = 4;
    app::WindowLoopResult result = run();
    EXPECT_EQ(result.frames, 4);
    EXPECT_EQ(counter->updates, 4);
    EXPECT_EQ(counter->quits, 1);
    EXPECT_NEAR(world.time().unscaledTime, 4 * options.fixedFrameSeconds, 1e-4f);
}

TEST_F(WindowLoopTest, ScreenshotIsTakenOnceTheTimeHasPassedThenTheLoopEnds) {
    options.screenshotPath = shotPath("WindowLoop.after.png");
    options.screenshotAfter = 0.45f;
    app::WindowLoopResult result = run();
    EXPECT_EQ(result.screenshotError, "");
    EXPECT_EQ(result.screenshot, options.screenshotPath);
    EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
    // 0.45 / 0.1 is 4.5, rounded up to 5 frames: after four only 0.4 seconds have passed. The
    // limit lies between two frames, so float rounding cannot shift the count.
    EXPECT_EQ(result.frames, static_cast<int>(std::ceil(options.screenshotAfter / options.fixedFrameSeconds)));
    EXPECT_EQ(counter->quits, 1);
}

TEST_F(WindowLoopTest, ScreenshotThatCannotBeWrittenEndsTheLoopWithTheReason) {
    options.screenshotPath = "/nonexistent-folder/shot.png";
    app::WindowLoopResult result = run();
    EXPECT_EQ(result.screenshot, "");
    EXPECT_NE(result.screenshotError.find("/nonexistent-folder/shot.png"), std::string::npos);
    // No delay is set, so the attempt falls in the first frame and its failure ends the loop
    // there.
    EXPECT_EQ(result.frames, 1);
}

TEST_F(WindowLoopTest, WorldAskingToQuitEndsTheLoopAfterThatFrame) {
    counter->quitAtFrame = 3;
    options.maxFrames = 100;
    app::WindowLoopResult result = run();
    EXPECT_EQ(result.frames, 3);
    EXPECT_EQ(counter->quits, 1);
}

TEST_F(WindowLoopTest, ClosingTheWindowQuitsCleanlyBeforeAnotherStep) {
    options.maxFrames = 100;
    // Queued before the loop starts, so it is met ahead of the first step; the world is still told
    // to quit, once.
    push(SDL_QUIT);
    app::WindowLoopResult result = run();
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(counter->updates, 0);
    EXPECT_EQ(counter->quits, 1);
}

TEST_F(WindowLoopTest, LosingFocusReleasesHeldInputAndTellsTheGame) {
    int focusLost = 0;
    options.onFocusLost = [&] { ++focusLost; };
    options.maxFrames = 3;
    int frame = 0;
    options.onFrame = [&] {
        if (++frame == 1) push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    };
    // Nothing in the test releases this button, so only the loss of focus can clear it before the
    // last frame.
    world.input().PressButton("Fire1");
    run();
    EXPECT_EQ(focusLost, 1);
    EXPECT_FALSE(counter->fireHeld) << "a button held when focus went never stays down";
}

TEST_F(WindowLoopTest, ScreenFollowsTheWindowSize) {
    options.maxFrames = 1;
    run();
    EXPECT_EQ(world.screen().width, window->width());
    EXPECT_EQ(world.screen().height, window->height());
    window->resize(400, 240);
    options.maxFrames = 10;
    // A resize can take the window system a while, so the loop is stepped by hand with 10 ms
    // pauses until the width reads 400, within the 10 frames allowed.
    app::WindowLoop loop(world, *window, *renderer, options);
    while (loop.frame() && window->width() != 400) SDL_Delay(10);
    EXPECT_EQ(window->width(), 400);
    EXPECT_EQ(world.screen().width, 400);
    EXPECT_EQ(world.screen().height, 240);
}

TEST_F(WindowLoopTest, F11TogglesFullscreenAndTheScreenFollows) {
    options.maxFrames = 3;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    key.key.windowID = window->id();
    SDL_PushEvent(&key);
    run();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_TRUE(world.screen().fullScreen);
    EXPECT_EQ(world.screen().width, window->width());
    EXPECT_EQ(world.screen().height, window->height());
}

TEST_F(WindowLoopTest, RequestedScreenshotIsSavedAfterTheNextDrawnFrame) {
    app::WindowLoop loop(world, *window, *renderer, options);
    std::string path = shotPath("WindowLoop.requested.png");
    std::string written;
    // On failure the error text lands in the same string, so the comparison with the path prints
    // the reason.
    loop.requestScreenshot(path, [&](const Result<std::string>& r) { written = r.ok() ? *r : r.error(); });
    EXPECT_TRUE(loop.frame());
    EXPECT_EQ(written, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zedtest
