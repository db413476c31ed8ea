#pragma once
// The zombie side of the gameplay scene: zombie and boss templates with their ragdolls, the
// four drop kinds and their pools, and the blood bursts the wave system hands to hits.
//
// Template conventions (the hit scan and the ragdoll copy rely on them):
// - The root is tagged "Enemy" and carries the behaviour (Enemy, SimpleZombie or Brute,
//   DamageManager with its type's profile, EnemyRewards), a NavMeshAgent, an AudioSource, an
//   Animator (controller from content/data/animators/) and a kinematic Rigidbody with a capsule.
// - Body parts are direct or nested children named "hips", "torso", "head", "armL", "armR",
//   "legL", "legR" (with "forearmL"/"forearmR", "shinL"/"shinR" below the limbs). Each part has
//   its own kinematic Rigidbody and collider, so a ray reports the part itself: the head part is
//   named "head" and tagged "head" (a headshot), every other part is tagged "flesh". The damage
//   component is found on the root above the hit part.
// - The ragdoll template repeats the same part names and hierarchy with dynamic rigid bodies
//   and joints, so CopyTransformsRecurse poses it bone by bone.
// - Zombies and ragdolls live on layer ZombieLayer; drops and their pickup triggers on
//   DropLayer.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/PoolingManager.h"

namespace content {

inline constexpr int ZombieLayer = 9;
inline constexpr int DropLayer = 10;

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

}  // namespace content
