/*
 * Starts one fuse coroutine and lets it carry the grenade to its end, while Damage only lowers a
 * counter that the fuse does not read.
 */
#include "game/weapons/grenade.h"

#include "engine/core/World.h"

namespace game {

void grenade::Start() { StartCoroutine(Fuse()); }

void grenade::Damage(float amount) { hitpoints -= amount; }

engine::Routine grenade::Fuse() {
    co_await engine::Wait::Seconds(waitTime);
    // Position and rotation are read after the wait, so the blast appears where the grenade is by
    // then; with no template it just disappears.
    if (explosion) world().Instantiate(explosion, transform().position(), transform().rotation());
    world().Destroy(&gameObject());
}

void grenade::Fields(engine::FieldVisitor& v) {
    v.field("explosion", explosion);
    v.field("waitTime", waitTime);
    v.field("hitpoints", hitpoints);
    v.op("Damage", this, &grenade::Damage);
}

}  // namespace game
