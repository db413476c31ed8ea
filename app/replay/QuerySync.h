#pragma once
// Physics queries bring the simulation's bodies, joints and poses up to date when something
// changed since the last step (PhysicsWorld.h), so a pilot that looks around with rays between
// frames changes when that happens, and with it the last bits of what the next steps compute.
// A replay has the pilot's writes but not its reads; both a recorded run and its playback
// therefore bring the queries up to date at this one point before every frame, after which the
// pilot's own rays find nothing left to do.
namespace engine {
class World;
}

namespace app {

void SyncPhysicsQueries(engine::World& world);

}  // namespace app
