#pragma once
// Plays a recorded run back on a world built from its header (MakeReplayWorld) and compares
// the world hash after every frame with the recorded one, stopping at the first that differs.
#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/Replay.h"

namespace app {

struct ReplayCheck {
    long framesPlayed = 0;
    /// 0-based index of the first frame whose hash differs; none when all match.
    std::optional<long> firstDifference;
    uint64_t expected = 0, actual = 0;
    /// Where the differing frame was: the active scene and its time since load.
    int scene = 0;
    float sceneTime = 0;
    bool matches() const { return !firstDifference; }
};

/// "replay: 1834 frames match" or "replay: frame 512 differs (scene 2 at 8.53 s; recorded ..., replayed ...)".
std::string DescribeCheck(const ReplayCheck& check);

ReplayCheck PlayBack(const Replay& replay, bool logToStderr = false);

}  // namespace app
