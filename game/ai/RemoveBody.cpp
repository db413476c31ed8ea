/*
 * Destroys its own object once more than bodyStayTime seconds have passed since Start.
 */
#include "game/ai/RemoveBody.h"

#include "engine/core/World.h"

namespace game {

void RemoveBody::Start() { startTime = time().time; }

void RemoveBody::FixedUpdate() {
    if (removed_ || time().time <= startTime + bodyStayTime) return;
    removed_ = true;
    // Detached first, because destroying the body would take its children, the gun included, with
    // it.
    if (engine::GameObject* gun = GunPickup.get()) gun->transform().SetParent(nullptr, true);
    world().Destroy(&gameObject());
}

void RemoveBody::Fields(engine::FieldVisitor& v) {
    v.field("startTime", startTime);
    v.field("bodyStayTime", bodyStayTime);
    v.field("GunPickup", GunPickup);
}

}  // namespace game
