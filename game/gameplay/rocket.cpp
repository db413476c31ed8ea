/*
 * Drives the rocket from launch to explosion. Start books a timed removal, Update keeps pushing
 * the body, and the first collision sets off the effect and the blast, then destroys the object.
 */
#include "game/gameplay/rocket.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/Blast.h"

namespace game {

void rocket::Start() { world().Destroy(&gameObject(), waitTime); }

// Without a rigid body the push is skipped and only the timer ends the rocket.
void rocket::Update() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddRelativeForce(engine::Vector3(0, 0, speed));
}

void rocket::OnCollisionEnter(const engine::Collision&) {
    // One blast even when several contacts arrive in the same step.
    if (exploded_) return;
    // Set before the blast runs, so a collision raised during it returns above.
    exploded_ = true;
    const engine::Vector3 at = transform().position();
    if (explosion) world().Instantiate(explosion, at, engine::Quaternion::identity());
    ApplyBlast(world(), at, BlastSpec{radius, power, 0.5f, 1000, playerDamage});
    world().Destroy(&gameObject());
}

void rocket::Fields(engine::FieldVisitor& v) {
    v.field("speed", speed);
    v.field("explosion", explosion);
    v.field("waitTime", waitTime);
    v.field("radius", radius);
    v.field("power", power);
    v.field("playerDamage", playerDamage);
}

}  // namespace game
