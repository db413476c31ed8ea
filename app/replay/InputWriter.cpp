/*
 * Applies a player's input to the world at once and queues the same events for a recorder. The
 * setters compare with the last state they set and pass only changes to write(), while taps skip
 * that test. takeWrites() then hands over the queue in the order the writes were made.
 */
#include "app/replay/InputWriter.h"

#include <utility>

namespace app {

void InputWriter::write(InputEvent event) {
    // Applied before the move, which leaves `event` without its contents.
    ApplyInputEvent(world_, event);
    pending_.push_back(std::move(event));
}

void InputWriter::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it != axes_.end() && it->second == value) return;
    axes_[std::string(name)] = value;
    write(AxisWrite{std::string(name), value});
}

void InputWriter::setButton(std::string_view name, bool held) {
    auto it = buttons_.find(name);
    // A name not seen before counts as released, so a first `false` is dropped; setAxis differs
    // and does write a first 0.
    if (it != buttons_.end() ? it->second == held : !held) return;
    buttons_[std::string(name)] = held;
    write(ButtonWrite{std::string(name), held});
}

void InputWriter::setKey(engine::KeyCode key, bool held) {
    auto it = keys_.find(key);
    if (it != keys_.end() ? it->second == held : !held) return;
    keys_[key] = held;
    write(KeyWrite{key, held});
}

void InputWriter::setTouches(std::vector<engine::Touch> touches) {
    TouchesWrite next{std::move(touches)};
    if (next == TouchesWrite{touches_}) return;
    touches_ = next.touches;
    write(std::move(next));
}

bool InputWriter::tap(engine::Vector2 point) {
    TapAt event{point};
    const bool delivered = ApplyInputEvent(world_, event);
    pending_.emplace_back(event);
    return delivered;
}

void InputWriter::releaseAll() {
    // write() does not touch these maps, so looping over them here is sound; their values are
    // reset afterwards, which makes a second releaseAll() write nothing.
    for (auto& [name, value] : axes_)
        if (value != 0) write(AxisWrite{name, 0});
    for (auto& [name, held] : buttons_)
        if (held) write(ButtonWrite{name, false});
    for (auto& [key, held] : keys_)
        if (held) write(KeyWrite{key, false});
    for (auto& [name, value] : axes_) value = 0;
    for (auto& [name, held] : buttons_) held = false;
    for (auto& [key, held] : keys_) held = false;
    setTouches({});
}

std::vector<InputEvent> InputWriter::takeWrites() { return std::exchange(pending_, {}); }

}  // namespace app
