#pragma once
// Every sound the game plays, synthesized by code the first time it is played: shots per weapon
// kind, handling clicks, zombie voices, footstep loops, interface blips, jingles and the two
// music loops. Synthesis is deterministic (our own noise generator), so two libraries hold the
// same bytes. Clips are immutable and shared: one process-wide library serves every world.
//
// Names: shot_pistol shot_smg shot_rifle shot_shotgun shot_sniper shot_machinegun shot_blaster
// explosion dry_click reload pump bolt ready switch grenade_throw melee_swing button_click popup
// pickup coin zombie_groan_1 zombie_groan_2 zombie_groan_3 zombie_attack zombie_death
// player_hurt step_walk step_run step_crouch step_climb jump land wave_warning rank_up
// level_won level_lost music_1 music_2. The footstep loops, wave_warning and the music loop
// seamlessly; the rest are one-shots.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundLibrary {
public:
    /// Names every clip, at 22050 Hz mono; each is synthesized on its first use.
    SoundLibrary();

    /// The process-wide library, built on first use (safe from any thread).
    static const SoundLibrary& shared();

    /// The clip of that name, or none when the library has no such clip.
    ClipRef find(std::string_view name) const;
    /// Every clip, in a fixed order.
    const std::vector<ClipRef>& clips() const { return clips_; }

private:
    std::vector<ClipRef> clips_;
};

}  // namespace engine
