#include "TestDisplay.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Mesa and libdbus keep allocations alive until exit in any process that opens a GL window;
// those are reported as leaks, so the window tests carry a suppression list for them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEDLINE_SOURCE_DIR "/tests/app/render/lsan.supp:print_suppressions=0";
}

namespace zedtest {

namespace {

// SDL unloads the GL and D-Bus libraries when its last window closes; what they kept until
// exit would then be reported from unknown modules that no suppression can name. Pinned, they
// stay mapped and the reports carry their names.
void pinSystemLibraries() {
    for (const char* name : {"libGL.so.1", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libdbus-1.so.3",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(name, RTLD_NOW | RTLD_NODELETE);
}

bool displayAnswers() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

class PrivateXvfb {
public:
    std::string start() {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe for Xvfb";
        pid_ = fork();
        if (pid_ < 0) return "cannot fork Xvfb";
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number it chose once it accepts connections.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return "Xvfb did not start (is it installed?)";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return {};
    }
    ~PrivateXvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

std::string EnsureTestDisplay() {
    static const std::string error = [] {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("DISPLAY") || !displayAnswers()) {
            static PrivateXvfb xvfb;
            std::string failure = xvfb.start();
            if (!failure.empty()) return failure;
            if (!displayAnswers()) return std::string("the private Xvfb does not answer: ") + SDL_GetError();
        }
        pinSystemLibraries();
        return std::string();
    }();
    return error;
}

std::string OpenTestWindow(int width, int height, TestWindow& out) {
    std::string noDisplay = EnsureTestDisplay();
    if (!noDisplay.empty()) return noDisplay;
    engine::WindowDef def;
    def.width = width;
    def.height = height;
    def.vsync = false;
    def.resizable = false;
    auto window = engine::Window::Open(def);
    if (!window) return window.error();
    auto renderer = engine::Renderer::Create();
    if (!renderer) return renderer.error();
    out.window = std::move(*window);
    out.renderer = std::move(*renderer);
    return {};
}

}  // namespace zedtest
