#pragma once
// Where a game session's engine log goes: every line to a log file beside the save (the
// user's data folder by default), and to the terminal only the warnings and errors, unless
// --verbose asks for every line there too. The log in memory (the automation protocol's `log`
// command) keeps every line either way.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace app {

struct SessionLog {
    engine::Log::Sink sink;
    /// Why the log file could not be written (the terminal still gets its lines).
    std::optional<std::string> fileError;
};

/// The log file of a session whose save is `savePath`: "zedline.log" in the same folder.
std::filesystem::path LogFileBeside(const std::filesystem::path& savePath);

/// Truncates `file` (creating its folder) and returns the sink described above.
SessionLog OpenSessionLog(const std::filesystem::path& file, bool verbose, std::FILE* terminal = stderr);

}  // namespace app
