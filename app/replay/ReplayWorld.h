#pragma once
// A game world as a session builds it (every scene registered, the start-up scene loaded), on
// an in-memory save holding the given keys: where replays and end-to-end runs play, leaving
// the player's save alone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace app {

std::unique_ptr<engine::World> MakeReplayWorld(uint64_t seed,
                                               const std::map<std::string, engine::StoreValue, std::less<>>& store = {},
                                               bool logToStderr = false);

}  // namespace app
