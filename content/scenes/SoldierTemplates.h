#pragma once
// The soldier side of the gameplay scene: enemy ("NPC") and friendly ("PlayerFriend") soldier
// templates, their shared ragdoll, the two bullets and the floating health-bar panel.
//
// Template conventions (the bullet, the hit scan and the ragdoll copy rely on them):
// - A soldier is a root object of the scene (its tag is the side the bullets test). The root
//   carries AIController, EnemyLocator, a NavMeshAgent, an AudioSource, the "soldier" Animator
//   and its PoseRig, and a kinematic capsule on "Ignore Raycast" that keeps the player's
//   controller off; shots and bullets pass it (bullets on BulletLayer ignore that layer).
// - Body parts are the zombies' (ZombieBody.h) with the chest named "mixamorig:Spine2" (the
//   ragdoll part the death push throws) and tagged for the bullets: "Head" (damage x2), "Body"
//   (chest, arms), "Legs" (hips, legs); each has an RFPS_DamageManager. A rifle rides on the
//   chest with its "Muzzle" flash; "BulletSpawn" and "Eyes" are children of the root.
// - The ragdoll repeats names and hierarchy with dynamic bodies on RagdollLayer (the death
//   push's sphere cast sees that layer only) and carries terroristMaterial and RemoveBody.
#include "engine/core/Prefab.h"

namespace engine {
class World;
}

namespace content {

inline constexpr int BulletLayer = 14;
inline constexpr int RagdollLayer = 13;
inline constexpr const char* kSoldierChest = "mixamorig:Spine2";

enum class SoldierSide { Enemy, Friend };

/// A soldier of `side`; its behaviour (type, state, points, target) is set by the placement.
engine::Prefab SoldierTemplate(SoldierSide side);
/// An enemy soldier with a launcher on its shoulder instead of a rifle's bullets: its `bullet`
/// is SoldierRocket, fired from the launcher's mouth (its type is set by the placement).
engine::Prefab RocketSoldierTemplate();
/// The enemy's rocket: the weapons' Rocket whose blast hurts the player and the allies.
engine::Prefab SoldierRocket();
/// The bullet of `side`: an enemy soldier's hurts the player and allies, a friend's the NPCs.
engine::Prefab SoldierBullet(SoldierSide side);
/// The health bar: a canvas group with a dark frame and a filled child "Bar".
engine::Prefab SoldierHealthPanel();
/// Bullets fly through the "Ignore Raycast" capsules of characters and past each other.
void SetUpBulletLayer(engine::World& world);

}  // namespace content
