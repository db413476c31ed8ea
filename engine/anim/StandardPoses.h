#pragma once
// Ready-made pose libraries that character and weapon kinds tune with a style and extend or
// override with their own entries. Angles are degrees about each part's own axes (x pitches:
// negative raises a hanging arm or leg forward, positive leans a torso forward).
#include <string>

#include "engine/anim/PoseLibrary.h"

namespace engine {

struct HumanoidPoseStyle {
    /// Leg swing of a walk, each way.
    float stride = 30;
    /// Arm swing of a walk, each way.
    float armSwing = 25;
    /// Arms held out in front (a zombie's reach) in every pose.
    float armsForward = 0;
    /// Forward lean of the torso in a run.
    float runLean = 15;
    /// How far an attack raises the arms at its peak.
    float strike = 100;
};

/// Entries "idle", "walk", "run", "attack", "hit", "die" and "climb" for bodies whose parts are
/// named head, torso, armL, armR, legL and legR.
PoseLibrary HumanoidPoses(const HumanoidPoseStyle& style = {});

struct WeaponPoseStyle {
    /// Muzzle climb of a shot at its start, decaying over the clip.
    float recoilPitch = 8;
    /// Travel (metres, backwards) of the slide and bolt at the middle of a shot.
    float slideTravel = 0.03f;
    float boltTravel = 0.04f;
    /// How far the magazine drops in the middle of a reload.
    float magazineDrop = 0.15f;
    /// Pitch (muzzle down) of a lowered weapon, at the start of "ready" and the end of "hide".
    float loweredPitch = 60;
};

/// Entries "fire", "reload", "ready" and "hide" for weapons whose parts are named model (the
/// body), slide, bolt and magazine.
PoseLibrary WeaponPoses(const WeaponPoseStyle& style = {});

}  // namespace engine
