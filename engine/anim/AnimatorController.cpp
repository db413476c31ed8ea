#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

struct Invalid {
    std::string message;
};

[[noreturn]] void fail(const std::string& entry, const std::string& problem) { throw Invalid{entry + ": " + problem}; }

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

std::string number(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void requireFinite(const std::string& entry, const char* what, float v) {
    if (!std::isfinite(v)) fail(entry, std::string(what) + " must be a finite number");
}

// Sensible bounds for authored numbers: anything past them is a typo, not a design, and a clip
// 9e18 s long or a root motion of 1e30 m/s would only break the frames that play it.
constexpr float kMaxSeconds = 3600;
constexpr float kMaxSpeed = 100;
constexpr float kMaxRootVelocity = 1000;
constexpr float kMaxRootAngularVelocity = 36000;

void requireAtMost(const std::string& entry, const char* what, float v, float most) {
    requireFinite(entry, what, v);
    if (std::fabs(v) > most) fail(entry, std::string(what) + " " + number(v) + " is out of range (at most " + number(most) + ")");
}

bool whole(float v) { return std::floor(v) == v; }

bool modeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If: return type == T::Bool || type == T::Trigger;
        case M::IfNot: return type == T::Bool;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEquals: return type == T::Int;
    }
    return false;
}

void checkParameters(const AnimatorControllerDef& def) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < def.parameters.size(); ++i) {
        const auto& p = def.parameters[i];
        std::string entry = "parameter " + (p.name.empty() ? "#" + std::to_string(i) : inQuotes(p.name));
        if (p.name.empty()) fail(entry, "needs a name");
        if (!seen.insert(p.name).second) fail(entry, "is defined twice");
        requireFinite(entry, "default", p.defaultValue);
        if (p.type == AnimatorParameterType::Int && !whole(p.defaultValue))
            fail(entry, "an int default must be a whole number (got " + number(p.defaultValue) + ")");
    }
}

void checkState(const std::string& entry, const AnimatorStateDef& s) {
    requireAtMost(entry, "length", s.length, kMaxSeconds);
    if (!(s.length > 0)) fail(entry, "length must be greater than 0 (got " + number(s.length) + ")");
    requireAtMost(entry, "speed", s.speed, kMaxSpeed);
    for (int axis = 0; axis < 3; ++axis) {
        requireAtMost(entry, "root velocity", s.rootVelocity[axis], kMaxRootVelocity);
        requireAtMost(entry, "root angular velocity", s.rootAngularVelocity[axis], kMaxRootAngularVelocity);
    }
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        const auto& e = s.events[i];
        std::string eventEntry = entry + " event #" + std::to_string(i);
        if (e.operation.empty()) fail(eventEntry, "needs an operation");
        requireFinite(eventEntry, "time", e.time);
        if (e.time < 0 || e.time > s.length)
            fail(eventEntry, "time " + number(e.time) + " is outside the clip (0 to " + number(s.length) + ")");
    }
}

}  // namespace

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < def_.parameters.size(); ++i)
        if (def_.parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(def_.layers.size())) return -1;
    const auto& states = def_.layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorControllerResult AnimatorController::Create(AnimatorControllerDef def, std::string_view source) {
    std::shared_ptr<AnimatorController> out(new AnimatorController());
    out->def_ = std::move(def);
    const AnimatorControllerDef& d = out->def_;
    try {
        checkParameters(d);
        if (d.layers.empty()) fail("controller", "needs at least one layer");
        for (std::size_t li = 0; li < d.layers.size(); ++li) {
            const AnimatorLayerDef& ld = d.layers[li];
            const int layerIndex = static_cast<int>(li);
            std::string layerEntry = "layer " + (ld.name.empty() ? "#" + std::to_string(li) : inQuotes(ld.name));
            if (ld.states.empty()) fail(layerEntry, "needs at least one state");
            Layer layer;
            std::unordered_set<std::string> names;
            for (std::size_t si = 0; si < ld.states.size(); ++si) {
                const AnimatorStateDef& s = ld.states[si];
                std::string entry = layerEntry + " state " + (s.name.empty() ? "#" + std::to_string(si) : inQuotes(s.name));
                if (s.name.empty()) fail(entry, "needs a name");
                if (s.name == kAnyState) fail(entry, "the name " + inQuotes(kAnyState) + " is reserved");
                if (!names.insert(s.name).second) fail(entry, "is defined twice");
                checkState(entry, s);
                int speedParameter = -1;
                if (!s.speedParameter.empty()) {
                    speedParameter = out->parameterIndex(s.speedParameter);
                    if (speedParameter < 0) fail(entry, "speed parameter " + inQuotes(s.speedParameter) + " does not exist");
                    if (d.parameters[speedParameter].type != AnimatorParameterType::Float)
                        fail(entry, "speed parameter " + inQuotes(s.speedParameter) + " is not a float");
                }
                layer.speedParameter.push_back(speedParameter);
            }
            layer.outgoing.resize(ld.states.size());
            layer.defaultState = 0;
            if (!ld.defaultState.empty()) {
                layer.defaultState = out->stateIndex(layerIndex, ld.defaultState);
                if (layer.defaultState < 0) fail(layerEntry, "default state " + inQuotes(ld.defaultState) + " does not exist");
            }
            for (std::size_t ti = 0; ti < ld.transitions.size(); ++ti) {
                const AnimatorTransitionDef& td = ld.transitions[ti];
                std::string entry = layerEntry + " transition #" + std::to_string(ti) + " (" + td.from + " -> " + td.to + ")";
                Transition t;
                t.def = &td;
                t.from = td.from == kAnyState ? -1 : out->stateIndex(layerIndex, td.from);
                if (td.from != kAnyState && t.from < 0) fail(entry, "source state " + inQuotes(td.from) + " does not exist");
                t.to = out->stateIndex(layerIndex, td.to);
                if (t.to < 0) fail(entry, "target state " + inQuotes(td.to) + " does not exist");
                requireAtMost(entry, "exit time", td.exitTime, kMaxSeconds);
                requireAtMost(entry, "duration", td.duration, kMaxSeconds);
                if (td.exitTime < 0) fail(entry, "exit time must not be negative");
                if (td.duration < 0) fail(entry, "duration must not be negative");
                if (td.conditions.empty() && !td.hasExitTime) fail(entry, "needs a condition or an exit time");
                for (const AnimatorConditionDef& cd : td.conditions) {
                    int p = out->parameterIndex(cd.parameter);
                    if (p < 0) fail(entry, "condition parameter " + inQuotes(cd.parameter) + " does not exist");
                    AnimatorParameterType type = d.parameters[p].type;
                    if (!modeFits(cd.mode, type))
                        fail(entry, "condition on " + inQuotes(cd.parameter) + " uses a mode that does not fit a " +
                                        ToString(type) + " parameter");
                    requireFinite(entry, "threshold", cd.threshold);
                    if (type == AnimatorParameterType::Int && !whole(cd.threshold) &&
                        (cd.mode == AnimatorConditionMode::Equals || cd.mode == AnimatorConditionMode::NotEquals))
                        fail(entry, "condition on " + inQuotes(cd.parameter) + " compares an int with " + number(cd.threshold));
                    t.conditions.push_back({p, cd.mode, cd.threshold});
                }
                if (t.from < 0) layer.fromAny.push_back(std::move(t));
                else layer.outgoing[t.from].push_back(std::move(t));
            }
            out->layers_.push_back(std::move(layer));
        }
    } catch (const Invalid& e) {
        return {nullptr, std::string(source) + ": " + e.message};
    }
    return {std::move(out), {}};
}

}  // namespace engine
