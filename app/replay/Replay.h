#pragma once
// A recorded run: what it started from (seed, level, zone, time limit, the key store as it was
// before the first frame) and, for every frame, the frame time, the input-layer writes made
// before the frame and the world hash after it (WorldHash.h).
//
// On disk it is JSON lines: a header object, then one object per frame,
//   {"zedline_replay":1,"seed":7,"level":"bonus","zone":0,"timeLimit":60,"levelStartFrame":90,
//    "store":{"dollars":["int",500]}}
//   {"dt":0.016666668,"h":"9c0f5e1b3a2d4c77"}
//   {"in":[["axis","Mouse X",0.25],["button","Fire1",true]],"h":"..."}
// where "dt" is left out while it repeats the previous frame's, and an input write is one of
//   ["axis",name,value] ["button",name,held] ["key",name,held] ["tap",x,y]
//   ["touches",[[finger,x,y,dx,dy,"began|moved|stationary|ended|canceled"],...]].
// Floats are written with enough digits to read back bit for bit.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/launch/LaunchOptions.h"
#include "app/replay/InputEvent.h"
#include "engine/core/Result.h"
#include "engine/store/StoreBackend.h"

namespace app {

struct ReplayFrame {
    float dt = 1.0f / 60.0f;
    std::vector<InputEvent> input;
    uint64_t hash = 0;
};

struct Replay {
    static constexpr int kVersion = 1;
    uint64_t seed = 1;
    AutoplayLevel level = AutoplayLevel::Stage;
    int zone = 0;
    /// Survival's horde when the run asked for one ("horde" in the header only then), else 0.
    int horde = 0;
    /// Seconds of play after which the run stopped unfinished.
    float timeLimit = 0;
    /// The level was started between frames, before this one (0-based).
    long levelStartFrame = 0;
    std::map<std::string, engine::StoreValue, std::less<>> store;
    std::vector<ReplayFrame> frames;
};

/// Writes the file; the reason when it cannot be written.
std::optional<std::string> SaveReplay(const Replay& replay, const std::filesystem::path& path);
/// Reads a file written by SaveReplay; a missing or malformed file is an error naming the line.
engine::Result<Replay> LoadReplay(const std::filesystem::path& path);

}  // namespace app
