#include "app/replay/ReplayRecorder.h"

#include "app/replay/WorldHash.h"

namespace app {

void ReplayRecorder::beforeFrame(engine::World& world) {
    inner_.beforeFrame(world);
    replay_.frames.push_back(ReplayFrame{frameTime_, writes_.takeWrites(), 0});
}

void ReplayRecorder::afterFrame(engine::World& world) {
    inner_.afterFrame(world);
    replay_.frames.back().hash = HashWorld(world);
}

void ReplayRecorder::levelStarting(engine::World& world) {
    inner_.levelStarting(world);
    // Writes made outside a frame's beforeFrame would be lost to the stream.
    replay_.levelStartFrame = static_cast<long>(replay_.frames.size());
}

}  // namespace app
