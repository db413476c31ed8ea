#pragma once
// Plays an animation controller on its object: parameters, one state machine per layer,
// crossfades, root motion and clip events. Evaluated by the AnimationSystem once per frame
// after LateUpdate, with the scaled frame time (time scale 0 freezes it).
//
// Per layer and frame: the playing state (and the one faded to) advances; events passed fire;
// a finished crossfade completes, or else at most one transition is taken: transitions from any
// state first, then the state's own, in authored order. Taking a transition resets the triggers
// its conditions use. A new state starts at time 0 and advances from the next frame on.
//
// Events are sent as messages to this object (no receiver required) after every animator and
// player of the world has been evaluated, so receivers may change or destroy anything.
//
// Names of parameters, states and layers come from data: an unknown one is a warning logged
// once per animator and name, and the call does nothing (getters read 0 / false).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"

namespace engine {

struct AnimatorStateInfo {
    /// Empty when there is no such state (no controller, no such layer, not in a transition).
    std::string name;
    std::string clip;
    /// Clip time since the state began over its length; the whole part counts finished loops.
    float normalizedTime = 0;
    /// Seconds at speed 1.
    float length = 0;
    /// The state's speed times its speed parameter (the animator's own speed not included).
    float speed = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
    ZED_COMPONENT(Animator)
public:
    /// Shared asset. Assigning another one restarts the machine with its default values.
    std::shared_ptr<const AnimatorController> controller;
    /// Multiplies every state's speed and every crossfade.
    float speed = 1;
    /// Moves this object by the root motion of layer 0 after each evaluation. When a component of
    /// the object answers "OnAnimatorMove", that message is sent instead and the receiver moves
    /// the object itself (reading deltaPosition / deltaRotation).
    bool applyRootMotion = false;
    /// Advances with the unscaled frame time, for things that animate during a pause.
    bool useUnscaledTime = false;
    /// Keep states and parameters when disabled; otherwise disabling resets them to the defaults.
    bool keepStateOnDisable = false;

    // ---- parameters --------------------------------------------------------------------
    void SetFloat(std::string_view name, float value);
    /// Damped approach to `value`: a critically damped step of `deltaTime` seconds that takes
    /// about `dampTime` seconds to settle. dampTime 0 sets the value at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Whether the trigger is waiting to be used.
    bool IsTriggerSet(std::string_view name) const;

    // ---- states ------------------------------------------------------------------------
    /// Switches the layer to the state at once, at `normalizedTime`, cancelling a crossfade.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    /// Fades from the playing state to `stateName` over `durationSeconds` (a fade in progress
    /// completes first). A duration of 0 is Play.
    bool CrossFade(std::string_view stateName, float durationSeconds, int layer = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The state being faded to; empty when not in a transition.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const;
    /// Back to every layer's default state and every parameter's default value.
    void Rebind();

    // ---- root motion of the last evaluation ----------------------------------------------
    /// World-space displacement.
    Vector3 deltaPosition() const { return deltaPosition_; }
    /// Rotation about the object's own axes.
    Quaternion deltaRotation() const { return deltaRotation_; }

    /// Appends what the layers show, for PoseRig: per layer the playing state (weight 1) and
    /// the state faded to (its fade weight).
    void poseSamples(std::vector<PoseSample>& out) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Playing {
        int state = -1;
        /// Unwrapped clip seconds since the state began.
        double time = 0;
        /// Not yet advanced: the first sweep includes the start time.
        bool fresh = true;
    };
    struct Layer {
        Playing current;
        Playing next;  // state -1: not in a transition
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };
    struct Parameter {
        float f = 0;
        int i = 0;
        bool b = false;
        float dampVelocity = 0;
    };
    /// How far one state moved in a frame.
    struct Advance {
        double from = 0;
        double to = 0;
        bool includedStart = false;
        double clipSeconds = 0;  // within the clip: a state that does not loop stops at its end
    };

    /// Brings the runtime in line with `controller`; false when there is none.
    bool bind() const;
    void resetRuntime() const;
    /// Index of parameter `name` of `type`, or -1 after a one-time warning.
    int parameter(std::string_view name, AnimatorParameterType type) const;
    const Layer* layerAt(int layer) const;
    int stateAt(int layer, std::string_view stateName) const;
    void warnOnce(const std::string& message) const;
    AnimatorStateInfo info(int layer, const Playing& p) const;
    float stateSpeed(int layer, int state) const;
    PoseTime poseTime(int layer, const Playing& p) const;

    /// The AnimationSystem's per-frame step; passed events go to `outEvents`.
    void evaluate(float dt, std::vector<PendingAnimationEvent>& outEvents);
    Advance advance(int layer, Playing& p, float dt, std::vector<PendingAnimationEvent>& outEvents);
    void takeTransition(int layer, const Advance& moved);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    /// Moves the object by the last root motion (or hands it to "OnAnimatorMove").
    void moveByRootMotion();

    mutable std::shared_ptr<const AnimatorController> bound_;
    mutable std::vector<Layer> layers_;
    mutable std::vector<Parameter> params_;
    mutable std::set<std::string, std::less<>> warned_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
};

}  // namespace engine
