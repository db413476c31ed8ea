#pragma once
// The pump-action weapon controller, loaded shell by shell. As genericShooter, except: stored
// stats (ProfileStats.h) at creation; a shot runs `setfire`, which pumps (clip, sound and spent case)
// after the shot clip unless that was the last shell; the reload opens the action, loads one
// shell at a time from the reserve (keeping the shells still loaded) until the magazine is
// full or the reserve empty, and closes it; firing cannot cut a reload short. The kick is 1
// while aiming and 5 from the hip, and the lowering move is applied twice per frame.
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

class shotgun : public engine::Component {
    ZED_COMPONENT(shotgun)
public:
    std::string weaponName;
    WeaponProfileRef profile;
    WeaponPose pose;
    WeaponSounds sounds;
    engine::ClipRef pumpSound;
    /// Each loaded shell, and the closing of the action.
    engine::ClipRef reloadonceSound;
    engine::ClipRef reloadlastSound;
    ShotTuning tuning{.recoil = 5};
    GunParts gun;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    /// Opening the action, one shell, closing it, and the pump.
    engine::AnimationClipRef toreloadAnim;
    engine::AnimationClipRef reloadonceAnim;
    engine::AnimationClipRef reloadlastAnim;
    engine::AnimationClipRef pumpAnim;
    SpentCases cases;
    Magazine magazine;
    /// A shell shown in the hand while it is loaded.
    engine::Handle<engine::GameObject> handshell;
    WeaponFlags flags;
    WeaponLinks links;

    void InitStats();
    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int inventoryAmmo);
    void fire();
    /// Starts the shell-by-shell reload when no clip plays, reloading is allowed and none runs.
    void reload();
    engine::Routine setfire();
    engine::Routine setreload();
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
