/*
 * Deals its blast from Start, so field values set before then still count.
 */
#include "game/weapons/ExplosionBlast.h"

#include "engine/core/World.h"
#include "game/gameplay/Blast.h"

namespace game {

void ExplosionBlast::Start() {
    // The braces fill BlastSpec by position, so this order matters.
    ApplyBlast(world(), transform().position(), BlastSpec{radius, power, upwardsModifier, damage});
}

void ExplosionBlast::Fields(engine::FieldVisitor& v) {
    v.field("radius", radius);
    v.field("power", power);
    v.field("upwardsModifier", upwardsModifier);
    v.field("damage", damage);
}

}  // namespace game
