#pragma once
// Cutting a convex polygon by a straight line (one step of Sutherland-Hodgman), for the UI's
// pieces on screen and for fitting their edges.
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

/// The part of the convex polygon `corners` (in order) where a * x + b * y <= d: empty when
/// nothing of it is, a point or a segment when only its edge is. A corner cut on a line of
/// constant x or y lies exactly on it, so pieces cut apart there meet without a gap.
inline std::vector<Vector2> ClipConvex(const std::vector<Vector2>& corners, float a, float b, float d) {
    std::vector<Vector2> kept;
    kept.reserve(corners.size() + 1);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2& p = corners[i];
        const Vector2& q = corners[(i + 1) % corners.size()];
        const float fp = a * p.x + b * p.y - d, fq = a * q.x + b * q.y - d;
        if (fp <= 0) kept.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            Vector2 cut = p + (q - p) * (fp / (fp - fq));
            if (b == 0) cut.x = d / a;
            if (a == 0) cut.y = d / b;
            kept.push_back(cut);
        }
    }
    return kept;
}

}  // namespace engine
