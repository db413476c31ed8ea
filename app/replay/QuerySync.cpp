#include "app/replay/QuerySync.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {

void SyncPhysicsQueries(engine::World& world) {
    // The cheapest query there is: a short ray far below every level.
    (void)world.system<engine::PhysicsWorld>().Raycast(engine::Vector3(0, -1.0e4f, 0), engine::Vector3::up(), 1e-3f);
}

}  // namespace app
