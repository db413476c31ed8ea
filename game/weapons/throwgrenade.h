#pragma once
// The grenade arm, on a weapon's `grenadethrower` child. The weapon activates the arm and
// broadcasts "throwstuff"; the arm spends one of the selector's grenades, plays its throw clip
// ("throwAnim") and sound, and releases the grenade `ejectdelay` seconds later, pushed forward
// and a little up. Deactivating the arm before the release stops it: no grenade is created
// (the one spent stays spent).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioSource;
class LegacyAnimation;
}  // namespace engine

namespace game {

class weaponselector;

class throwgrenade : public engine::Component {
    ZED_COMPONENT(throwgrenade)
public:
    /// Forward force given to the thrown grenade (its upward share is a quarter of it).
    float throwforce = 200;
    /// Seconds from the start of the throw to the release (scaled).
    float ejectdelay = 1;
    /// Not read.
    float lastLaunch = 0;
    engine::Prefab projectile;
    engine::ClipRef throwSound;
    engine::Handle<engine::AudioSource> myAudioSource;
    /// The player object; found by the name "playerController" when none.
    engine::Handle<engine::GameObject> player;
    engine::Handle<weaponselector> inventory;
    /// Found at creation on this object.
    engine::Handle<engine::LegacyAnimation> myanimation;

    /// Throws when no clip of the arm plays and a grenade is left.
    void throwstuff();
    engine::Routine Throw(float waitTime);

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
