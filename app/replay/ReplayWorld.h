#pragma once
// A game world as a session builds it (every scene registered, the start-up scene loaded), on
// an in-memory save holding the given keys, with the weapon and zombie profiles loaded anew from
// the content as a fresh process has them: where replays and end-to-end runs play, leaving the
// player's save alone. Profiles handed out before the call are invalid after it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace app {

/// Bot runs and their replays read the calendar clock from one fixed reading (it then runs with
/// the world's time), so what the menu shows and stores from it (countdowns, claim times) is
/// the same in the run and in its replay. MakeReplayWorld sets it; a recorded run sets it too.
void FixRunClock(engine::World& world);

std::unique_ptr<engine::World> MakeReplayWorld(uint64_t seed,
                                               const std::map<std::string, engine::StoreValue, std::less<>>& store = {},
                                               bool logToStderr = false);

}  // namespace app
