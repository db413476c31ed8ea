#pragma once
// An X display for the window tests: the one DISPLAY names when it answers, otherwise a
// private Xvfb started for this test process and stopped when the process exits. Also points
// SDL at X11 (never its offscreen fallback) and at the dummy audio driver.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace zedtest {

/// Empty when a display is ready; otherwise why there is none.
std::string EnsureTestDisplay();

/// A window without vsync on the test display and a renderer for it.
struct TestWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};
/// Empty when `out` is ready; otherwise why it is not.
std::string OpenTestWindow(int width, int height, TestWindow& out);

}  // namespace zedtest
