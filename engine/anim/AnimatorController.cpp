/*
 * Turns an authored controller definition into the indexed form that animators play, or refuses it
 * with a one-line reason. Create moves the definition into the new object first, then checks
 * parameters, then each layer: its states, its default state and its transitions. That order
 * matters, because each step looks names up through parameterIndex and stateIndex and relies on
 * the earlier steps having refused empty or duplicate names. Helpers return an empty Problem when
 * all is well, and the first non-empty one travels straight back to Create, which puts the source
 * in front of it. The resolved transitions point into the stored definition, so the two must live
 * and stay unchanged together.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <optional>
#include <unordered_set>

namespace engine {

namespace {

/// What is wrong with a definition, as "<entry>: <problem>"; none when it is sound. Checking
/// stops at the first problem, which is the one reported.
using Problem = std::optional<std::string>;

Problem problem(const std::string& entry, const std::string& what) { return entry + ": " + what; }

std::string quotedName(const std::string& s) { return "'" + s + "'"; }

// Formats a value for error lines without padding: 0.5 becomes "0.500000" and then "0.5", while
// 3600 becomes "3600.000000", "3600." and then "3600". Zeros before the point survive because the
// loop stops at the point. With six decimals, anything smaller than about 0.0000005 reads as 0.
std::string number(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Problem requireFinite(const std::string& entry, const char* what, float v) {
    if (!std::isfinite(v)) return problem(entry, std::string(what) + " must be a finite number");
    // Empty braces make an empty optional, which tests false in the callers' "if (Problem p =
    // ...)"; an empty string would count as a problem.
    return {};
}

// Sensible bounds for authored numbers: anything past them is a typo, not a design, and a clip
// 9e18 s long or a root motion of 1e30 m/s would only break the frames that play it.
constexpr float kMaxSeconds = 3600;
constexpr float kMaxSpeed = 100;
constexpr float kMaxRootVelocity = 1000;
// Degrees per second, so 100 full turns a second per axis.
constexpr float kMaxRootAngularVelocity = 36000;

Problem requireAtMost(const std::string& entry, const char* what, float v, float most) {
    // Must come before the range test: NaN compares false with everything and would slip past it.
    if (Problem p = requireFinite(entry, what, v)) return p;
    // Limits the magnitude only, so a speed of -100 passes and -101 does not. Callers that need a
    // sign check it themselves.
    if (std::fabs(v) > most)
        return problem(entry, std::string(what) + " " + number(v) + " is out of range (at most " + number(most) + ")");
    return {};
}

// Infinity counts as whole here, so callers run requireFinite first.
bool whole(float v) { return std::floor(v) == v; }

bool modeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        // A trigger can only be tested for being set; IfNot accepts bools alone.
        case M::If: return type == T::Bool || type == T::Trigger;
        case M::IfNot: return type == T::Bool;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEquals: return type == T::Int;
    }
    // Reached only by a mode value outside the enum, which is then refused for every parameter
    // type.
    return false;
}

Problem checkParameters(const AnimatorControllerDef& def) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < def.parameters.size(); ++i) {
        const auto& p = def.parameters[i];
        // An unnamed entry is identified by its zero-based position, so the error line can still
        // point at it.
        std::string entry = "parameter " + (p.name.empty() ? "#" + std::to_string(i) : quotedName(p.name));
        if (p.name.empty()) return problem(entry, "needs a name");
        if (!seen.insert(p.name).second) return problem(entry, "is defined twice");
        if (Problem bad = requireFinite(entry, "default", p.defaultValue)) return bad;
        if (p.type == AnimatorParameterType::Int && !whole(p.defaultValue))
            return problem(entry, "an int default must be a whole number (got " + number(p.defaultValue) + ")");
    }
    return {};
}

Problem checkState(const std::string& entry, const AnimatorStateDef& s) {
    if (Problem p = requireAtMost(entry, "length", s.length, kMaxSeconds)) return p;
    // Normalized time divides by the length, so zero must be refused as well as negative values,
    // which the magnitude limit above lets through.
    if (!(s.length > 0)) return problem(entry, "length must be greater than 0 (got " + number(s.length) + ")");
    if (Problem p = requireAtMost(entry, "speed", s.speed, kMaxSpeed)) return p;
    for (int axis = 0; axis < 3; ++axis) {
        if (Problem p = requireAtMost(entry, "root velocity", s.rootVelocity[axis], kMaxRootVelocity)) return p;
        if (Problem p = requireAtMost(entry, "root angular velocity", s.rootAngularVelocity[axis],
                                      kMaxRootAngularVelocity))
            return p;
    }
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        const auto& e = s.events[i];
        std::string eventEntry = entry + " event #" + std::to_string(i);
        if (e.operation.empty()) return problem(eventEntry, "needs an operation");
        if (Problem p = requireFinite(eventEntry, "time", e.time)) return p;
        // Both ends are allowed: in a clip of 2 seconds, events at 0 and at 2 pass and one at 2.5
        // is refused. The length has already been checked by now.
        if (e.time < 0 || e.time > s.length)
            return problem(eventEntry,
                           "time " + number(e.time) + " is outside the clip (0 to " + number(s.length) + ")");
    }
    return {};
}

/// The layer's states: unique names, sound numbers, and the index of each one's speed parameter.
Problem resolveStates(const AnimatorController& c, const AnimatorLayerDef& ld, const std::string& layerEntry,
                      AnimatorController::Layer& outLayer) {
    std::unordered_set<std::string> names;
    for (std::size_t si = 0; si < ld.states.size(); ++si) {
        const AnimatorStateDef& s = ld.states[si];
        std::string entry = layerEntry + " state " + (s.name.empty() ? "#" + std::to_string(si) : quotedName(s.name));
        if (s.name.empty()) return problem(entry, "needs a name");
        // A transition whose source is this word means "from any state", so a state with that name
        // could never be told apart as a source.
        if (s.name == kAnyState) return problem(entry, "the name " + quotedName(kAnyState) + " is reserved");
        if (!names.insert(s.name).second) return problem(entry, "is defined twice");
        if (Problem p = checkState(entry, s)) return p;
        int speedParameter = -1;
        if (!s.speedParameter.empty()) {
            speedParameter = c.parameterIndex(s.speedParameter);
            if (speedParameter < 0)
                return problem(entry, "speed parameter " + quotedName(s.speedParameter) + " does not exist");
            if (c.parameters()[speedParameter].type != AnimatorParameterType::Float)
                return problem(entry, "speed parameter " + quotedName(s.speedParameter) + " is not a float");
        }
        // Pushed exactly once per state, -1 included, so that the list stays parallel to the
        // layer's states.
        outLayer.speedParameter.push_back(speedParameter);
    }
    return {};
}

Problem resolveCondition(const AnimatorController& c, const std::string& entry, const AnimatorConditionDef& cd,
                         AnimatorController::Condition& outCondition) {
    int p = c.parameterIndex(cd.parameter);
    if (p < 0) return problem(entry, "condition parameter " + quotedName(cd.parameter) + " does not exist");
    AnimatorParameterType type = c.parameters()[p].type;
    if (!modeFits(cd.mode, type))
        return problem(entry, "condition on " + quotedName(cd.parameter) + " uses a mode that does not fit a " +
                                  ToString(type) + " parameter");
    if (Problem bad = requireFinite(entry, "threshold", cd.threshold)) return bad;
    // An int never equals a fraction, so Equals 1.5 could never hold and NotEquals 1.5 always
    // would. Greater and Less may keep one: Greater 1.5 holds from 2 upwards.
    if (type == AnimatorParameterType::Int && !whole(cd.threshold) &&
        (cd.mode == AnimatorConditionMode::Equals || cd.mode == AnimatorConditionMode::NotEquals))
        return problem(entry,
                       "condition on " + quotedName(cd.parameter) + " compares an int with " + number(cd.threshold));
    outCondition = {p, cd.mode, cd.threshold};
    return {};
}

Problem resolveTransition(const AnimatorController& c, int layerIndex, const std::string& entry,
                          const AnimatorTransitionDef& td, AnimatorController::Transition& outTransition) {
    AnimatorController::Transition& t = outTransition;
    // Points into the controller's own definition, not a copy; resizing or replacing the layer's
    // transition list afterwards would leave it dangling.
    t.def = &td;
    // -1 stands both for "any state" and for a failed lookup; the next check separates them by
    // looking at the authored name again.
    t.from = td.from == kAnyState ? -1 : c.stateIndex(layerIndex, td.from);
    if (td.from != kAnyState && t.from < 0)
        return problem(entry, "source state " + quotedName(td.from) + " does not exist");
    t.to = c.stateIndex(layerIndex, td.to);
    if (t.to < 0) return problem(entry, "target state " + quotedName(td.to) + " does not exist");
    if (Problem p = requireAtMost(entry, "exit time", td.exitTime, kMaxSeconds)) return p;
    if (Problem p = requireAtMost(entry, "duration", td.duration, kMaxSeconds)) return p;
    if (td.exitTime < 0) return problem(entry, "exit time must not be negative");
    if (td.duration < 0) return problem(entry, "duration must not be negative");
    // With neither, nothing would hold the transition back and it could be taken as soon as its
    // source plays.
    if (td.conditions.empty() && !td.hasExitTime) return problem(entry, "needs a condition or an exit time");
    for (const AnimatorConditionDef& cd : td.conditions) {
        AnimatorController::Condition condition;
        if (Problem p = resolveCondition(c, entry, cd, condition)) return p;
        t.conditions.push_back(condition);
    }
    return {};
}

Problem resolveLayer(const AnimatorController& c, int layerIndex, AnimatorController::Layer& outLayer) {
    const AnimatorLayerDef& ld = c.def().layers[layerIndex];
    std::string layerEntry = "layer " + (ld.name.empty() ? "#" + std::to_string(layerIndex) : quotedName(ld.name));
    // The default index 0 needs a state to refer to.
    if (ld.states.empty()) return problem(layerEntry, "needs at least one state");
    if (Problem p = resolveStates(c, ld, layerEntry, outLayer)) return p;
    // Sized before the transitions are sorted in, since each is stored under its source state's
    // index; states without transitions keep an empty list.
    outLayer.outgoing.resize(ld.states.size());
    outLayer.defaultState = 0;
    if (!ld.defaultState.empty()) {
        outLayer.defaultState = c.stateIndex(layerIndex, ld.defaultState);
        if (outLayer.defaultState < 0)
            return problem(layerEntry, "default state " + quotedName(ld.defaultState) + " does not exist");
    }
    for (std::size_t ti = 0; ti < ld.transitions.size(); ++ti) {
        const AnimatorTransitionDef& td = ld.transitions[ti];
        std::string entry = layerEntry + " transition #" + std::to_string(ti) + " (" + td.from + " -> " + td.to + ")";
        AnimatorController::Transition t;
        if (Problem p = resolveTransition(c, layerIndex, entry, td, t)) return p;
        // Unknown sources were refused above, so a negative index can only mean any state.
        // Appending in loop order keeps the authored order within each list.
        if (t.from < 0) outLayer.fromAny.push_back(std::move(t));
        else outLayer.outgoing[t.from].push_back(std::move(t));
    }
    return {};
}

}  // namespace

// Linear search returning the first match, which is the only one once checkParameters has refused
// duplicates. Names are case-sensitive.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < def_.parameters.size(); ++i)
        if (def_.parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // Tested against the definition's layers rather than the resolved ones: while Create is
    // resolving a layer, that layer has not yet been added to layers_.
    if (layer < 0 || layer >= static_cast<int>(def_.layers.size())) return -1;
    const auto& states = def_.layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorControllerResult AnimatorController::Create(AnimatorControllerDef def, std::string_view source) {
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<AnimatorController> out(new AnimatorController());
    out->def_ = std::move(def);
    auto refused = [&](const std::string& why) {
        return AnimatorControllerResult::Error(std::string(source) + ": " + why);
    };
    // Comes before the layers because speed parameters and conditions are resolved to indices into
    // this list.
    if (Problem p = checkParameters(out->def_)) return refused(*p);
    if (out->def_.layers.empty()) return refused("controller: needs at least one layer");
    for (std::size_t li = 0; li < out->def_.layers.size(); ++li) {
        Layer layer;
        if (Problem p = resolveLayer(*out, static_cast<int>(li), layer)) return refused(*p);
        // Added only once fully resolved, in definition order, so a layer index means the same in
        // both lists. On any refusal the half-built controller is dropped with its shared pointer.
        out->layers_.push_back(std::move(layer));
    }
    return std::shared_ptr<const AnimatorController>(std::move(out));
}

}  // namespace engine
