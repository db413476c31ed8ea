/*
 * Keeps one entry per part name by linear search, overwriting a known part and appending a new
 * one.
 */
#include "engine/anim/Pose.h"

namespace engine {

void Pose::set(std::string_view part, const Vector3& eulerDegrees, const Vector3& offset) {
    for (PartPose& p : parts_)
        if (p.part == part) {
            p.euler = eulerDegrees;
            p.offset = offset;
            return;
        }
    parts_.push_back({std::string(part), eulerDegrees, offset});
}

}  // namespace engine
