#pragma once
// A value over time given by keyframes, straight between neighbours and held flat before the
// first and after the last. No keys: 0.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }

    float Evaluate(float time) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
        const Keyframe& b = *next;
        const Keyframe& a = *(next - 1);
        return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    }
    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
