#pragma once
// Procedural poses: a pose function turns a playback time into rotations and offsets of named
// parts ("head", "torso", "armL", "magazine", ...), relative to each part's rest pose.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

struct PoseTime {
    /// Seconds into the current pass of the clip (held at the end for clips that do not loop).
    float time = 0;
    /// time / length, in [0, 1].
    float normalizedTime = 0;
    float length = 0;
    /// Seconds of clip time since playback of the state or clip began, all loops included.
    float stateTime = 0;
};

struct PartPose {
    std::string part;
    /// Rotation in degrees about the part's own axes, applied after its rest rotation.
    Vector3 euler;
    /// Added to the rest position.
    Vector3 offset;
};

class Pose {
public:
    /// Sets (or replaces) what the pose does to one part.
    void set(std::string_view part, const Vector3& eulerDegrees, const Vector3& offset = {});
    const std::vector<PartPose>& parts() const { return parts_; }
    void clear() { parts_.clear(); }

private:
    std::vector<PartPose> parts_;
};

/// Writes the parts it moves into `out`; parts it leaves out stay at rest (or show lower layers).
using PoseFunction = std::function<void(const PoseTime& time, Pose& out)>;

/// One pose to show: the library key of a playing state or clip, its time and its blend weight.
/// `key` points into the playing controller or clip and is valid during the current frame only.
struct PoseSample {
    std::string_view key;
    PoseTime time;
    float weight = 1;
};

}  // namespace engine
