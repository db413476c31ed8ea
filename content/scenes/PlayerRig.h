#pragma once
// The player rig of the gameplay scene:
//
//   playerController   tag "Player"; CharacterController, playercontroller, two AudioSources
//                      (footsteps and jump; pain and landing)
//     Head             head bob: Animator ("player_rig" controller)
//       MainCamera     Camera tagged "MainCamera", AudioListener; the vertical look object
//         WeaponRoot   the weapons' holder, Animator; off until the wave system starts
//         DropShards DropTravelpoints DropFragments DropBlueprints
//                      points in front of the camera the drops fly to, each the collector of
//                      its kind for the matching HUD counter
//
// The look component `playerrotate` and the weapon selector join playerController with the
// weapons; the body finds them by type name.
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// The head bob's animation controller asset, under the content folder.
inline constexpr const char* kPlayerRigAnimator = "data/animators/player_rig.json";

struct GameplayHud;

struct PlayerRig {
    engine::GameObject* player = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* weaponRoot = nullptr;
};

/// Builds the rig standing at `start`, wired to the HUD's health and drop widgets.
PlayerRig BuildPlayerRig(engine::World& world, const GameplayHud& hud, engine::Vector3 start);

}  // namespace content
