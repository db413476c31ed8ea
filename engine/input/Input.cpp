/*
 * Turns writes that arrive at any time into input that game code can read frame by frame. Writers
 * create an axis, button or key on first use and count its presses and releases; BeginFrame turns
 * those counts into frame flags, which the button and key readers test. Raw axis values skip this
 * step and can be read as soon as they are written. Reading an unknown name gives 0 or false and
 * adds no entry.
 */
#include "engine/input/Input.h"

#include "engine/core/math/Mathf.h"

namespace engine {

void Input::SetAxis(std::string_view name, float value) {
    // The map's transparent comparison lets find take the string_view directly, so a std::string
    // is built only the first time a name is seen.
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.raw = value;
}

void Input::SetAxisSmoothing(std::string_view name, float unitsPerSecond) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.smoothing = unitsPerSecond;
}

void Input::SetButton(std::string_view name, bool held) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    Button& b = it->second;
    // Only a change of state counts, so a front end may repeat the same state as often as it
    // likes. Both counts survive until the next latch, even if held has changed back by then.
    if (held && !b.held) ++b.presses;
    if (!held && b.held) ++b.releases;
    b.held = held;
}

void Input::SetKey(KeyCode key, bool held) {
    Button& b = keys_[static_cast<int>(key)];
    if (held && !b.held) ++b.presses;
    if (!held && b.held) ++b.releases;
    b.held = held;
}

void Input::ReleaseAll() {
    // The names already exist, so SetButton inserts nothing while the map is being walked. Held
    // buttons count a release and so read as up after the next BeginFrame; smoothed axes glide
    // back to 0.
    for (auto& [name, b] : buttons_) SetButton(name, false);
    for (auto& [code, b] : keys_) SetKey(static_cast<KeyCode>(code), false);
    for (auto& [name, a] : axes_) a.raw = 0;
    touches_.clear();
}

void Input::latch(Button& b) {
    b.frameDown = b.presses > 0;
    b.frameUp = b.releases > 0;
    b.frameHeld = b.held;
    // Starts the next interval at zero; otherwise one press would read as down in every later
    // frame.
    b.presses = b.releases = 0;
}

void Input::BeginFrame(float unscaledDt) {
    for (auto& [name, b] : buttons_) latch(b);
    for (auto& [code, b] : keys_) latch(b);
    for (auto& [name, a] : axes_) {
        if (a.smoothing <= 0) a.smoothed = a.raw;
        else a.smoothed = Mathf::MoveTowards(a.smoothed, a.raw, a.smoothing * unscaledDt);
    }
}

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return 0;
    return it->second.smoothing <= 0 ? it->second.raw : it->second.smoothed;
}

float Input::GetAxisRaw(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0 : it->second.raw;
}

const Input::Button* Input::findButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

bool Input::GetButton(std::string_view name) const {
    auto b = findButton(name);
    // A press and release between two frames leaves frameHeld false but frameDown true, so the tap
    // still reads as held for one frame.
    return b && (b->frameHeld || b->frameDown);
}
bool Input::GetButtonDown(std::string_view name) const {
    auto b = findButton(name);
    return b && b->frameDown;
}
bool Input::GetButtonUp(std::string_view name) const {
    auto b = findButton(name);
    return b && b->frameUp;
}

bool Input::GetKey(KeyCode key) const {
    auto it = keys_.find(static_cast<int>(key));
    return it != keys_.end() && (it->second.frameHeld || it->second.frameDown);
}
bool Input::GetKeyDown(KeyCode key) const {
    auto it = keys_.find(static_cast<int>(key));
    return it != keys_.end() && it->second.frameDown;
}
bool Input::GetKeyUp(KeyCode key) const {
    auto it = keys_.find(static_cast<int>(key));
    return it != keys_.end() && it->second.frameUp;
}

std::vector<std::string> Input::axisNames() const {
    std::vector<std::string> out;
    for (const auto& [name, a] : axes_) out.push_back(name);
    return out;
}

std::vector<std::string> Input::buttonNames() const {
    std::vector<std::string> out;
    for (const auto& [name, b] : buttons_) out.push_back(name);
    return out;
}

}  // namespace engine
