#pragma once
// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction that starts at
// 0 and ends at 1 (Back and Elastic overshoot in between). Names, for data assets, are the
// enumerator names with a lower-case first letter ("outBack").
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace engine
