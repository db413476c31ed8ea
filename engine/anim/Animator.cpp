/*
 * Plays the states of a shared controller, keeping clocks, fades and parameter values per
 * component. Lookups and evaluation go through bind, which rebuilds that runtime state when the
 * controller field has changed. Each evaluate advances the clocks of every layer, queues the
 * events passed, and either moves a fade along or looks for a transition to take. It leaves layer
 * 0's movement in two deltas, which moveByRootMotion applies later in the frame.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EventSweep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace engine {

namespace {

/// Whether playback from n0 to n1 (normalized, forward) passed point + k for a whole k >= 0.
bool passedRepeating(double point, double n0, double n1, bool includeStart) {
    // k is the first repeat whose point lies after n0, or at n0 when the start counts. With point
    // 0.25 and playback from 0.9 to 1.3, floor(0.65) + 1 gives k = 1, and 1.25 <= 1.3 is a hit.
    // From 0.25 to 0.3 the flag decides: ceil(0) gives k = 0 and a hit, floor(0) + 1 gives k = 1
    // and none.
    double k = includeStart ? std::ceil(n0 - point) : std::floor(n0 - point) + 1;
    // Rules out repeats before time 0, which playback from a negative time would otherwise match.
    k = std::max(k, 0.0);
    return point + k <= n1;
}

}  // namespace

// ---- binding and lookups --------------------------------------------------------------------

bool Animator::bind() const {
    // A new controller takes effect at the next use. The old times and parameter values are thrown
    // away, because their indices belong to the old controller. This is const since a getter may
    // be the first to bind.
    if (bound_ != controller) {
        bound_ = controller;
        resetRuntime();
    }
    return bound_ != nullptr;
}

// Fills params_ in the order of the controller's parameters, so one index fits both lists. Without
// a controller both runtime lists stay empty.
void Animator::resetRuntime() const {
    layers_.clear();
    params_.clear();
    if (!bound_) return;
    for (const AnimatorParameterDef& p : bound_->parameters()) {
        Parameter value;
        // The default goes into the slot of the declared type: an Int default of 2.7 becomes 2, a
        // nonzero Bool default becomes true, and a trigger starts unset.
        value.f = p.type == AnimatorParameterType::Float ? p.defaultValue : 0;
        value.i = p.type == AnimatorParameterType::Int ? static_cast<int>(p.defaultValue) : 0;
        value.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0;
        params_.push_back(value);
    }
    layers_.resize(bound_->layerCount());
    // The default state is later used as an index without a check, so it must be valid for its
    // layer.
    for (int i = 0; i < bound_->layerCount(); ++i) layers_[i].current.state = bound_->layer(i).defaultState;
}

void Animator::Rebind() {
    bind();
    // bind resets only after a controller change; this covers the case where the controller is the
    // same.
    resetRuntime();
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
}

void Animator::warnOnce(const std::string& message) const {
    // The whole text is the key, so a lookup that fails every frame logs once, while another name
    // or layer still gets its own warning.
    if (warned_.insert(message).second) log().warning("Animator on " + gameObject().name() + ": " + message);
}

// Binds before looking up, so a result of 0 or more is a valid index into params_. Every failure
// warns and gives -1, which setters treat as nothing to do and getters as zero or false.
int Animator::parameter(std::string_view name, AnimatorParameterType type) const {
    if (!bind()) {
        warnOnce("has no controller");
        return -1;
    }
    int index = bound_->parameterIndex(name);
    if (index < 0) {
        warnOnce("parameter '" + std::string(name) + "' does not exist in controller '" + bound_->name() + "'");
        return -1;
    }
    AnimatorParameterType actual = bound_->parameters()[index].type;
    if (actual != type) {
        warnOnce("parameter '" + std::string(name) + "' is of type " + ToString(actual) + ", not " + ToString(type));
        return -1;
    }
    return index;
}

// A non-null result also tells the caller that bound_ and layers_ are current and that the layer
// index is in range. The pointer is good until the next reset.
const Animator::Layer* Animator::layerAt(int layer) const {
    if (!bind()) {
        warnOnce("has no controller");
        return nullptr;
    }
    if (layer < 0 || layer >= bound_->layerCount()) {
        warnOnce("layer " + std::to_string(layer) + " does not exist in controller '" + bound_->name() + "'");
        return nullptr;
    }
    return &layers_[layer];
}

int Animator::stateAt(int layer, std::string_view stateName) const {
    if (!layerAt(layer)) return -1;
    int state = bound_->stateIndex(layer, stateName);
    if (state < 0)
        warnOnce("state '" + std::string(stateName) + "' does not exist in layer " + std::to_string(layer) +
                 " of controller '" + bound_->name() + "'");
    return state;
}

// ---- parameters ---------------------------------------------------------------------------

void Animator::SetFloat(std::string_view name, float value) {
    int i = parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    params_[i].f = value;
    // Drops the speed left over from damped calls, so the next damped call starts from rest.
    params_[i].dampVelocity = 0;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (dampTime <= 0) return SetFloat(name, value);
    int i = parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    // Covers part of the way per call and keeps its speed in dampVelocity, so it has to be called
    // each frame with that frame's time.
    params_[i].f = Mathf::SmoothDamp(params_[i].f, value, params_[i].dampVelocity, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : params_[i].f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = parameter(name, AnimatorParameterType::Int); i >= 0) params_[i].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : params_[i].i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = parameter(name, AnimatorParameterType::Bool); i >= 0) params_[i].b = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && params_[i].b;
}

void Animator::SetTrigger(std::string_view name) {
    // Triggers share the bool slot. One stays set until a transition that tests it is taken,
    // ResetTrigger is called or the runtime state is reset.
    if (int i = parameter(name, AnimatorParameterType::Trigger); i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = parameter(name, AnimatorParameterType::Trigger); i >= 0) params_[i].b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && params_[i].b;
}

// ---- states -------------------------------------------------------------------------------

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state = stateAt(layer, stateName);
    if (state < 0) return false;
    Layer& l = layers_[layer];
    // normalizedTime counts in state lengths: 0.5 in a 2 s state starts at 1 s. The final true
    // marks the start point as not yet swept, so that an exit time lying exactly there still
    // counts.
    l.current = {state, static_cast<double>(normalizedTime) * bound_->state(layer, state).length, true};
    l.next = {};
    return true;
}

bool Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer) {
    // The negated test sends NaN to Play along with zero and negative durations, which keeps
    // fadeDuration positive for the divisions by it.
    if (!(durationSeconds > 0)) return Play(stateName, layer);
    int state = stateAt(layer, stateName);
    if (state < 0) return false;
    Layer& l = layers_[layer];
    // A fade under way is cut short: its target becomes the current state, keeping its time, and
    // the new fade starts from there.
    if (l.next.state >= 0) l.current = l.next;
    l.next = {state, 0, true};
    l.fadeDuration = durationSeconds;
    l.fadeElapsed = 0;
    return true;
}

// A speed parameter multiplies the state's own speed: 1.5 with a parameter of 2 gives 3, 0 halts
// the state and a negative value runs it backwards.
float Animator::stateSpeed(int layer, int state) const {
    float s = bound_->state(layer, state).speed;
    int p = bound_->layer(layer).speedParameter[state];
    return p < 0 ? s : s * params_[p].f;
}

AnimatorStateInfo Animator::info(int layer, const Playing& p) const {
    AnimatorStateInfo out;
    if (p.state < 0) return out;
    const AnimatorStateDef& s = bound_->state(layer, p.state);
    out.name = s.name;
    out.clip = s.clipName();
    out.length = s.length;
    // Not wrapped: 5 s into a 2 s loop reads 2.5, so the whole part counts finished passes.
    out.normalizedTime = static_cast<float>(p.time / s.length);
    out.speed = stateSpeed(layer, p.state);
    out.loop = s.loop;
    return out;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const Layer* l = layerAt(layer);
    return l ? info(layer, l->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const Layer* l = layerAt(layer);
    return l ? info(layer, l->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const Layer* l = layerAt(layer);
    return l && l->next.state >= 0;
}

int Animator::layerCount() const { return bind() ? bound_->layerCount() : 0; }

PoseTime Animator::poseTime(int layer, const Playing& p) const {
    const AnimatorStateDef& s = bound_->state(layer, p.state);
    const double length = s.length;
    // floor also wraps backward playback: -0.5 s in a 2 s loop becomes 1.5 s. A state that does
    // not loop holds its first or last frame.
    double t = s.loop ? p.time - std::floor(p.time / length) * length : std::clamp(p.time, 0.0, length);
    return {static_cast<float>(t), static_cast<float>(t / length), s.length, static_cast<float>(p.time)};
}

void Animator::poseSamples(std::vector<PoseSample>& out) const {
    if (!bind()) return;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        const Layer& l = layers_[i];
        // Within a layer the current state comes first at full weight and the next one follows at
        // the fade's weight, so the weights do not add up to 1.
        out.push_back({bound_->state(i, l.current.state).poseKey(), poseTime(i, l.current), 1.0f});
        if (l.next.state >= 0)
            out.push_back({bound_->state(i, l.next.state).poseKey(), poseTime(i, l.next),
                           std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f)});
    }
}

// ---- evaluation ---------------------------------------------------------------------------

Animator::Advance Animator::advance(int layer, Playing& p, float dt, std::vector<PendingAnimationEvent>& outEvents) {
    const AnimatorStateDef& s = bound_->state(layer, p.state);
    Advance a;
    a.from = p.time;
    a.to = p.time + static_cast<double>(dt) * stateSpeed(layer, p.state);
    a.includedStart = p.fresh;
    // The seconds the clip really moved, which scale root motion. In a 1 s state that does not
    // loop, a step from 0.9 to 1.2 counts 0.1 and later steps count 0, so the body stops with the
    // clip.
    if (s.loop) a.clipSeconds = a.to - a.from;
    else a.clipSeconds = std::clamp(a.to, 0.0, double(s.length)) - std::clamp(a.from, 0.0, double(s.length));
    QueueEvents(s.events, s.length, s.loop, a.from, a.to, p.fresh, gameObject(), outEvents);
    // A step of no length keeps the state fresh, so a paused frame does not use up the start
    // point.
    if (a.to != a.from) p.fresh = false;
    p.time = a.to;
    return a;
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    for (const AnimatorController::Condition& c : t.conditions) {
        const Parameter& p = params_[c.parameter];
        const bool isFloat = bound_->parameters()[c.parameter].type == AnimatorParameterType::Float;
        const float number = isFloat ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            // The threshold is cut to a whole number, so 2.7 compares as 2.
            case AnimatorConditionMode::Equals: ok = p.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEquals: ok = p.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::takeTransition(int layer, const Advance& moved) {
    Layer& l = layers_[layer];
    const AnimatorController::Layer& machine = bound_->layer(layer);
    const AnimatorStateDef& s = bound_->state(layer, l.current.state);
    const double n0 = moved.from / s.length;
    const double n1 = moved.to / s.length;

    auto ready = [&](const AnimatorController::Transition& t) {
        const AnimatorTransitionDef& d = *t.def;
        // Without this, a transition from any state whose conditions stay true would keep
        // restarting its own target.
        if (t.from < 0 && t.to == l.current.state && !d.canTransitionToSelf) return false;
        if (d.hasExitTime) {
            // In a loop, an exit time below 1 comes round once per pass: 0.75 is hit by a step
            // from 1.7 to 1.8. Otherwise it stays reached once passed, and the conditions may come
            // true later.
            bool reached = s.loop && d.exitTime < 1 ? passedRepeating(d.exitTime, n0, n1, moved.includedStart)
                                                    : n1 >= d.exitTime;
            if (!reached) return false;
        }
        return conditionsHold(t);
    };
    const AnimatorController::Transition* chosen = nullptr;
    // Transitions from any state go before the state's own, and the first ready one in list order
    // wins.
    for (const auto& t : machine.fromAny)
        if (!chosen && ready(t)) chosen = &t;
    for (const auto& t : machine.outgoing[l.current.state])
        if (!chosen && ready(t)) chosen = &t;
    if (!chosen) return;

    // Triggers of transitions not taken stay set. Parameters are shared by the layers, so a later
    // layer waiting for the same trigger finds it already cleared.
    for (const AnimatorController::Condition& c : chosen->conditions)
        if (bound_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) params_[c.parameter].b = false;
    if (chosen->def->duration > 0) {
        l.next = {chosen->to, 0, true};
        l.fadeDuration = chosen->def->duration;
        l.fadeElapsed = 0;
    } else {
        l.current = {chosen->to, 0, true};
    }
}

void Animator::evaluate(float dt, std::vector<PendingAnimationEvent>& outEvents) {
    // Cleared before the bind check, so losing the controller does not repeat the last movement.
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
    if (!bind()) return;
    dt *= speed;
    Vector3 move;
    Vector3 turn;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        Layer& l = layers_[i];
        const AnimatorStateDef& cur = bound_->state(i, l.current.state);
        Advance moved = advance(i, l.current, dt, outEvents);
        move = cur.rootVelocity * static_cast<float>(moved.clipSeconds);
        turn = cur.rootAngularVelocity * static_cast<float>(moved.clipSeconds);
        if (l.next.state >= 0) {
            const AnimatorStateDef& nxt = bound_->state(i, l.next.state);
            Advance nextMoved = advance(i, l.next, dt, outEvents);
            // The absolute value lets a fade finish under a negative speed. State speeds play no
            // part in it.
            l.fadeElapsed += std::abs(dt);
            float w = std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f);
            move = Vector3::Lerp(move, nxt.rootVelocity * static_cast<float>(nextMoved.clipSeconds), w);
            turn = Vector3::Lerp(turn, nxt.rootAngularVelocity * static_cast<float>(nextMoved.clipSeconds), w);
            if (w >= 1) {
                // The new current state keeps the time it gained during the fade. Its transitions
                // are first tested in the next evaluate.
                l.current = l.next;
                l.next = {};
            }
        } else {
            // Not reached during a fade, so a trigger set meanwhile waits for the fade to end.
            takeTransition(i, moved);
        }
        // Root motion is layer 0's: the upper layers animate parts, not the whole body.
        if (i == 0) {
            // move is in the object's own axes and is turned into world space here; the turn stays
            // local and is multiplied on the right when applied.
            deltaPosition_ = transform().rotation() * move;
            deltaRotation_ = Quaternion::Euler(turn);
        }
    }
}

void Animator::moveByRootMotion() {
    if (!applyRootMotion) return;
    // A receiver of this message takes over the movement, and the deltas are not applied here.
    if (gameObject().SendMessage("OnAnimatorMove", Value(), SendOptions::DontRequireReceiver)) return;
    Transform& t = transform();
    t.setPositionAndRotation(t.position() + deltaPosition_, t.rotation() * deltaRotation_);
}

// ---- component ----------------------------------------------------------------------------

void Animator::OnEnable() { world().system<AnimationSystem>().add(*this); }

void Animator::OnDisable() {
    // The system may already be gone at this point, so it is looked up in a way that allows null.
    if (auto* system = world().FindSystem<AnimationSystem>()) system->remove(*this);
    if (!keepStateOnDisable) Rebind();
}

void Animator::Fields(FieldVisitor& v) {
    v.field("runtimeAnimatorController", controller);
    v.field("speed", speed);
    v.field("applyRootMotion", applyRootMotion);
    v.field("useUnscaledTime", useUnscaledTime);
    v.field("keepStateOnDisable", keepStateOnDisable);
    // Binding follows the controller field, so a visitor that has just set another controller gets
    // that one's parameters.
    if (!v.wantsFields() || !bind()) return;
    // Parameters as fields, so the inspector and automation read and set them by name.
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameterDef& p = bound_->parameters()[i];
        std::string name = "parameter/" + p.name;
        switch (p.type) {
            case AnimatorParameterType::Float: v.field(name, params_[i].f); break;
            case AnimatorParameterType::Int: v.field(name, params_[i].i); break;
            default: v.field(name, params_[i].b); break;
        }
    }
}

}  // namespace engine
