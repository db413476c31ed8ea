#pragma once
// Tweens of UI (and other) objects: anchored or local position, scale, alpha and plain values,
// advanced once per frame in the world's animation phase (UISystem::animate). A tween belongs
// to its target object: it dies without completing when the object is destroyed; it keeps
// running while the object is inactive. Several tweens of one property all write it; the
// last started wins each frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Tween.h"

namespace engine {

class GameObject;
class Log;

class TweenEngine {
public:
    explicit TweenEngine(Log& log) : log_(log) {}
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// The RectTransform's anchoredPosition; an object without one is a logged error and gives
    /// a dead tween.
    Tween move(GameObject& target, Vector2 anchoredPosition, float duration);
    Tween moveLocal(GameObject& target, Vector3 localPosition, float duration);
    Tween scale(GameObject& target, Vector3 localScale, float duration);
    /// The CanvasGroup's alpha, else the first Graphic's colour alpha; neither is a logged error.
    Tween fade(GameObject& target, float alpha, float duration);
    /// Calls `onValue` with the eased value every step; dies with `owner`.
    Tween value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onValue);

    /// Kills every tween of `target`; returns how many.
    int Kill(const GameObject& target, bool complete = false);
    bool IsTweening(const GameObject& target) const;
    int activeCount() const;

    /// One frame: scaled and unscaled seconds.
    void Step(float scaledDt, float unscaledDt);

private:
    friend class Tween;
    enum class Kind { AnchoredPosition, LocalPosition, Scale, FadeGroup, FadeGraphic, Value };
    struct State {
        uint64_t id = 0;
        Kind kind = Kind::Value;
        Handle<GameObject> target;
        Vector3 from, to;
        float duration = 0;
        float delayLeft = 0;
        Ease ease = Ease::Linear;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool ignoreTimeScale = false;
        std::function<void()> onComplete;
        std::function<void(float)> onValue;
        float elapsed = 0;
        int pass = 0;
        bool started = false;
        bool dead = false;
    };

    Tween add(GameObject& target, Kind kind, Vector3 to, float duration);
    State* find(uint64_t id);
    const State* find(uint64_t id) const;
    /// Reads the start value; false when the target lost what the tween drives.
    bool capture(State& s);
    bool apply(State& s, float passProgress);
    void finish(State& s);
    void advance(State& s, float dt);

    Log& log_;
    std::vector<std::unique_ptr<State>> tweens_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
