/*
 * Wraps the weapon's animation player so that callers pass clip references while the player is
 * addressed by clip name. Each call checks its handles itself, so controllers can use it without
 * testing for a missing player or clip.
 */
#include "game/weapons/parts/WeaponClips.h"

#include "engine/anim/LegacyAnimation.h"

namespace game {

bool WeaponClips::Playing() const { return myanimation && myanimation->isPlaying(); }

void WeaponClips::StopAll() const {
    if (myanimation) myanimation->Stop();
}

void WeaponClips::Play(const engine::AnimationClipRef& clip) const {
    if (myanimation && clip) myanimation->Play(clip->name);
}

float WeaponClips::Length(const engine::AnimationClipRef& clip) const {
    if (!clip) return 0;
    // The clip is known to be set here, so only the player needs a check before the name lookup.
    const engine::LegacyAnimationState* state = myanimation ? myanimation->state(clip->name) : nullptr;
    // The player's own state comes first; a clip it has no state for falls back to the authored
    // length, so waits based on it still last as long as the clip.
    return state ? state->length() : clip->length;
}

float WeaponClips::Speed(const engine::AnimationClipRef& clip) const {
    const engine::LegacyAnimationState* state = myanimation && clip ? myanimation->state(clip->name) : nullptr;
    return state ? state->speed : 1;
}

void WeaponClips::SetSpeed(const engine::AnimationClipRef& clip, float speed) const {
    // Speed is kept on the player's state for that clip name, so a clip without a state ignores
    // the change and Speed goes on reading 1.
    engine::LegacyAnimationState* state = myanimation && clip ? myanimation->state(clip->name) : nullptr;
    if (state) state->speed = speed;
}

}  // namespace game
