// input, release_all: script writes into the touch-input layer; they hold until changed.
#include <string>

#include "app/automation/AutomationServer.h"
#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "engine/core/World.h"

namespace app {

namespace {
// Matching is exact: "Down" or an empty string is refused instead of being read as released, and a
// missing state fails in requireString.
bool heldFromState(const RequestParams& p) {
    std::string state = p.requireString("state");
    if (state == "down") return true;
    if (state == "up") return false;
    throw RequestError(ErrorType::BadParams, "parameter 'state' must be \"down\" or \"up\"");
}

// A string is looked up as a key name, and any other JSON value has to be a whole number in range.
engine::KeyCode keyFrom(const Json& key) {
    if (key.is_string()) {
        if (auto code = engine::KeyCodeFromName(key.get_ref<const std::string&>())) return *code;
        throw RequestError(ErrorType::BadParams, "unknown key " + key.dump());
    }
    auto code = WholeNumber(key);
    // WholeNumber lets integral floats through, so 65.0 passes as 65, while 0, 1024 and 2.5 are
    // refused.
    if (!code || *code < 1 || *code > 1023)
        throw RequestError(ErrorType::BadParams, "parameter 'key' must be a key name or a key code from 1 to 1023");
    return static_cast<engine::KeyCode>(*code);
}

std::string nonEmptyName(const RequestParams& p, std::string_view key) {
    std::string name = p.requireString(key);
    if (name.empty())
        throw RequestError(ErrorType::BadParams, "parameter '" + std::string(key) + "' must not be empty");
    return name;
}
}  // namespace

Json AutomationServer::input(const RequestParams& p) {
    // Each has() adds 0 or 1, so the sum counts the kinds given. A null counts as absent:
    // {"button": null, "key": "a"} gives 1 and passes.
    int kinds = p.has("button") + p.has("axis") + p.has("key") + p.has("touch");
    if (kinds != 1) throw RequestError(ErrorType::BadParams, "give exactly one of 'button', 'axis', 'key' or 'touch'");
    engine::Input& in = world_.input();
    if (p.has("button")) {
        std::string name = nonEmptyName(p, "button");
        // The state is read while the arguments are evaluated, so a bad one throws before
        // SetButton runs and the input stays as it was.
        in.SetButton(name, heldFromState(p));
    } else if (p.has("axis")) {
        std::string name = nonEmptyName(p, "axis");
        in.SetAxis(name, static_cast<float>(p.requireNumber("value", -1e6, 1e6)));
    } else if (p.has("key")) {
        engine::KeyCode key = keyFrom(p.require("key"));
        in.SetKey(key, heldFromState(p));
    } else {
        int finger = static_cast<int>(p.requireInt("touch", 0, 1023));
        engine::Vector2 position(static_cast<float>(p.requireNumber("x", -1e6, 1e6)),
                                 static_cast<float>(p.requireNumber("y", -1e6, 1e6)));
        auto phase = TouchState::PhaseFromName(p.requireString("phase"));
        if (!phase)
            throw RequestError(
                ErrorType::BadParams,
                "parameter 'phase' must be \"began\", \"moved\", \"stationary\", \"ended\" or \"canceled\"");
        // Reached after finger, position and phase have all been validated, so a refused request
        // leaves the held touches unchanged.
        touches_.apply(in, finger, position, *phase);
    }
    return Json::object();
}

Json AutomationServer::releaseAll(const RequestParams&) {
    world_.input().ReleaseAll();
    // touches_ keeps its own list and writes it whole. Without this clear, the next apply() or
    // frameDone() would put the old touches back into the input layer.
    touches_.clear(world_.input());
    return Json::object();
}

}  // namespace app
