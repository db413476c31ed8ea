#pragma once
// The hit scan's effects: one surface impact per tag of its table, the melee mark and the
// blood of a living zombie. Each is placed by the hit scan with its up axis along the surface
// normal; a surface impact is then parented to what it marks. Every effect removes itself:
// puffs after 1.5 s, marks after 12 s.
#include "engine/core/Prefab.h"

namespace game {
class raycastfire;
}

namespace content {

/// The mark and puff of a shot on an "Untagged", "concrete", "wood", "metal", "glass" or
/// "water" surface (water splashes and leaves no mark), and the mark-less "nodecal" puff.
engine::Prefab ImpactNormal();
engine::Prefab ImpactConcrete();
engine::Prefab ImpactWood();
engine::Prefab ImpactMetal();
engine::Prefab ImpactGlass();
engine::Prefab ImpactWater();
engine::Prefab ImpactNodecal();
/// A melee blow's scuff.
engine::Prefab ImpactMelee();
/// A small spray of blood (hits that do not kill).
engine::Prefab ImpactBlood();

/// Gives the hit scan all of the above.
void AssignImpacts(game::raycastfire& hitScan);

}  // namespace content
