#pragma once
// An X display for the window tests: the one DISPLAY names when it answers, otherwise a
// private Xvfb started for this test process and stopped when the process exits. Also points
// SDL at X11 (never its offscreen fallback) and at the dummy audio driver.
#include <string>

namespace zedtest {

/// Empty when a display is ready; otherwise why there is none.
std::string EnsureTestDisplay();

}  // namespace zedtest
