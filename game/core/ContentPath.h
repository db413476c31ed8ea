#pragma once
// Where the authored content (data assets) lives, found at run time so that the game runs from
// its build folder, from an installed prefix, or wherever it is copied:
//   1. the folder named by the environment variable ZEDLINE_CONTENT_DIR, when it is set;
//   2. "content" beside the executable (the build folder links it to the source tree's);
//   3. "../share/zedline/content" from the executable's folder (`cmake --install`).
// The first of 2 and 3 holding a "data" folder wins.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The content directory joined with `relative`, e.g. ContentPath("data/zombies.json"). With no
/// content found, a path under the first place looked at (so loading it names a real place).
std::filesystem::path ContentPath(std::string_view relative);

/// The content directory, or none with `outWhy` saying where it was looked for.
std::optional<std::filesystem::path> FindContentDirectory(std::string& outWhy);

}  // namespace game
