/*
 * Splits an attack into a swing and a delayed hit. Awake gathers the hit scan and the animation
 * component, melee starts sound, clip and coroutine together, and Strike casts the ray after its
 * wait.
 */
#include "game/weapons/meleeWeapon.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/weapons/parts/WeaponSounds.h"
#include "game/weapons/raycastfire.h"

namespace game {

void meleeWeapon::Awake() {
    // With no rayfirer, a weaponfirer already set through the fields is kept.
    if (rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    myanimation = GetComponent<engine::LegacyAnimation>();
}

void meleeWeapon::melee() {
    // Without an animation component nothing blocks a new swing, so strikes can overlap.
    if (myanimation && myanimation->isPlaying()) return;
    const int count = static_cast<int>(attackAnims.size());
    // With 3 clips this gives 0, 1 or 2; -1 marks an empty list, which must not be indexed.
    const int pick = count > 0 ? random().range(0, count) : -1;
    PlayShot(myAudioSource.get(), attackSound, random(), 0.9f, 0.1f);
    if (pick >= 0 && myanimation && attackAnims[pick]) myanimation->Play(attackAnims[pick]->name);
    StartCoroutine(Strike(firedelay));
}

engine::Routine meleeWeapon::Strike(float waitTime) {
    co_await engine::Wait::Seconds(waitTime);
    if (weaponfirer) weaponfirer->fireMelee();
}

void meleeWeapon::Fields(engine::FieldVisitor& v) {
    v.field("attackSound", attackSound);
    v.field("myAudioSource", myAudioSource);
    v.field("attackAnims", attackAnims);
    v.field("rayfirer", rayfirer);
    v.field("weaponfirer", weaponfirer);
    v.field("myanimation", myanimation);
    v.field("firedelay", firedelay);
    v.op("melee", this, &meleeWeapon::melee);
}

}  // namespace game
