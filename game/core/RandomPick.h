#pragma once
// Drawing a different entry of a list without a retry loop.
#include "engine/core/Random.h"

namespace game {

/// A random index in [0, count) other than `previous`, drawn from the count - 1 others so it
/// needs no retry loop. With a single candidate there is no other choice and 0 is used again;
/// a `previous` outside the list allows every index.
inline int PickAvoiding(engine::Random& random, int count, int previous) {
    if (count <= 1) return 0;
    if (previous < 0 || previous >= count) return random.range(0, count);
    int pick = random.range(0, count - 1);
    return pick >= previous ? pick + 1 : pick;
}

}  // namespace game
