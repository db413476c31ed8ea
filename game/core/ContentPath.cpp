#include "game/core/ContentPath.h"

#ifndef ZEDLINE_CONTENT_DIR
#error "ZEDLINE_CONTENT_DIR must name the content directory (set on zed_game)"
#endif

namespace game {

std::filesystem::path ContentPath(std::string_view relative) {
    return std::filesystem::path(ZEDLINE_CONTENT_DIR) / std::filesystem::path(relative);
}

}  // namespace game
