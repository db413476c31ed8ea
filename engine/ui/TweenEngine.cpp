/*
 * Keeps the running tweens as separate states and drives them from Step: advance() spends the
 * delay, reads the start value, counts passes and hands the progress to apply(), while finish()
 * writes the last value and runs the completion callback. Tween handles hold only an engine
 * pointer and an id, looked up by find() on each call, so a stale handle finds nothing. Ending a
 * tween merely marks it dead; Step erases dead states after its loop, which keeps indices and
 * references valid while callbacks start or kill tweens.
 */
#include "engine/ui/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Frame times summed in float fall a hair short of the duration they add up to.
constexpr float kTimeSlack = 1e-5f;

// Maps NaN and infinities to 0, so that a bad duration, delay or frame time cannot get into
// elapsed, which would never recover from NaN.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

// ---- the handle ------------------------------------------------------------------------

Tween& Tween::ease(Ease e) {
    if (auto* s = engine_ ? engine_->find(id_) : nullptr) s->ease = e;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (auto* s = engine_ ? engine_->find(id_) : nullptr; s && !s->started)
        s->delayLeft = std::max(0.0f, Finite(seconds));
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = engine_ ? engine_->find(id_) : nullptr) {
        // A count of 0 becomes 1 and any negative count -1, so loops > 0 elsewhere means a finite
        // number of passes.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* s = engine_ ? engine_->find(id_) : nullptr) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::ignoreTimeScale(bool ignore) {
    if (auto* s = engine_ ? engine_->find(id_) : nullptr) s->ignoreTimeScale = ignore;
    return *this;
}

bool Tween::alive() const { return engine_ && engine_->find(id_); }

void Tween::Kill(bool complete) {
    TweenEngine::State* s = engine_ ? engine_->find(id_) : nullptr;
    if (!s) return;
    if (complete) engine_->finish(*s);
    else s->dead = true;
}

// ---- creation --------------------------------------------------------------------------

Tween TweenEngine::add(GameObject& target, Kind kind, Vector3 to, float duration) {
    // Each state has its own allocation, so a State reference held by advance() or finish()
    // survives the vector growing when a callback adds a tween.
    auto s = std::make_unique<State>();
    s->id = ++lastId_;
    s->kind = kind;
    s->target = Handle<GameObject>(&target);
    s->to = to;
    s->duration = std::max(0.0f, Finite(duration));
    tweens_.push_back(std::move(s));
    return Tween(this, lastId_);
}

Tween TweenEngine::move(GameObject& target, Vector2 anchoredPosition, float duration) {
    if (!target.GetComponent<RectTransform>()) {
        log_.error("Tween move on " + target.path() + ": the object has no RectTransform");
        return {};
    }
    return add(target, Kind::AnchoredPosition, {anchoredPosition.x, anchoredPosition.y, 0}, duration);
}

Tween TweenEngine::moveLocal(GameObject& target, Vector3 localPosition, float duration) {
    return add(target, Kind::LocalPosition, localPosition, duration);
}

Tween TweenEngine::scale(GameObject& target, Vector3 localScale, float duration) {
    return add(target, Kind::Scale, localScale, duration);
}

Tween TweenEngine::fade(GameObject& target, float alpha, float duration) {
    Kind kind;
    // The choice is fixed here: a CanvasGroup added later does not redirect a graphic fade, and
    // losing the chosen component ends the tween.
    if (target.GetComponent<CanvasGroup>()) kind = Kind::FadeGroup;
    else if (target.GetComponent<Graphic>()) kind = Kind::FadeGraphic;
    else {
        log_.error("Tween fade on " + target.path() + ": the object has no CanvasGroup or Graphic");
        return {};
    }
    return add(target, kind, {alpha, 0, 0}, duration);
}

Tween TweenEngine::value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    Tween t = add(owner, Kind::Value, {to, 0, 0}, duration);
    // find() cannot return null for the tween just added. Its start value is set here, which is
    // why capture() leaves Kind::Value alone.
    State* s = find(t.id());
    s->from = {from, 0, 0};
    s->onValue = std::move(onValue);
    return t;
}

// ---- queries ---------------------------------------------------------------------------

TweenEngine::State* TweenEngine::find(uint64_t id) {
    // A dead state counts as not found even before Step erases it, so set-up calls and alive()
    // treat it as gone at once.
    for (auto& s : tweens_)
        if (s->id == id) return s->dead ? nullptr : s.get();
    return nullptr;
}

const TweenEngine::State* TweenEngine::find(uint64_t id) const { return const_cast<TweenEngine*>(this)->find(id); }

int TweenEngine::Kill(const GameObject& target, bool complete) {
    // Collect first: completion callbacks may start or kill tweens.
    std::vector<uint64_t> ids;
    for (auto& s : tweens_)
        if (!s->dead && s->target.get() == &target) ids.push_back(s->id);
    // Each id is looked up again, so a tween that an earlier completion callback ended is skipped
    // rather than completed twice.
    for (uint64_t id : ids) Tween(this, id).Kill(complete);
    return static_cast<int>(ids.size());
}

bool TweenEngine::IsTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& s) { return !s->dead && s->target.get() == &target; });
}

int TweenEngine::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->dead; }));
}

// ---- stepping --------------------------------------------------------------------------

bool TweenEngine::capture(State& s) {
    GameObject* go = s.target.get();
    if (!go) return false;
    switch (s.kind) {
        case Kind::AnchoredPosition: {
            auto* rect = go->GetComponent<RectTransform>();
            if (!rect) return false;
            s.from = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
            return true;
        }
        case Kind::LocalPosition: s.from = go->transform().localPosition(); return true;
        case Kind::Scale: s.from = go->transform().localScale(); return true;
        case Kind::FadeGroup: {
            auto* group = go->GetComponent<CanvasGroup>();
            if (!group) return false;
            s.from = {group->alpha, 0, 0};
            return true;
        }
        case Kind::FadeGraphic: {
            auto* graphic = go->GetComponent<Graphic>();
            if (!graphic) return false;
            s.from = {graphic->color.a, 0, 0};
            return true;
        }
        case Kind::Value: return true;
    }
    return false;
}

bool TweenEngine::apply(State& s, float passProgress) {
    GameObject* go = s.target.get();
    if (!go) return false;
    // Odd passes run back: of three PingPong passes, 0 and 2 go forwards and 1 returns. Feeding 1
    // - passProgress to the ease plays it in reverse.
    bool backwards = s.loopType == LoopType::PingPong && s.pass % 2 == 1;
    float k = Evaluate(s.ease, backwards ? 1 - passProgress : passProgress);
    // If the ease returns a value outside 0 to 1, the result goes beyond the end points instead of
    // being cut off.
    Vector3 v = Vector3::LerpUnclamped(s.from, s.to, k);
    switch (s.kind) {
        case Kind::AnchoredPosition: {
            auto* rect = go->GetComponent<RectTransform>();
            if (!rect) return false;
            rect->anchoredPosition = {v.x, v.y};
            return true;
        }
        case Kind::LocalPosition: go->transform().setLocalPosition(v); return true;
        case Kind::Scale: go->transform().setLocalScale(v); return true;
        case Kind::FadeGroup: {
            auto* group = go->GetComponent<CanvasGroup>();
            if (!group) return false;
            group->alpha = v.x;
            return true;
        }
        case Kind::FadeGraphic: {
            auto* graphic = go->GetComponent<Graphic>();
            if (!graphic) return false;
            graphic->color.a = v.x;
            return true;
        }
        case Kind::Value:
            if (s.onValue) s.onValue(v.x);
            return true;
    }
    return false;
}

void TweenEngine::finish(State& s) {
    // Completing a tween still in its delay reads the start value now, because a PingPong with an
    // even pass count ends there.
    if (!s.started) {
        s.started = true;
        if (!capture(s)) {
            s.dead = true;
            return;
        }
    }
    // Jumps to the last pass so that apply() picks the right direction: with PingPong, loops 4
    // gives pass 3, which runs backwards and ends at the start value. An endless tween keeps its
    // current pass.
    if (s.loops > 0) s.pass = s.loops - 1;
    bool applied = apply(s, 1);
    // Dead before the callback runs, so the callback sees alive() as false and a Kill of this
    // tween cannot complete it again.
    s.dead = true;
    // Move the callback out first: it may start, kill or re-target tweens, this one included.
    std::function<void()> done = std::move(s.onComplete);
    if (applied && done) done();
}

void TweenEngine::advance(State& s, float dt) {
    GameObject* go = s.target.get();
    if (!go || go->isDestroyed()) {
        s.dead = true;
        return;
    }
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > kTimeSlack) return;
        // Time beyond the delay carries into the tween: 0.1 s left and a step of 0.25 s give 0.15
        // s of progress.
        dt = std::max(0.0f, -s.delayLeft);
        s.delayLeft = 0;
    }
    if (!s.started) {
        s.started = true;
        if (!capture(s)) {
            s.dead = true;
            return;
        }
    }
    s.elapsed += dt;
    // A zero duration must leave here: with endless loops the while below would never end.
    if (s.duration <= 0) {
        finish(s);
        return;
    }
    // Subtracting the duration keeps the overshoot: duration 1 and elapsed 2.3 use up two passes
    // and leave 0.3 for the third.
    while (s.elapsed >= s.duration - kTimeSlack) {
        if (s.loops > 0 && s.pass + 1 >= s.loops) {
            finish(s);
            return;
        }
        s.elapsed = std::max(0.0f, s.elapsed - s.duration);
        ++s.pass;
    }
    if (!apply(s, s.elapsed / s.duration)) s.dead = true;
}

void TweenEngine::Step(float scaledDt, float unscaledDt) {
    // Tweens started by callbacks during this step wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *tweens_[i];
        if (!s.dead) advance(s, s.ignoreTimeScale ? Finite(unscaledDt) : Finite(scaledDt));
    }
    std::erase_if(tweens_, [](const auto& s) { return s->dead; });
}

}  // namespace engine
