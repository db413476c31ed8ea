#pragma once
// Every data asset the scenes read (content/data): checked once, before a world starts, so a
// malformed asset stops the start with its one line (file, entry, problem) instead of failing
// in the middle of a frame. The assets stay loaded for the scenes to use.
#include <optional>
#include <string>

namespace content {

/// Finds the content folder and loads the weapon and zombie profiles, the player profile, the
/// zone table and the animation controllers. None when all is well; otherwise the first
/// problem, as one line.
std::optional<std::string> CheckContentAssets();

}  // namespace content
