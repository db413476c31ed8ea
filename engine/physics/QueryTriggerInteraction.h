#pragma once

namespace engine {

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    /// As PhysicsWorld::queriesHitTriggers says (true unless changed).
    UseGlobal,
    Ignore,
    Collide,
};

}  // namespace engine
