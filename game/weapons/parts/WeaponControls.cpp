/*
 * Translates input into yes or no answers for the weapon controllers. The held checks accept a
 * button or an axis, while the request checks also weigh the magazine, the flags and whether a
 * clip is playing. Only the grenade request changes state, so it should be asked just when a yes
 * will be acted on.
 */
#include "game/weapons/parts/WeaponControls.h"

#include "engine/input/Input.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/WeaponClips.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/weaponselector.h"

namespace game {

namespace {

// Shared by aim and fire, so a slightly displaced axis does not count as held.
constexpr float kAxisHeld = 0.1f;

}  // namespace

bool AimHeld(const engine::Input& input) { return input.GetButton("Aim") || input.GetAxis("Aim") > kAxisHeld; }
bool FireHeld(const engine::Input& input) { return input.GetButton("Fire1") || FireAxisHeld(input); }
bool FireAxisHeld(const engine::Input& input) { return input.GetAxis("Fire1") > kAxisHeld; }

bool ReloadRequested(const engine::Input& input, const Magazine& magazine) {
    return input.GetButton("Reload") && magazine.currentammo != magazine.clipSize && magazine.ammo > 0;
}

bool TakeGrenadeRequest(const engine::Input& input, const WeaponFlags& flags, const WeaponClips& clips,
                        weaponselector* selector, float timeSinceLevelLoad) {
    // The selector is tested first because the later conditions read its grenade count.
    if (!selector || !input.GetButton("ThrowGrenade") || clips.Playing() || selector->grenade <= 0 || !flags.canfire)
        return false;
    // After a throw at 12.0 s, a request at 13.0 s is still refused and one at 13.1 s passes.
    if (timeSinceLevelLoad <= selector->lastGrenade + 1) return false;
    // Booked only after every check has passed, so a refused request does not prolong the pause
    // between throws.
    selector->lastGrenade = timeSinceLevelLoad;
    return true;
}

bool MeleeRequested(const engine::Input& input, const WeaponFlags& flags, const WeaponClips& clips) {
    return input.GetButton("Melee") && !clips.Playing() && flags.canfire;
}

}  // namespace game
