/*
 * Reacts to touching a trigger tagged "Drop": plays the text animation linked to that collider, if
 * there is one, then hides this object's parent.
 */
#include "game/gameplay/DisablePoolObject.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TxtAnim.h"
#include "game/gameplay/txtCollider.h"

namespace game {

void DisablePoolObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Drop")) return;
    log().info("This is Drop");
    if (auto* collector = other.GetComponent<txtCollider>(); collector && collector->thisText)
        collector->thisText->PlayAnim();
    // Deactivating the parent takes this trigger with it; an object without a parent stays
    // visible.
    if (engine::Transform* drop = transform().parent()) drop->gameObject().SetActive(false);
}

void DisablePoolObject::Fields(engine::FieldVisitor& v) {}

}  // namespace game
