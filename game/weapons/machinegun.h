#pragma once
// The belt-fed automatic weapon controller. It behaves as genericShooter (pose, grenade,
// melee, muzzle flash, case ejection, empty click) with these departures: stats are the stored ones
// (ProfileStats.h) taken at creation; eight belt cartridges show the last rounds of the
// magazine (the one fired next blinks back while the shot clip runs); a short reload clip is
// used for a partly full magazine or a small reserve, refilling after 35 % of it; the weapon
// lowers at 5 units per second whatever its `speed`; only the "Fire1" axis counts for the
// empty click, and while it is held reloading stays refused.
#include <array>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/economy/ProfileRef.h"
#include "game/weapons/parts/GunParts.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/ShotTuning.h"
#include "game/weapons/parts/WeaponEffects.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/parts/WeaponLinks.h"
#include "game/weapons/parts/WeaponPose.h"
#include "game/weapons/parts/WeaponSounds.h"

namespace game {

struct WeaponProfile;

class machinegun : public engine::Component {
    ZED_COMPONENT(machinegun)
public:
    /// Cartridges of the visible belt, listed as bullet1 … bullet8.
    static constexpr int kBeltLength = 8;

    std::string weaponName;
    WeaponProfileRef profile;
    WeaponPose pose;
    WeaponSounds sounds;
    engine::ClipRef reloadSound;
    /// The short reload's sound.
    engine::ClipRef reload2Sound;
    ShotTuning tuning;
    GunParts gun;
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim;
    /// The short reload (a partly full magazine or a small reserve).
    engine::AnimationClipRef reload2Anim;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    SpentCases cases;
    Magazine magazine;
    std::array<engine::Handle<engine::GameObject>, kBeltLength> belt;
    /// The cartridge that leaves the belt on the next shot; none while eight or more remain.
    engine::Handle<engine::GameObject> nextbullet;
    /// Not read.
    float smoothdamping = 2;
    WeaponFlags flags;
    WeaponLinks links;

    void InitStats();
    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int inventoryAmmo);
    void fire();
    void reload();
    engine::Routine setreload(float waitTime);
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// Shows the last rounds of the magazine on the belt and picks `nextbullet`.
    void ShowBelt();
};

}  // namespace game
