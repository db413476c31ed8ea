/*
 * Interpolates linearly between two integers and writes the current one to a text; Start arms the
 * count, and nothing moves until Step is called.
 */
#include "game/menu/CountAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void CountAnimation::Start(int from, int to, engine::Handle<engine::Text> text) {
    currentValue = from;
    targetValue = to;
    txtComponent = std::move(text);
    t = 0;
    isAnimating = true;
}

void CountAnimation::Step(float dt, float duration) {
    if (!isAnimating) return;
    t = duration > 0 ? std::min(1.0f, t + dt / duration) : 1.0f;
    // The difference is taken in double, so far-apart ints cannot overflow. From 100 to 200, t =
    // 0.255 gives 125.5 and shows 125.
    const double value = currentValue + (static_cast<double>(targetValue) - currentValue) * t;
    tempValue = static_cast<int>(std::trunc(value));
    if (txtComponent) txtComponent->text = std::to_string(tempValue);
    if (t >= 1) isAnimating = false;
}

}  // namespace game
