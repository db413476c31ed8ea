#pragma once
// PNG files of RGBA pixels, for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// Writes `rgba` (width * height * 4 bytes, top row first) to `path`. Returns the path, or
/// an error naming the file when it cannot be written or the sizes do not match.
Result<std::string> WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
