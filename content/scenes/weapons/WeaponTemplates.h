#pragma once
// The weapons' authored content: first-person weapon models (one per weapon profile, with
// the controller class the profile names), the grenade and melee arms inside them, the thrown
// grenade and its explosion, spent cases, barrels and rockets, and the zone placements of
// barrels and pickups.
//
// A weapon model is built of low-poly parts named for the weapon poses ("model" the body,
// "slide", "bolt", "magazine"), with its legacy clips (ready, fire, reload, hide, and the
// pump, bolt, shell and belt clips of the classes that have them), a PoseRig that shows them,
// its sounds from the shared sound library, a muzzle flash (emissive cone and a point light)
// with a smoke emitter, an ejection port, and two inactive arm children "GrenadeArm" and
// "MeleeArm".
//
// Models refer to the player rig through WeaponRigLinks (weak handles captured when the
// template is made); missing ones are skipped by the controllers.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace game {
struct WeaponProfile;
}

namespace content {

/// The rig objects a weapon model is wired to.
struct WeaponRigLinks {
    /// The player object with playercontroller and weaponselector.
    engine::Handle<engine::GameObject> player;
    /// The object with the hit scan raycastfire.
    engine::Handle<engine::GameObject> rayfirer;
    /// The object with the vertical look camerarotate.
    engine::Handle<engine::GameObject> recoilCamera;
    /// The camera that renders the weapon models; none leaves the weapon camera out.
    engine::Handle<engine::Camera> weaponcamera;
};

/// The sound library clip that plays a profile's `fireSound` asset ("shot_smg" for
/// "sounds/weapons/smg_fire"); "shot_pistol" for an asset it does not know.
std::string_view ShotClipName(std::string_view fireSoundAsset);

/// The first-person model of `profile`, named after its `model` asset's last part, with the
/// controller its `controllerClass` names. An unknown class builds the model with a
/// genericShooter and logs an error naming the profile. The controller refers to `profile`
/// itself (the shared instance of Profiles), which must outlive the template and its models.
/// A blaster model writes the profile's base damage, clip and range under the weapon store's
/// keys of its identifier when the store has none yet.
engine::Prefab WeaponModel(const game::WeaponProfile& profile, const WeaponRigLinks& rig);

/// The arms placed (inactive) inside every weapon model.
engine::Prefab GrenadeArm(const WeaponRigLinks& rig);
engine::Prefab MeleeArm(const WeaponRigLinks& rig);

/// The thrown grenade (rigid body, collider, `grenade` with its fuse) and its explosion
/// (flash, light, smoke, sound, and an ExplosionBlast of radius 5 that kills zombies in reach;
/// removes itself after 3 s).
engine::Prefab Grenade();
engine::Prefab GrenadeExplosion();
/// A spent case: a small rigid body that removes itself after 2 s.
engine::Prefab SpentCase(bool shotgunShell);

/// An ordinary explosive barrel (red drum, rigid body and collider, `explosive`) and its
/// explosion effect; the barrel leaves a scorched wreck.
engine::Prefab Barrel();
engine::Prefab BarrelExplosion();
engine::Prefab BarrelWreck();
/// The zone's grenade barrel: a barrel already marked `grenadeBarrel` (the wave system also
/// marks the zone's barrel in stage levels), never destroyed by its blasts.
engine::Prefab GrenadeBarrel();
/// A rocket pushed along its forward axis, exploding on contact.
engine::Prefab Rocket();
engine::Prefab RocketExplosion();

/// Ammo and grenade pickups (trigger volumes for the selector's TriggerClip and
/// grenadepickup, on the layer shots pass through), `ammo` cartridges for slot
/// `weaponNumber` (the selector's weapons all use slot 0).
engine::Prefab AmmoPickup(int weaponNumber, int ammo);
engine::Prefab GrenadePickup();

/// Cartridges in each ammo pickup a zone places.
inline constexpr int kZoneAmmoPickup = 60;

/// Makes the zone's barrel object `barrel` (the arena's "ExplosiveBarrel") a live barrel (the
/// `explosive` component, unless it has one), so the wave system can turn it into the grenade
/// barrel; then places two ordinary barrels, two ammo pickups and a grenade pickup under
/// `zoneRoot` at the zone's own spots, clear of its geometry (`zone` 0 … 4; another zone only
/// logs an error). Call it while building the scene, before the navigation mesh is built.
void PlaceZoneExplosives(engine::World& world, engine::GameObject& zoneRoot, engine::GameObject& barrel, int zone);

}  // namespace content
