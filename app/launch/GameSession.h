#pragma once
// A world set up to play the game: the seed, the player's save (or a given file), every scene
// registered and the start-up scene loaded.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/launch/LaunchOptions.h"
#include "engine/core/World.h"

namespace app {

struct GameSession {
    std::unique_ptr<engine::World> world;
    /// One line for the player when the save could not be used as it was: already in the log
    /// (and so on standard error), and shown by the main menu.
    std::optional<std::string> saveNotice;
    /// The save's keys as opened, before the start-up scene ran (what a recorded run starts from).
    std::map<std::string, engine::StoreValue, std::less<>> storeAtOpen;
};

/// Opens the save named by the options (the default save file when none) and builds the world;
/// its log goes to "zedline.log" beside the save, and warnings and errors (every line with
/// --verbose) to `terminal` (SessionLog.h).
GameSession StartGameSession(const LaunchOptions& options, std::FILE* terminal = stderr);

}  // namespace app
