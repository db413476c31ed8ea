#pragma once
// Nine-point alignment of text in its rect and of children in a layout group.
#include "engine/core/math/Vector3.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Where the anchor sits in a unit box, y up: UpperLeft is (0, 1), LowerRight is (1, 0).
constexpr Vector2 AnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a), column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine
