/*
 * Connects a weapon controller to the player, the selector, the recoil camera and the shared hit
 * scan. Find resolves most components from the authored object handles, while the selector is
 * taken only when the weapon is drawn. The remaining methods forward to whatever was found and do
 * nothing when it is missing, so controllers can call them unconditionally.
 */
#include "game/weapons/parts/WeaponLinks.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

namespace {

// Gives null both for a missing object and for an object without the component.
template <class T>
T* On(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void WeaponLinks::Find(engine::GameObject& weapon) {
    // The selector is left out on purpose of this list: an unset inventory is how TakeInventory
    // recognises the first draw.
    weaponfirer = On<raycastfire>(rayfirer);
    playercontrol = On<playercontroller>(player);
    clips.myanimation = weapon.GetComponent<engine::LegacyAnimation>();
    cameracontroller = On<camerarotate>(recoilCamera);
}

raycastfire* WeaponLinks::HitScan() {
    // Looks again when the earlier search found nothing or the component has since gone.
    if (!weaponfirer) weaponfirer = On<raycastfire>(rayfirer);
    return weaponfirer.get();
}

void WeaponLinks::TakeInventory(int authoredReserve) {
    // Once the selector is held, later draws stop here, so the authored reserve is handed over a
    // single time. If none was found, the next draw tries again.
    if (inventory) return;
    inventory = On<weaponselector>(player);
    if (inventory) inventory->InitCurrentWeaponAmmo(authoredReserve);
}

void WeaponLinks::Kick(float recoil, float dt) const {
    // A recoil of 2 over a 0.02 s frame adds 0.8 to the camera's rotationY.
    if (cameracontroller) cameracontroller->rotationY += recoil * dt * 20;
}

void WeaponLinks::DoRecoil(float recoil) const {
    if (cameracontroller) cameracontroller->dorecoil(recoil);
}

void WeaponLinks::ShowAim(bool show) const {
    if (inventory) inventory->showAIM(show);
}

void WeaponLinks::AllowSwitchAndClimb(bool allowed) const {
    // Switching and climbing are allowed or barred together, yet each is set on its own, so a
    // missing selector does not keep climbing from being updated.
    if (playercontrol) playercontrol->canclimb = allowed;
    if (inventory) inventory->canswitch = allowed;
}

void WeaponLinks::ReportAmmo(int currentammo) const {
    if (inventory) inventory->currentammo = currentammo;
}

void WeaponLinks::ReportReserve(int ammo) const {
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

// Without a player controller the weapon counts as not running.
bool WeaponLinks::Running() const { return playercontrol && playercontrol->running; }

void WeaponLinks::Fields(engine::FieldVisitor& v) {
    v.field("grenadethrower", arms.grenadethrower);
    v.field("meleeweapon", arms.meleeweapon);
    v.field("rayfirer", rayfirer);
    v.field("player", player);
    v.field("recoilCamera", recoilCamera);
    v.field("weaponfirer", weaponfirer);
    v.field("playercontrol", playercontrol);
    v.field("inventory", inventory);
    v.field("cameracontroller", cameracontroller);
    v.field("myanimation", clips.myanimation);
}

}  // namespace game
