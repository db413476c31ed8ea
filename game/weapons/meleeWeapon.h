#pragma once
// The melee arm, on a weapon's `meleeweapon` child. On "melee" (while none of its clips
// plays) it picks one of its swings at random, plays it with the swing sound, and casts the
// hit scan's melee ray `firedelay` seconds after the swing starts (scaled time; deactivating
// the arm first cancels the ray).
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class LegacyAnimation;
}  // namespace engine

namespace game {

class raycastfire;

class meleeWeapon : public engine::Component {
    ZED_COMPONENT(meleeWeapon)
public:
    engine::ClipRef attackSound;
    engine::Handle<engine::AudioSource> myAudioSource;
    /// The swings to choose from; with none the arm plays nothing but still strikes.
    std::vector<engine::AnimationClipRef> attackAnims;
    /// The object with the hit scan; `weaponfirer` is taken from it at creation.
    engine::Handle<engine::GameObject> rayfirer;
    engine::Handle<raycastfire> weaponfirer;
    engine::Handle<engine::LegacyAnimation> myanimation;
    /// Seconds from the start of the swing to the hit.
    float firedelay = 0.2f;

    void melee();
    engine::Routine Strike(float waitTime);

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
