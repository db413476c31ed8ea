#pragma once
// Two pistols fired alternately: gun 1 first after creation, then gun 2, and so on (the
// alternation `fireleft` is kept across draws and reloads). Each gun has its own fire source,
// shot clip, muzzle flash and ejection port; the magazine is shared. As genericShooter
// otherwise, except: stored stats (ProfileStats.h) at creation, the crosshair stays shown while aiming,
// the weapon lowers at `speed` (not twice it), and holstering also resets the fields of view.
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

class akimboShooter : public engine::Component {
    ZED_COMPONENT(akimboShooter)
public:
    std::string weaponName;
    WeaponProfileRef profile;
    WeaponPose pose;
    WeaponSounds sounds;
    engine::ClipRef reloadSound;
    ShotTuning tuning;
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    SpentCases cases;
    Magazine magazine;
    /// The two pistols, listed with the suffixes "1" and "2".
    GunParts gun1;
    GunParts gun2;
    /// Not read.
    float smoothdamping = 2;
    /// The next shot comes from gun 2.
    bool fireleft = false;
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
    engine::Routine ejectshell1(float waitTime);
    engine::Routine ejectshell2(float waitTime);
    engine::Routine flashthemuzzle1();
    engine::Routine flashthemuzzle2();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// One shot from gun 1 or gun 2.
    void FireGun(bool secondGun);
};

}  // namespace game
