#pragma once
// How a weapon controller reads the player's controls: the held buttons and the requests that
// start a reload, a grenade throw or a melee swing.
namespace engine {
class Input;
}  // namespace engine

namespace game {

class weaponselector;
struct Magazine;
struct WeaponClips;
struct WeaponFlags;

/// "Aim" held: the button down or the axis above 0.1.
bool AimHeld(const engine::Input& input);
/// "Fire1" held: the button down or the axis above 0.1.
bool FireHeld(const engine::Input& input);
/// Only the "Fire1" axis above 0.1 (the belt-fed weapon's empty check).
bool FireAxisHeld(const engine::Input& input);

/// "Reload" down with a magazine not full and a reserve left.
bool ReloadRequested(const engine::Input& input, const Magazine& magazine);
/// "ThrowGrenade" down, no clip playing, a grenade left in `selector` (none: no), firing
/// allowed and more than 1 s since the last throw (time since level load). Books the throw
/// time on the selector when it answers yes.
bool TakeGrenadeRequest(const engine::Input& input, const WeaponFlags& flags, const WeaponClips& clips,
                        weaponselector* selector, float timeSinceLevelLoad);
/// "Melee" down, no clip playing, firing allowed.
bool MeleeRequested(const engine::Input& input, const WeaponFlags& flags, const WeaponClips& clips);

}  // namespace game
