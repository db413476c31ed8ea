#pragma once
// A pump-action weapon controller whose stats come from the weapon store's keys: at creation
// damage, magazine size and range are the integers stored for the identifier `weaponName` (its
// id + "damage", "clip" and "range"; 0 when absent), damage and clip scaled by the stat upgrades
// stored for its `profile` when it has one (ProfileStats.h). As genericShooter otherwise,
// except that a shot runs `setfire`, which always pumps after the shot clip (the pump clip
// holds off the next shot), and the reload has no speed upgrade and no log lines.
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

class blaster : public engine::Component {
    ZED_COMPONENT(blaster)
public:
    /// The weapon's identifier (`WeaponProfile::id`), whose store keys hold the stats.
    std::string weaponName;
    /// The profile whose stored stat upgrades scale the stored stats; none: the stored stats.
    WeaponProfileRef profile;
    WeaponPose pose;
    WeaponSounds sounds;
    engine::ClipRef reloadSound;
    engine::ClipRef pumpSound;
    ShotTuning tuning{.recoil = 5};
    GunParts gun;
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    engine::AnimationClipRef pumpAnim;
    SpentCases cases;
    Magazine magazine;
    engine::Handle<engine::GameObject> clipShell;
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
    engine::Routine setfire();
    engine::Routine setreload(float waitTime);
    engine::Routine deactivateShell(float waitTime);
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Set while `setfire` runs. Its routine resumes in the frame after the shot clip has
    // ended, so the clip alone would let the next shot slip in before the action cycles.
    bool cycling_ = false;
};

}  // namespace game
