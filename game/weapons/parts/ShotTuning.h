#pragma once
// The values a weapon hands to the shared hit-scan component: the hit scan may serve several
// weapons, so the drawn weapon copies its own values into it (all of them on being drawn,
// `inaccuracy` every frame).
#include "engine/core/FieldVisitor.h"

namespace game {

class raycastfire;

struct ShotTuning {
    /// Rays per shot.
    int projectilecount = 1;
    /// Current spread half-width.
    float inaccuracy = 0.02f;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    /// Push given to rigid bodies hit.
    float force = 500;
    /// Damage per ray.
    float damage = 50;
    /// Ray length in world units.
    float range = 100;
    /// Camera kick factor per shot: the view pitches up by recoil × frame time × 20.
    float recoil = 0;

    /// Writes inaccuracy, damage, range, force and projectilecount.
    void CopyTo(raycastfire& hitScan) const;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace game
