#pragma once
// The weapons' part of the player rig (PlayerRig.h), added to the built rig:
//
//   playerController   + playerrotate (yaw), weaponselector (its own AudioSource for the
//                        switch sound), CameraShake
//     Head/MainCamera  + camerarotate (pitch; the body's recoil camera)
//       HitScan        raycastfire with the impact templates (ImpactTemplates.h), aligned with
//                      the view; the shake jitters this object
//       WeaponCamera   draws the weapon models (layer WeaponLayer, which the main camera
//                      leaves out) over the world's depth, so they never clip into walls
//       WeaponRoot     one first-person model per weapon profile (WeaponTemplates.h), the
//                      assault list, then the sniper list, then the pistols, all inactive
//                      until the selector shows the carried ones
//   HUD (tag "MainCanvas")  + AmmoText and Crosshair (in the middle, hidden until a weapon
//                        shows it) drawn right after GrenadeText, beside it
//
// Call it inside the gameplay scene's build, after BuildPlayerRig and BuildGameplayHud, so the
// components wake together with the body (which finds its look and selector at its Awake).
// Without the HUD's GrenadeText the selector runs without texts or crosshair.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// The first-person weapon models' layer, drawn only by the weapon camera.
inline constexpr int WeaponLayer = 10;

void AddWeaponRig(engine::World& world, engine::GameObject& player, engine::GameObject& cameraRig,
                  engine::GameObject& weaponRoot);

}  // namespace content
