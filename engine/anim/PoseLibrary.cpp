/*
 * Stores pose functions in an ordered map whose transparent comparison lets find() search by
 * string view without building a string.
 */
#include "engine/anim/PoseLibrary.h"

namespace engine {

void PoseLibrary::add(std::string key, PoseFunction pose) { poses_[std::move(key)] = std::move(pose); }

const PoseFunction* PoseLibrary::find(std::string_view key) const {
    auto it = poses_.find(key);
    return it == poses_.end() ? nullptr : &it->second;
}

}  // namespace engine
