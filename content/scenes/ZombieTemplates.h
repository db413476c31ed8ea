#pragma once
// The zombie side of the gameplay scene: zombie and boss templates with their ragdolls, the
// four drop kinds and their pools, and the blood bursts the wave system hands to hits.
//
// Template conventions (the hit scan and the ragdoll copy rely on them):
// - The root is tagged "Enemy" and carries the behaviour (Enemy, SimpleZombie or Brute,
//   DamageManager with its type's profile, EnemyRewards), a NavMeshAgent, an AudioSource, an
//   Animator (controller from content/data/animators/) and a kinematic Rigidbody with a capsule.
// - Body parts: "hips" under the root; "torso" and "legL", "legR" under the hips; "head",
//   "armL", "armR" under the torso. Each pivots at its joint (hip, neck, shoulder). Each part has
//   its own kinematic Rigidbody and collider, so a ray reports the part itself: the head part is
//   named "head" and tagged "head" (a headshot), every other part is tagged "flesh". The damage
//   component is found on the root above the hit part.
// - The ragdoll template repeats the same part names and hierarchy with dynamic rigid bodies
//   and joints, so CopyTransformsRecurse poses it bone by bone.
// - The root's capsule keeps the player's controller off and lets triggers see the zombie; it
//   is on the "Ignore Raycast" layer so shots pass it and reach the parts. Parts and ragdolls
//   live on ZombieLayer.
// - A drop object carries FollowPlayer and a kinematic body; its child "pickup" is a trigger with
//   DisablePoolObject. Collectors (MakeDropCollector) are triggers tagged "Drop" with a
//   txtCollider. Both sit on DropLayer ("Ignore Raycast"), so shots pass through them.
#include <vector>

#include "content/scenes/ZombieBody.h"
#include "engine/core/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "game/core/PoolingManager.h"
#include "game/economy/EnemyType.h"

namespace engine {
class GameObject;
}

namespace content {

inline constexpr int ZombieLayer = 9;
inline constexpr int DropLayer = engine::LayerMask::IgnoreRaycastLayer;

/// The body look of the zombie template of `type` (the menu draws its previews from it).
const ZombieLook& LookOf(game::EnemyType type);
/// Ordinary zombies, the walker first: the wave system's `zombies` array.
std::vector<engine::Prefab> OrdinaryZombies();
/// Bosses, the brute first: the wave system's `zombieBoss` array.
std::vector<engine::Prefab> BossZombies();
/// The pools "shards_drop", "travelpoints_drop", "fragments_drop", "blueprints_drop" for the
/// scene's PoolingManager.
std::vector<game::PoolingManager::Pool> DropPools();
/// The wave system's `bloodExplosion` (a kill hit) and `bloodHead` (a headshot kill).
engine::Prefab BloodBurst();
engine::Prefab BloodHead();

/// Makes `flyToPoint` (one of the player's drop_* points) the collector of its kind: a trigger
/// sphere tagged "Drop" on DropLayer with a txtCollider naming the TxtAnim of `counter` (the
/// HUD counter text), which gets a TxtAnim and a short "collect" clip when it has none.
void MakeDropCollector(engine::GameObject& flyToPoint, engine::GameObject& counter);

}  // namespace content
