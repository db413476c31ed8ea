#pragma once
// The articulated body shared by a zombie and its ragdoll: named parts pivoting at their joints,
// low-poly primitives in the look's colours, one collider per part tagged "head" or "flesh".
// A living body's parts are kinematic (they follow the pose rig); a ragdoll's are dynamic and
// tied to their parent part by character joints. Both have the same names and hierarchy, so
// one can be posed from the other part by part.
#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct ZombieLook {
    /// Overall size (1: about 1.9 m tall).
    float height = 1;
    /// Girth relative to the height.
    float width = 1;
    /// Head size relative to the height.
    float head = 1;
    engine::Color skin;
    engine::Color shirt;
    engine::Color pants;
    /// Colour of the head (a helmet, a bald scalp); the skin colour when alpha is 0.
    engine::Color headColor = engine::Color(0, 0, 0, 0);
};

enum class BodyKind { Living, Ragdoll };

/// Standing height of the body in metres.
float BodyHeight(const ZombieLook& look);
/// Builds "hips" (under `root`), "torso", "legL", "legR", "head", "armL", "armR"; returns the
/// head.
engine::GameObject& BuildZombieBody(engine::World& world, engine::GameObject& root, const ZombieLook& look,
                                    BodyKind kind);

}  // namespace content
