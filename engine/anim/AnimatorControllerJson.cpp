/*
 * Turns JSON text into an AnimatorControllerDef and hands it to AnimatorController::Create, or
 * returns one line naming the source and the first fault. Both entry points end in parse, which
 * owns the problem string; readController and the readers under it walk the tree from the top,
 * each wrapping its object in an ObjectReader that refers to that string. A bad value does not
 * unwind the walk: reading runs on with fallbacks, and parse drops the half-filled def once the
 * string is non-empty. Readers hold references into the parsed root, so it must outlive them.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

/// One JSON object of the asset: refuses keys it does not know and reads typed values, naming
/// the entry in every complaint. The readers of one asset share one problem line, and the first
/// problem wins: after it every read returns its fallback and every check passes, so the line
/// names the first fault in the asset, in reading order.
class ObjectReader {
public:
    // Keys are checked here, before any value is read, so an unknown key is reported ahead of a
    // missing or mistyped one in the same object. nlohmann::json keeps keys sorted, so of two
    // unknown keys the alphabetically first is named, not the first in the text.
    ObjectReader(const json& j, std::string entry, std::initializer_list<const char*> allowed, std::string& ioProblem)
        : j_(j), entry_(std::move(entry)), problem_(ioProblem) {
        if (!j.is_object()) {
            fail("must be an object");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) fail("unknown key " + inQuotes(key));
        }
    }

    /// A reader on an object inside this one, sharing its problem line.
    ObjectReader child(const json& j, std::string entry, std::initializer_list<const char*> allowed) const {
        return ObjectReader(j, std::move(entry), allowed, problem_);
    }

    const std::string& entry() const { return entry_; }
    bool failed() const { return !problem_.empty(); }
    /// Records a problem with this entry unless one was found before.
    void fail(const std::string& problem) const {
        if (!failed()) problem_ = entry_ + ": " + problem;
    }
    // False after a problem as well as for an absent key, which is what makes every later read
    // fall back. It also keeps the reads away from j_.at when j_ is not an object, because the
    // constructor has failed by then.
    bool has(const char* key) const { return !failed() && j_.contains(key); }

    std::string text(const char* key, const std::string& fallback = {}) const {
        if (!has(key)) return fallback;
        const json& v = j_.at(key);
        if (!v.is_string()) {
            fail(inQuotes(key) + " must be a string");
            return fallback;
        }
        return v.get<std::string>();
    }
    std::string requiredText(const char* key) const {
        if (!has(key)) {
            fail("needs " + inQuotes(key));
            return {};
        }
        std::string s = text(key);
        // Also reached when text() refused a non-string; that message is already recorded, so this
        // one is dropped.
        if (s.empty()) fail(inQuotes(key) + " must not be empty");
        return s;
    }
    float number(const char* key, float fallback) const {
        if (!has(key)) return fallback;
        return asNumber(j_.at(key), key, fallback);
    }
    float requiredNumber(const char* key) const {
        // No early return is needed: once the failure is recorded, number() sees no key and gives
        // 0.
        if (!has(key)) fail("needs " + inQuotes(key));
        return number(key, 0);
    }
    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        const json& v = j_.at(key);
        if (!v.is_boolean()) {
            fail(inQuotes(key) + " must be true or false");
            return fallback;
        }
        return v.get<bool>();
    }
    Vector3 vector3(const char* key) const {
        if (!has(key)) return {};
        const json& v = j_.at(key);
        if (!v.is_array() || v.size() != 3) {
            fail(inQuotes(key) + " must be an array of 3 numbers");
            return {};
        }
        return {asNumber(v[0], key, 0), asNumber(v[1], key, 0), asNumber(v[2], key, 0)};
    }
    /// The array under `key`; an empty one when absent or after a problem.
    const json& array(const char* key) const {
        // Static because callers keep the returned reference and loop over it after the call.
        static const json empty = json::array();
        if (!has(key)) return empty;
        const json& v = j_.at(key);
        if (!v.is_array()) {
            fail(inQuotes(key) + " must be an array");
            return empty;
        }
        return v;
    }
    /// The value under `key`, which the caller has seen with `has`.
    const json& value(const char* key) const { return j_.at(key); }

private:
    float asNumber(const json& v, const char* key, float fallback) const {
        // Accepts integers and fractions alike, so 1 and 1.0 read the same.
        if (!v.is_number()) {
            fail(inQuotes(key) + " must be a number");
            return fallback;
        }
        double d = v.get<double>();
        if (!std::isfinite(d)) {
            fail(inQuotes(key) + " must be a finite number");
            return fallback;
        }
        return static_cast<float>(d);
    }
    const json& j_;
    std::string entry_;
    // A reference to the string owned by parse, so const methods can still record a problem and
    // children share it.
    std::string& problem_;
};

// Runs before a reader has checked j, so it tests the shape itself; operator[] on a const json
// must not be given an absent key. An entry named Walk gives 'Walk', and an entry without a string
// name at index 2 gives #2, counting from zero.
std::string nameOr(const json& j, std::size_t index) {
    if (j.is_object() && j.contains("name") && j["name"].is_string()) return inQuotes(j["name"].get<std::string>());
    return "#" + std::to_string(index);
}

AnimatorParameterType parameterType(const ObjectReader& r) {
    std::string t = r.requiredText("type");
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    // Also reached with an empty t after an earlier problem, where fail does nothing. The Float
    // below only fills the return value, since parse discards the def.
    r.fail("type " + inQuotes(t) + " is not float, int, bool or trigger");
    return AnimatorParameterType::Float;
}

AnimatorParameterDef readParameter(const ObjectReader& parent, const json& j, std::size_t index) {
    ObjectReader r = parent.child(j, "parameter " + nameOr(j, index), {"name", "type", "default"});
    AnimatorParameterDef p;
    p.name = r.requiredText("name");
    // The type has to be read before the default, because it decides which JSON type the default
    // must have.
    p.type = parameterType(r);
    if (r.has("default")) {
        if (p.type == AnimatorParameterType::Trigger) r.fail("a trigger has no default");
        // Every default is stored as a float, so true becomes 1 and false 0. A trigger has already
        // failed above, so its number read just gives 0.
        if (p.type == AnimatorParameterType::Bool) p.defaultValue = r.flag("default", false) ? 1.0f : 0.0f;
        else p.defaultValue = r.number("default", 0);
    }
    return p;
}

Value eventArgument(const ObjectReader& r) {
    if (!r.has("argument")) return Value();
    const json& v = r.value("argument");
    if (v.is_boolean()) return Value(v.get<bool>());
    // The integer test must precede is_number, which is true for integers too. The way the number
    // is written picks the type: 1 becomes an int, 1.0 a float.
    if (v.is_number_integer()) {
        auto i = v.get<long long>();
        // Checked while still 64 bits wide, since the cast would change the value: 3000000000 is
        // above 2147483647 and is refused.
        if (i < INT32_MIN || i > INT32_MAX) {
            r.fail("'argument' does not fit an int");
            return Value();
        }
        return Value(static_cast<int>(i));
    }
    if (v.is_number()) return Value(r.number("argument", 0));
    if (v.is_string()) return Value(v.get<std::string>());
    r.fail("'argument' must be a number, true, false or a string");
    return Value();
}

AnimatorStateDef readState(const ObjectReader& parent, const json& j, std::size_t index,
                           const std::string& layerEntry) {
    // The layer's label comes in separately because parent may be the top-level object, whose
    // entry is "controller". Messages then read "layer 'Base Layer' state 'Walk'" in the flat form
    // as well.
    ObjectReader r = parent.child(
        j, layerEntry + " state " + nameOr(j, index),
        {"name", "clip", "length", "speed", "speedParameter", "loop", "rootMotion", "events", "pose"});
    AnimatorStateDef s;
    s.name = r.requiredText("name");
    s.clip = r.text("clip");
    s.length = r.requiredNumber("length");
    s.speed = r.number("speed", 1);
    s.speedParameter = r.text("speedParameter");
    s.loop = r.flag("loop", false);
    s.pose = r.text("pose");
    if (r.has("rootMotion")) {
        ObjectReader m = r.child(r.value("rootMotion"), r.entry() + " rootMotion", {"velocity", "angularVelocity"});
        s.rootVelocity = m.vector3("velocity");
        s.rootAngularVelocity = m.vector3("angularVelocity");
    }
    const json& events = r.array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        ObjectReader e = r.child(events[i], r.entry() + " event #" + std::to_string(i),
                                 {"time", "operation", "argument"});
        // Braced initialisers are evaluated left to right, so a bad time is reported before a bad
        // operation or argument.
        s.events.push_back({e.requiredNumber("time"), e.requiredText("operation"), eventArgument(e)});
    }
    return s;
}

AnimatorConditionMode conditionMode(const ObjectReader& r) {
    std::string m = r.requiredText("mode");
    if (m == "if") return AnimatorConditionMode::If;
    if (m == "ifNot") return AnimatorConditionMode::IfNot;
    if (m == "greater") return AnimatorConditionMode::Greater;
    if (m == "less") return AnimatorConditionMode::Less;
    if (m == "equals") return AnimatorConditionMode::Equals;
    if (m == "notEquals") return AnimatorConditionMode::NotEquals;
    r.fail("mode " + inQuotes(m) + " is not if, ifNot, greater, less, equals or notEquals");
    return AnimatorConditionMode::If;
}

AnimatorTransitionDef readTransition(const ObjectReader& parent, const json& j, std::size_t index,
                                     const std::string& layerEntry) {
    ObjectReader r = parent.child(
        j, layerEntry + " transition #" + std::to_string(index),
        {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    AnimatorTransitionDef t;
    // State names, like the parameter names below, only have to be non-empty here; nothing in this
    // reader looks them up.
    t.from = r.requiredText("from");
    t.to = r.requiredText("to");
    t.hasExitTime = r.flag("hasExitTime", false);
    t.exitTime = r.number("exitTime", 1);
    t.duration = r.number("duration", 0);
    t.canTransitionToSelf = r.flag("canTransitionToSelf", false);
    const json& conditions = r.array("conditions");
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        ObjectReader c = r.child(conditions[i], r.entry() + " condition #" + std::to_string(i),
                                 {"parameter", "mode", "threshold"});
        AnimatorConditionDef cd;
        cd.parameter = c.requiredText("parameter");
        cd.mode = conditionMode(c);
        // If and IfNot work without a threshold. The other four modes compare against one, and
        // leaving it out is an error because it would otherwise silently read as 0.
        bool compares = cd.mode != AnimatorConditionMode::If && cd.mode != AnimatorConditionMode::IfNot;
        if (compares && !c.has("threshold")) c.fail("needs 'threshold'");
        cd.threshold = c.number("threshold", 0);
        t.conditions.push_back(std::move(cd));
    }
    return t;
}

/// A layer from an object holding "states", "transitions" and "defaultState".
void readLayerBody(const ObjectReader& r, const std::string& layerEntry, AnimatorLayerDef& layer) {
    layer.defaultState = r.text("defaultState");
    const json& states = r.array("states");
    // States come before transitions, so a fault in a state is the one named when both have
    // faults.
    for (std::size_t i = 0; i < states.size(); ++i) layer.states.push_back(readState(r, states[i], i, layerEntry));
    const json& transitions = r.array("transitions");
    for (std::size_t i = 0; i < transitions.size(); ++i)
        layer.transitions.push_back(readTransition(r, transitions[i], i, layerEntry));
}

AnimatorControllerDef readController(const json& root, const std::string& fallbackName, std::string& outProblem) {
    ObjectReader r(root, "controller", {"name", "parameters", "layers", "defaultState", "states", "transitions"},
                   outProblem);
    AnimatorControllerDef def;
    def.name = r.text("name", fallbackName);
    const json& parameters = r.array("parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) def.parameters.push_back(readParameter(r, parameters[i], i));
    // After a problem in the parameters has() answers false three times, so flat is false and the
    // layers loop below gets an empty array.
    bool flat = r.has("states") || r.has("transitions") || r.has("defaultState");
    // Flat stays true after this failure; readLayerBody then finds nothing and def goes back with
    // an empty layer that parse discards.
    if (flat && r.has("layers")) r.fail("has both 'layers' and top-level states or transitions");
    if (flat) {
        AnimatorLayerDef layer;
        layer.name = "Base Layer";
        // Passes the top-level reader itself, so the layer's keys are read from the root object.
        readLayerBody(r, "layer " + inQuotes(layer.name), layer);
        def.layers.push_back(std::move(layer));
        return def;
    }
    const json& layers = r.array("layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ObjectReader lr = r.child(layers[i], "layer " + nameOr(layers[i], i),
                                  {"name", "defaultState", "states", "transitions"});
        AnimatorLayerDef layer;
        // A layer may be unnamed: its name stays empty, and only messages use the #index label.
        layer.name = lr.text("name");
        readLayerBody(lr, lr.entry(), layer);
        def.layers.push_back(std::move(layer));
    }
    return def;
}

AnimatorControllerResult parse(std::string_view text, std::string_view source, const std::string& fallbackName) {
    json root;
    try {
        // Parses by iterator range, so the view need not end in a zero byte.
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // The library's own message is for its developers; the byte offset is what an author needs.
        return AnimatorControllerResult::Error(std::string(source) + ": not valid JSON at byte " +
                                               std::to_string(e.byte));
    }
    std::string problem;
    AnimatorControllerDef def = readController(root, fallbackName, problem);
    // Create sees a def only when every check above passed, so it never works on fallback values.
    if (!problem.empty()) return AnimatorControllerResult::Error(std::string(source) + ": " + problem);
    return AnimatorController::Create(std::move(def), source);
}

}  // namespace

AnimatorControllerResult ParseAnimatorController(std::string_view jsonText, std::string_view source) {
    // Without a "name" key the source string doubles as the controller's name.
    return parse(jsonText, source, std::string(source));
}

AnimatorControllerResult LoadAnimatorController(const std::filesystem::path& file) {
    // Binary mode keeps line endings untranslated, so the byte offset in a parse error matches the
    // file on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in) return AnimatorControllerResult::Error(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file inserts nothing, so parse receives empty text and reports it as invalid JSON.
    text << in.rdbuf();
    // Messages carry the full path, while the fallback name is the stem: zombie.json gives zombie.
    return parse(text.str(), file.string(), file.stem().string());
}

}  // namespace engine
