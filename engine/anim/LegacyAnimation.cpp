/*
 * Keeps one playback state per clip name, moves the playing ones forward each evaluation and turns
 * them into queued events and weighted pose samples. Play, CrossFade and Stop only set up a
 * state's time, weight and fade rate; evaluate then advances time, applies fades and halts clips
 * that ended or faded out, and poseSamples reads what is left. OnEnable registers the component
 * with the AnimationSystem, and OnDisable removes it and rewinds every clip.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EventSweep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

float LegacyAnimationState::normalizedTime() const {
    float l = length();
    return l > 0 ? static_cast<float>(time / l) : 0.0f;
}

void LegacyAnimation::AddClip(AnimationClipRef c) {
    if (!c) return;
    // Copied first because c is moved away in the same call that needs the name.
    std::string name = c->name;
    AddClip(std::move(c), std::move(name));
}

void LegacyAnimation::AddClip(AnimationClipRef c, std::string name) {
    if (!c) return;
    LegacyAnimationState* s = state(name);
    if (!s) {
        // A deque leaves references to existing elements valid when it grows at the end, so states
        // handed out earlier survive this.
        s = &states_.emplace_back();
        s->name_ = std::move(name);
    }
    // A replaced clip stops here, so its old time and weight are not applied to the new clip.
    halt(*s);
    s->clip_ = std::move(c);
    s->wrapMode = s->clip_->wrapMode;
    s->speed = 1;
}

void LegacyAnimation::ensureDefaultClip() {
    // The public clip field can change at any time, so this is checked on use. A state already
    // holding that name is kept.
    if (clip && !state(clip->name)) AddClip(clip);
}

LegacyAnimationState* LegacyAnimation::state(std::string_view name) {
    for (auto& s : states_)
        if (s.name_ == name) return &s;
    return nullptr;
}

const LegacyAnimationState* LegacyAnimation::state(std::string_view name) const {
    return const_cast<LegacyAnimation*>(this)->state(name);
}

LegacyAnimationState* LegacyAnimation::require(std::string_view name) {
    ensureDefaultClip();
    LegacyAnimationState* s = state(name);
    // insert reports true only for a new name, which limits the warning to one per name.
    if (!s && warned_.insert(std::string(name)).second)
        log().warning("LegacyAnimation on " + gameObject().name() + ": no clip named '" + std::string(name) + "'");
    return s;
}

LegacyAnimationState& LegacyAnimation::operator[](std::string_view name) {
    if (LegacyAnimationState* s = require(name)) return *s;
    // Reset on each miss, so values written through an earlier unknown name do not linger.
    detached_ = LegacyAnimationState();
    return detached_;
}

void LegacyAnimation::start(LegacyAnimationState& s) {
    // A clip already playing keeps its time. The weight is left to the caller: Play sets it to 1,
    // CrossFade ramps it.
    if (!s.playing_) {
        s.time = s.speed < 0 ? s.length() : 0;
        // Makes the first sweep include its starting point, so an event at time 0 fires.
        s.fresh_ = true;
        s.playing_ = true;
    }
}

void LegacyAnimation::halt(LegacyAnimationState& s) {
    s.playing_ = false;
    s.time = 0;
    s.weight_ = 0;
    s.fadeRate_ = 0;
}

bool LegacyAnimation::Play() {
    ensureDefaultClip();
    return clip && Play(clip->name);
}

bool LegacyAnimation::Play(std::string_view name) {
    LegacyAnimationState* target = require(name);
    if (!target) return false;
    for (auto& s : states_)
        if (&s != target) halt(s);
    start(*target);
    target->weight_ = 1;
    target->fadeRate_ = 0;
    return true;
}

bool LegacyAnimation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negation so that NaN also falls back to Play.
    if (!(fadeLength > 0)) return Play(name);
    LegacyAnimationState* target = require(name);
    if (!target) return false;
    // The rate is for a full weight change. With fadeLength 0.5 it is 2 per second, so a clip at
    // weight 1 is gone after 0.5 s and one at 0.4 after 0.2 s.
    const float rate = 1.0f / fadeLength;
    for (auto& s : states_)
        if (&s != target && s.playing_) s.fadeRate_ = -rate;
    start(*target);
    target->fadeRate_ = target->weight_ < 1 ? rate : 0;
    return true;
}

void LegacyAnimation::Stop() {
    for (auto& s : states_) halt(s);
}

void LegacyAnimation::Stop(std::string_view name) {
    if (LegacyAnimationState* s = require(name)) halt(*s);
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    const LegacyAnimationState* s = state(name);
    return s && s->playing_;
}

bool LegacyAnimation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const LegacyAnimationState& s) { return s.playing_; });
}

float LegacyAnimation::GetClipLength(std::string_view name) const {
    // The cast is needed because require may add the default clip and record a warning.
    const LegacyAnimationState* s = const_cast<LegacyAnimation*>(this)->require(name);
    return s ? s->length() : 0.0f;
}

void LegacyAnimation::evaluate(float dt, std::vector<PendingAnimationEvent>& outEvents) {
    for (auto& s : states_) {
        if (!s.playing_) continue;
        const double length = s.length();
        const double from = s.time;
        const double to = from + static_cast<double>(dt) * s.speed;
        const bool loop = s.wrapMode == WrapMode::Loop;
        // With length 2, time 1.9 and a step of 0.2, to is 2.1. A loop keeps 2.1 and so passes an
        // event at 0.05 again; other modes stop at 2.
        const double reached = loop ? to : std::clamp(to, 0.0, std::max(length, 0.0));
        QueueEvents(s.clip_->events, length, loop, from, reached, s.fresh_, gameObject(), outEvents);
        // Stays set while time stands still, as with dt 0, so the start event is not lost.
        if (reached != from) s.fresh_ = false;
        s.time = reached;

        // Tested after the events are queued, because halt rewinds time. Modes other than Loop and
        // Once stay playing, held at the clamped end.
        const bool ended = s.wrapMode == WrapMode::Once &&
                           (length <= 0 || (s.speed > 0 && to >= length) || (s.speed < 0 && to <= 0));
        if (ended) {
            halt(s);
            continue;
        }
        if (s.fadeRate_ != 0) {
            // Fades run on dt alone, unaffected by the clip's speed.
            s.weight_ = std::clamp(s.weight_ + s.fadeRate_ * dt, 0.0f, 1.0f);
            if (s.weight_ <= 0) halt(s);
            else if (s.weight_ >= 1) s.fadeRate_ = 0;
        }
    }
}

void LegacyAnimation::poseSamples(std::vector<PoseSample>& out) const {
    const std::size_t first = out.size();
    for (const auto& s : states_) {
        if (!s.playing_ || s.weight_ <= 0) continue;
        const double length = s.length();
        // Using floor also wraps backward loops: with length 2, time 5 gives 1 and time -0.5 gives
        // 1.5.
        double t = length <= 0                    ? 0
                   : s.wrapMode == WrapMode::Loop ? s.time - std::floor(s.time / length) * length
                                                  : std::clamp(s.time, 0.0, length);
        PoseTime pt{static_cast<float>(t), length > 0 ? static_cast<float>(t / length) : 0.0f, s.length(),
                    static_cast<float>(s.speed < 0 ? length - s.time : s.time)};
        out.push_back({s.clip_->poseKey(), pt, s.weight_});
    }
    auto begin = out.begin() + static_cast<std::ptrdiff_t>(first);
    // Sorts only the samples appended here; equal weights keep the order in which clips were
    // added.
    std::stable_sort(begin, out.end(), [](const PoseSample& a, const PoseSample& b) { return a.weight > b.weight; });
    if (begin != out.end()) begin->weight = 1;
}

void LegacyAnimation::OnEnable() {
    world().system<AnimationSystem>().add(*this);
    if (playAutomatically && clip) Play();
}

void LegacyAnimation::OnDisable() {
    // FindSystem is tested for null because the system may not exist at this point.
    if (auto* system = world().FindSystem<AnimationSystem>()) system->remove(*this);
    Stop();
}

void LegacyAnimation::Fields(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("playAutomatically", playAutomatically);
    v.field("useUnscaledTime", useUnscaledTime);
    // The casts pick the overloads that take no clip name.
    v.op("Play", this, static_cast<bool (LegacyAnimation::*)()>(&LegacyAnimation::Play));
    v.op("Stop", this, static_cast<void (LegacyAnimation::*)()>(&LegacyAnimation::Stop));
}

}  // namespace engine
