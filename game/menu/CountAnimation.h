#pragma once
// A number on a text counting from one value to another over a duration, as balances change.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

struct CountAnimation {
    int currentValue = 0;
    int targetValue = 0;
    engine::Handle<engine::Text> txtComponent;
    int tempValue = 0;
    /// Progress 0 … 1.
    float t = 1;
    bool isAnimating = false;

    /// Counts from `from` to `to` on `text`, from the start.
    void Start(int from, int to, engine::Handle<engine::Text> text);
    /// Advances by `dt` of a count lasting `duration` seconds and shows the value.
    void Step(float dt, float duration);
};

}  // namespace game
