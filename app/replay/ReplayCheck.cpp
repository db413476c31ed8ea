/*
 * Rebuilds the world a recording began from, feeds it each frame's stored input and frame time,
 * and compares hashes after each step. DescribeCheck turns the outcome into one line of text.
 */
#include "app/replay/ReplayCheck.h"

#include <cstdio>

#include "app/bot/LevelRun.h"
#include "app/replay/QuerySync.h"
#include "app/replay/ReplayWorld.h"
#include "app/replay/WorldHash.h"

namespace app {

std::string DescribeCheck(const ReplayCheck& check) {
    char line[200];
    if (check.matches()) std::snprintf(line, sizeof line, "replay: %ld frames match", check.framesPlayed);
    else
        std::snprintf(line, sizeof line,
                      "replay: frame %ld differs (scene %d at %.2f s; recorded %016llx, replayed %016llx)",
                      *check.firstDifference, check.scene, check.sceneTime,
                      static_cast<unsigned long long>(check.expected), static_cast<unsigned long long>(check.actual));
    return line;
}

ReplayCheck PlayBack(const Replay& replay, bool logToStderr) {
    std::unique_ptr<engine::World> world = MakeReplayWorld(replay.seed, replay.store, logToStderr);
    ReplayCheck check;
    for (const ReplayFrame& frame : replay.frames) {
        // levelStartFrame counts the frames recorded before the level began. With 120, the level
        // starts after frames 0 to 119 have run and before the input of frame 120 is applied.
        if (check.framesPlayed == replay.levelStartFrame) StartLevel(*world, replay.level, replay.zone, replay.horde);
        SyncPhysicsQueries(*world);
        for (const InputEvent& event : frame.input) ApplyInputEvent(*world, event);
        world->Step(frame.dt);
        const uint64_t hash = HashWorld(*world);
        if (hash != frame.hash) {
            check.firstDifference = check.framesPlayed;
            check.expected = frame.hash;
            check.actual = hash;
            check.scene = world->activeScene();
            check.sceneTime = world->time().timeSinceLevelLoad;
            break;
        }
        // The break above skips this, so on a mismatch the count equals the index of the differing
        // frame.
        ++check.framesPlayed;
    }
    world->Quit();
    return check;
}

}  // namespace app
