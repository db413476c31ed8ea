#pragma once
// One explosion's effect on what is near it, shared by the barrels, rockets and grenades: for
// each collider within `radius` of `centre` that belongs to a rigid body, the body is pushed
// by an explosion force of `power` (reach `radius`, the given upward modifier), and then, if
// the collider's object or an ancestor has a DamageManager, it takes `damage` as a rocket hit
// that is not a headshot (hit position zero). Colliders without a rigid body get neither.
// A zombie whose several colliders are in reach is hit once per collider; the first hit that
// kills it is the one that counts (later ones are ignored by its DamageManager).
// An enemy soldier ("NPC") with a collider in reach dies by DeadFromBombBlast (no kill counted,
// pushed away from the blast); living enemy soldiers within three times the radius get the
// bomb alert. Allies are spared.
// An enemy's blast (`playerSideDamage` above 0) spares the enemy soldiers instead and hurts the
// player and the living allies within `radius`: `playerSideDamage` at the centre, falling
// linearly to nothing at the edge.
#include "engine/core/math/Vector3.h"

namespace engine {
class World;
}

namespace game {

struct BlastSpec {
    float radius = 3;
    float power = 100;
    float upwardsModifier = 3;
    int damage = 1000;
    float playerSideDamage = 0;
};

/// Returns how many colliders took damage.
int ApplyBlast(engine::World& world, const engine::Vector3& centre, const BlastSpec& blast);

}  // namespace game
