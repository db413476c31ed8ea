#pragma once
// Writes into a world's touch-input layer on behalf of a player (the bot) and keeps the writes
// made since the last `takeWrites()`, so a recorder can store them as one frame's input.
//
// A write that repeats the state this writer last set (the same axis value, a held button held
// again) changes nothing in the input layer, so it is neither made again nor kept; the kept
// stream replays to the same input state.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/InputEvent.h"

namespace app {

class InputWriter {
public:
    explicit InputWriter(engine::World& world) : world_(world) {}

    void setAxis(std::string_view name, float value);
    void setButton(std::string_view name, bool held);
    void setKey(engine::KeyCode key, bool held);
    void setTouches(std::vector<engine::Touch> touches);
    /// A press and release at the screen point (origin bottom left); whether a UI receiver
    /// took it. Always kept: a tap is an action, not a state.
    bool tap(engine::Vector2 point);
    /// Releases what this writer holds and zeroes its axes (a player lets go of everything).
    void releaseAll();

    /// The writes since the last call, in order; clears them.
    std::vector<InputEvent> takeWrites();

private:
    void write(InputEvent event);

    engine::World& world_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, bool, std::less<>> buttons_;
    std::map<engine::KeyCode, bool> keys_;
    std::vector<engine::Touch> touches_;
    std::vector<InputEvent> pending_;
};

}  // namespace app
