/*
 * Moves the settings between the key store and a ControlSettings value. Load starts from the
 * defaults and replaces only what the store holds in valid form, then separates actions that share
 * a key. Save writes the whole value back and Forget removes it. Reader does the checking, so one
 * bad entry costs only its own setting and the rest still load.
 */
#include "game/menu/ControlSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/store/KeyStore.h"

namespace game {

using engine::KeyCode;
using engine::KeyStore;
using engine::StoreType;

namespace {

// These names are the save format: changing one makes existing saves read as the default for that
// setting.
constexpr const char* kInvertY = "invertY";
constexpr const char* kFieldOfView = "fov";
constexpr const char* kMouseSensitivity = "mouseSensitivity";
constexpr const char* kRenderScale = "renderScale";
constexpr const char* kTouchControls = "touchControls";

// The action "Jump" is stored under "bind_Jump", so changing an action's id loses its stored key.
std::string BindKey(const ControlAction& action) { return "bind_" + std::string(action.id); }

// Reads one checked value at a time. An absent key gives none silently; an unusable one gives none
// and adds a problem line. Either way the caller leaves its default in place. It keeps only a
// reference to the store, so it must not outlive it.
class Reader {
public:
    Reader(const KeyStore& store, std::vector<std::string>* problems) : store_(store), problems_(problems) {}

    /// A number in [min, max]; ints are taken as floats.
    std::optional<float> number(const char* key, float min, float max) const {
        auto type = store_.typeOf(key);
        if (!type) return std::nullopt;
        // A value of any other type becomes NaN, so it takes the same path as a stored NaN.
        float v = *type == StoreType::Float ? store_.getFloat(key)
                  : *type == StoreType::Int ? static_cast<float>(store_.getInt(key))
                                            : NAN;
        if (std::isnan(v)) {
            problem(key, "is not a number");
            return std::nullopt;
        }
        // Both limits are accepted: a field of view of 50 or 90 passes.
        if (!std::isfinite(v) || v < min || v > max) {
            problem(key, "is outside " + Text(min) + " ... " + Text(max));
            return std::nullopt;
        }
        return v;
    }

    std::optional<bool> flag(const char* key) const {
        auto type = store_.typeOf(key);
        if (!type) return std::nullopt;
        // -1 marks a wrong type and fails the check below together with other integers such as 2.
        int v = *type == StoreType::Int ? store_.getInt(key) : -1;
        if (v != 0 && v != 1) {
            problem(key, "is not 0 or 1");
            return std::nullopt;
        }
        return v == 1;
    }

    std::optional<KeyCode> key(const std::string& key) const {
        auto type = store_.typeOf(key);
        if (!type) return std::nullopt;
        std::string name = *type == StoreType::String ? store_.getString(key) : std::string();
        std::optional<KeyCode> code = engine::KeyCodeFromName(name);
        // A name can be a real key and still be refused, as Escape is, because it is not in the
        // bindable list.
        if (!code || !IsBindableKey(*code)) {
            problem(key, "names no key a control can have (\"" + name + "\")");
            return std::nullopt;
        }
        return code;
    }

private:
    // Trims the six decimals of to_string for the messages: 0.2 goes from "0.200000" to "0.2", and
    // 50 from "50.000000" through "50." to "50".
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    void problem(const std::string& key, const std::string& what) const {
        // The list is optional; without one the default still applies, only unreported.
        if (problems_) problems_->push_back("setting \"" + key + "\" " + what + "; using the default");
    }
    const KeyStore& store_;
    std::vector<std::string>* problems_;
};

}  // namespace

ControlSettings ControlSettings::Load(const KeyStore& store, std::vector<std::string>* outProblems) {
    Reader read(store, outProblems);
    ControlSettings s;
    for (std::size_t i = 0; i < kControlActions.size(); ++i)
        if (auto key = read.key(BindKey(kControlActions[i]))) s.keys[i] = *key;
    // Two actions stored on one key (an edited save): the later one goes back to its default
    // key when that is free.
    for (std::size_t i = 0; i < s.keys.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            // Only earlier actions are compared, so the one listed first keeps the key. If Forward
            // and Jump are both stored as "w", Jump is the later one and returns to Space,
            // provided no action holds Space.
            if (s.keys[j] != s.keys[i]) continue;
            const KeyCode fallback = kControlActions[i].defaultKey;
            // The search covers the keys as they stand now, including defaults given back earlier
            // in this loop.
            const bool free = std::find(s.keys.begin(), s.keys.end(), fallback) == s.keys.end();
            if (outProblems)
                outProblems->push_back(
                    "settings \"" + BindKey(kControlActions[j]) + "\" and \"" + BindKey(kControlActions[i]) +
                    "\" name one key" +
                    (free ? "; \"" + std::string(kControlActions[i].id) + "\" gets its default" : ""));
            if (free) s.keys[i] = fallback;
            // One clash is enough: the action has been handled, so further matches are not
            // reported for it.
            break;
        }
    if (auto v = read.flag(kInvertY)) s.invertY = *v;
    if (auto v = read.number(kFieldOfView, kMinFieldOfView, kMaxFieldOfView)) s.fieldOfView = *v;
    if (auto v = read.number(kMouseSensitivity, kMinMouseSensitivity, kMaxMouseSensitivity)) s.mouseSensitivity = *v;
    // Assigned directly, unlike the others, because none is itself a valid setting here.
    s.renderScale = read.number(kRenderScale, kMinRenderScale, kMaxRenderScale);
    if (auto v = read.flag(kTouchControls)) s.touchControlsAlways = *v;
    return s;
}

void ControlSettings::Save(KeyStore& store) const {
    for (std::size_t i = 0; i < kControlActions.size(); ++i)
        store.setString(BindKey(kControlActions[i]), engine::KeyCodeName(keys[i]));
    store.setInt(kInvertY, invertY ? 1 : 0);
    store.setFloat(kFieldOfView, fieldOfView);
    store.setFloat(kMouseSensitivity, mouseSensitivity);
    // An old scale must be deleted, or the next Load would bring it back in place of the automatic
    // choice.
    if (renderScale) store.setFloat(kRenderScale, *renderScale);
    else store.deleteKey(kRenderScale);
    store.setInt(kTouchControls, touchControlsAlways ? 1 : 0);
}

void ControlSettings::Forget(KeyStore& store) {
    for (const ControlAction& a : kControlActions) store.deleteKey(BindKey(a));
    for (const char* key : {kInvertY, kFieldOfView, kMouseSensitivity, kRenderScale, kTouchControls})
        store.deleteKey(key);
}

// An unknown id gives KeyCode::None.
KeyCode ControlSettings::keyOf(std::string_view actionId) const {
    auto index = ControlActionIndex(actionId);
    return index ? keys[*index] : KeyCode::None;
}

bool ControlSettings::Rebind(std::size_t action, KeyCode key) {
    if (action >= keys.size() || !IsBindableKey(key)) return false;
    // The swap must come before the action's own key is overwritten, since it hands that old key
    // on. With Jump on Space and Crouch on C, binding Jump to C first puts Crouch on Space, then
    // Jump on C. Binding an action to the key it already has changes nothing.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (i != action && keys[i] == key) keys[i] = keys[action];
    keys[action] = key;
    return true;
}

}  // namespace game
