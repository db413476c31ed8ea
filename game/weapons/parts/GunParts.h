#pragma once
// The parts of one gun of a weapon model: its shot source and clip, its ejection port and its
// muzzle flash. A weapon has one gun; the akimbo pistols have two, listed with the suffixes
// "1" and "2" ("fireAudioSource1", "muzzle2", ...).
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "game/weapons/parts/WeaponEffects.h"

namespace engine {
class AudioSource;
}

namespace game {

struct GunParts {
    /// Plays the shot sound.
    engine::Handle<engine::AudioSource> fireAudioSource;
    /// The shot clip.
    engine::AnimationClipRef fireAnim;
    /// Where spent cases appear.
    engine::Handle<engine::GameObject> shellPos;
    MuzzleFlash flash;

    /// Silences the shot source.
    void StopSound() const;

    void Fields(engine::FieldVisitor& v, std::string_view suffix = {});
};

}  // namespace game
