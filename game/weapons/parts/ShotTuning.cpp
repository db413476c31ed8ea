/*
 * Copies a weapon's shot values into the hit-scan component and lists them for a field visitor.
 */
#include "game/weapons/parts/ShotTuning.h"

#include "game/weapons/raycastfire.h"

namespace game {

// The two spread presets and the recoil stay behind: the hit scan receives only the current
// inaccuracy, so a weapon sharing it must copy again when drawn.
void ShotTuning::CopyTo(raycastfire& hitScan) const {
    hitScan.inaccuracy = inaccuracy;
    hitScan.damage = damage;
    hitScan.range = range;
    hitScan.force = force;
    hitScan.projectilecount = projectilecount;
}

void ShotTuning::Fields(engine::FieldVisitor& v) {
    v.field("projectilecount", projectilecount, kProjectileCountRange);
    v.field("inaccuracy", inaccuracy);
    v.field("spreadNormal", spreadNormal);
    v.field("spreadAim", spreadAim);
    v.field("force", force);
    v.field("damage", damage);
    v.field("range", range);
    v.field("recoil", recoil);
}

}  // namespace game
