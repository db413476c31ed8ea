#pragma once
// What the command line asks for. Parsing never exits the process: it reports help or an
// error as text for main to print.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class AutoplayLevel { Stage, Bonus, Survival };

struct LaunchOptions {
    bool headless = false;
    std::optional<AutoplayLevel> autoplay;
    int zone = 0;
    uint64_t seed = 1;
    /// Empty: the default save file in the user's data folder.
    std::string savePath;
    std::string screenshotPath;
    float screenshotAfter = 3.0f;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mute = false;
    bool automation = false;
    std::optional<int> automationPort;
};

struct ParsedLaunch {
    LaunchOptions options;
    /// Set when the process should print it and stop (help, version, or a usage error).
    std::optional<std::string> message;
    int exitCode = 0;
};

/// Parses argv (argv[0] is the program name).
ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& args);

}  // namespace app
