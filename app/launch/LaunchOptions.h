#pragma once
// What the command line asks for. Parsing never exits the process: it reports help or an
// error as text for main to print.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class AutoplayLevel { Stage, Bonus, Survival };
/// "stage", "bonus", "survival".
const char* AutoplayLevelName(AutoplayLevel level);
std::optional<AutoplayLevel> AutoplayLevelFromName(std::string_view name);

struct LaunchOptions {
    bool headless = false;
    std::optional<AutoplayLevel> autoplay;
    int zone = 0;
    /// Autoplayed survival: how many zombies come (0: the level as authored, 30).
    int horde = 0;
    /// Seconds of frames after an autoplayed level starts before it stops unfinished.
    float timeLimit = 240;
    /// Autoplay: write the seed and the run's input stream with per-frame world hashes here.
    std::string recordPath;
    /// Play a recorded run back and check its hashes (headless; the level comes from the file).
    std::string replayPath;
    uint64_t seed = 1;
    /// Empty: the default save file in the user's data folder.
    std::string savePath;
    std::string screenshotPath;
    float screenshotAfter = 3.0f;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mute = false;
    /// Every engine log line on the terminal too, not only the warnings and errors.
    bool verbose = false;
    /// The development keys and test controls (free chests, experience, calendar advance).
    bool devControls = false;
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
