#pragma once
// Where the authored content (data assets, scenes) lives. The build sets ZEDLINE_CONTENT_DIR to
// the source tree's content/ folder, so tests and the game read the same files.
#include <filesystem>
#include <string_view>

namespace game {

/// The content directory joined with `relative`, e.g. ContentPath("data/zombies.json").
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace game
