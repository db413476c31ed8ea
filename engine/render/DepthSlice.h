#pragma once
// A frame's cameras share one depth buffer. Each camera that clears depth after the first draws
// into a slice of the depth range nearer than every slice before it instead of clearing the whole
// buffer again: its fragments pass whatever the earlier cameras left, as over a cleared buffer,
// and a camera that clears nothing shares the slice of the one before, testing against its
// depths as it would have. The first slice keeps all but a sixteenth of the 24-bit range (a
// tenth of a bit); the later ones (a weapon camera) share that sixteenth, 2^20 steps
// for one, each ending short of the next farther one by more than a decal's depth offset pulls.
#include <algorithm>

#include "engine/core/Camera.h"

namespace engine {

struct DepthSlice {
    static constexpr float kLaterShare = 1.0f / 16;

    float nearDepth = 0;
    float farDepth = 1;

    /// The slice of the `index`th of a frame's `count` depth-clearing cameras (0 the first).
    static DepthSlice Of(int index, int count) {
        if (count <= 1) return {0, 1};
        if (index <= 0) return {kLaterShare, 1};
        const float width = kLaterShare / static_cast<float>(count - 1);
        const float nearDepth = width * static_cast<float>(count - 1 - std::min(index, count - 1));
        return {nearDepth, nearDepth + width * (63.0f / 64)};
    }
};

inline bool ClearsDepth(CameraClear clear) { return clear != CameraClear::Nothing; }

}  // namespace engine
