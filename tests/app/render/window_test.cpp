#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/Window.h"

namespace zedtest {
namespace {

using engine::Window;

// Each case runs in a fresh process: SDL keeps its video driver for the life of a process.
void openWithoutADisplay(const char* videoDriver) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);
    else unsetenv("SDL_VIDEODRIVER");
    auto window = Window::Open({});
    std::fprintf(stderr, "%s\n", window.ok() ? "a window opened" : window.error().c_str());
    std::exit(window.ok() ? 1 : 0);
}

TEST(WindowDeathTest, WithoutADisplayOpeningIsAnErrorNotACrash) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutADisplay(nullptr), ::testing::ExitedWithCode(0), "no display available");
    EXPECT_EXIT(openWithoutADisplay("x11"), ::testing::ExitedWithCode(0), "no display available");
    EXPECT_EXIT(openWithoutADisplay("offscreen"), ::testing::ExitedWithCode(0), "no display available");
}

}  // namespace
}  // namespace zedtest
