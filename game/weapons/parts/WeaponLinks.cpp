#include "game/weapons/parts/WeaponLinks.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

namespace {

constexpr float kAxisHeld = 0.1f;

template <class T>
T* On(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

bool AimHeld(const engine::Input& input) { return input.GetButton("Aim") || input.GetAxis("Aim") > kAxisHeld; }
bool FireHeld(const engine::Input& input) { return input.GetButton("Fire1") || FireAxisHeld(input); }
bool FireAxisHeld(const engine::Input& input) { return input.GetAxis("Fire1") > kAxisHeld; }

void WeaponLinks::Find(engine::GameObject& weapon) {
    weaponfirer = On<raycastfire>(rayfirer);
    playercontrol = On<playercontroller>(player);
    myanimation = weapon.GetComponent<engine::LegacyAnimation>();
    cameracontroller = On<camerarotate>(recoilCamera);
}

raycastfire* WeaponLinks::HitScan() {
    if (!weaponfirer) weaponfirer = On<raycastfire>(rayfirer);
    return weaponfirer.get();
}

void WeaponLinks::TakeInventory(int authoredReserve) {
    if (inventory) return;
    inventory = On<weaponselector>(player);
    if (inventory) inventory->InitCurrentWeaponAmmo(authoredReserve);
}

bool WeaponLinks::ClipPlaying() const { return myanimation && myanimation->isPlaying(); }

void WeaponLinks::StopClips() const {
    if (myanimation) myanimation->Stop();
}

void WeaponLinks::Play(const engine::AnimationClipRef& clip) const {
    if (myanimation && clip) myanimation->Play(clip->name);
}

float WeaponLinks::Length(const engine::AnimationClipRef& clip) const {
    if (!clip) return 0;
    const engine::LegacyAnimationState* state = myanimation ? myanimation->state(clip->name) : nullptr;
    return state ? state->length() : clip->length;
}

float WeaponLinks::Speed(const engine::AnimationClipRef& clip) const {
    const engine::LegacyAnimationState* state = myanimation && clip ? myanimation->state(clip->name) : nullptr;
    return state ? state->speed : 1;
}

void WeaponLinks::SetSpeed(const engine::AnimationClipRef& clip, float speed) const {
    engine::LegacyAnimationState* state = myanimation && clip ? myanimation->state(clip->name) : nullptr;
    if (state) state->speed = speed;
}

void WeaponLinks::Kick(float recoil, float dt) const {
    if (cameracontroller) cameracontroller->rotationY += recoil * dt * 20;
}

void WeaponLinks::DoRecoil(float recoil) const {
    if (cameracontroller) cameracontroller->dorecoil(recoil);
}

void WeaponLinks::ShowAim(bool show) const {
    if (inventory) inventory->showAIM(show);
}

void WeaponLinks::AllowSwitchAndClimb(bool allowed) const {
    if (playercontrol) playercontrol->canclimb = allowed;
    if (inventory) inventory->canswitch = allowed;
}

void WeaponLinks::ReportAmmo(int currentammo) const {
    if (inventory) inventory->currentammo = currentammo;
}

void WeaponLinks::ReportReserve(int ammo) const {
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

bool WeaponLinks::Running() const { return playercontrol && playercontrol->running; }

bool WeaponLinks::ReloadRequested(const engine::Input& input, const Magazine& magazine) const {
    return input.GetButton("Reload") && magazine.currentammo != magazine.clipSize && magazine.ammo > 0;
}

bool WeaponLinks::TakeGrenadeRequest(const engine::Input& input, const WeaponFlags& flags,
                                     float timeSinceLevelLoad) const {
    weaponselector* selector = inventory.get();
    if (!selector || !input.GetButton("ThrowGrenade") || ClipPlaying() || selector->grenade <= 0 || !flags.canfire)
        return false;
    if (timeSinceLevelLoad <= selector->lastGrenade + 1) return false;
    selector->lastGrenade = timeSinceLevelLoad;
    return true;
}

bool WeaponLinks::MeleeRequested(const engine::Input& input, const WeaponFlags& flags) const {
    return input.GetButton("Melee") && !ClipPlaying() && flags.canfire;
}

engine::Routine WeaponLinks::ThrowGrenade(WeaponFlags& ioFlags) const {
    return UseArm(grenadethrower, "throwstuff", ioFlags);
}

engine::Routine WeaponLinks::Swing(WeaponFlags& ioFlags) const { return UseArm(meleeweapon, "melee", ioFlags); }

engine::Routine WeaponLinks::UseArm(engine::Handle<engine::GameObject> arm, const char* message,
                                    WeaponFlags& ioFlags) const {
    engine::GameObject* go = arm.get();
    // One action per arm at a time: an arm still out is busy.
    if (go && go->activeInHierarchy()) co_return;
    ioFlags.retract = true;
    ioFlags.canfire = false;
    float length = 0;
    if (go) {
        go->SetActive(true);
        go->BroadcastMessage(message);
        if (auto* animation = go->GetComponent<engine::LegacyAnimation>(); animation && animation->clip)
            length = animation->clip->length;
    }
    co_await engine::Wait::Seconds(length);
    ioFlags.retract = false;
    ioFlags.canaim = true;
    ioFlags.canfire = true;
    if (engine::GameObject* after = arm.get()) after->SetActive(false);
}

void WeaponLinks::PutArmsAway(WeaponFlags& ioFlags) const {
    if (!ioFlags.retract) return;
    ioFlags.retract = false;
    if (grenadethrower) grenadethrower->SetActive(false);
    if (meleeweapon) meleeweapon->SetActive(false);
}

void WeaponLinks::Fields(engine::FieldVisitor& v) {
    v.field("grenadethrower", grenadethrower);
    v.field("meleeweapon", meleeweapon);
    v.field("rayfirer", rayfirer);
    v.field("player", player);
    v.field("recoilCamera", recoilCamera);
    v.field("weaponfirer", weaponfirer);
    v.field("playercontrol", playercontrol);
    v.field("inventory", inventory);
    v.field("cameracontroller", cameracontroller);
    v.field("myanimation", myanimation);
}

}  // namespace game
