#pragma once
// The authoring form of an animation controller: plain structs with defaults, filled by the
// JSON loader or by code, then checked and resolved by AnimatorController::Create.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// "float", "int", "bool" or "trigger", as the data writes them.
inline const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The starting value: read as float, truncated for int, non-zero for bool. Triggers start unset.
    float defaultValue = 0;
};

enum class AnimatorConditionMode {
    If,         // bool or trigger is set
    IfNot,      // bool is clear
    Greater,    // float or int above threshold
    Less,       // float or int below threshold
    Equals,     // int equals threshold
    NotEquals,  // int differs from threshold
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

inline constexpr const char* kAnyState = "any";

struct AnimatorTransitionDef {
    /// A state of the same layer, or kAnyState.
    std::string from;
    std::string to;
    /// All must hold. Trigger parameters used here are reset when the transition is taken.
    std::vector<AnimatorConditionDef> conditions;
    /// When set, the transition waits for the source's normalized time to reach exitTime.
    /// In a looping state with exitTime below 1 it is checked each time a loop passes that point.
    bool hasExitTime = false;
    float exitTime = 1;
    /// Crossfade seconds; 0 switches at once.
    float duration = 0;
    /// For transitions from any state: whether they may restart the state already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorStateDef {
    std::string name;
    /// Name of the clip it plays; empty means the state's name.
    std::string clip;
    /// Seconds of the clip at speed 1.
    float length = 1;
    float speed = 1;
    /// Optional float parameter multiplying the speed.
    std::string speedParameter;
    bool loop = false;
    /// Root motion while the clip plays at speed 1: metres per second in the object's own frame,
    /// and degrees per second about its own axes.
    Vector3 rootVelocity;
    Vector3 rootAngularVelocity;
    std::vector<AnimationEvent> events;
    /// The pose library entry shown in this state; empty means the state's name.
    std::string pose;

    const std::string& clipName() const { return clip.empty() ? name : clip; }
    const std::string& poseKey() const { return pose.empty() ? name : pose; }
};

struct AnimatorLayerDef {
    std::string name;
    /// Entry state; empty means the first state.
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
};

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;
};

}  // namespace engine
