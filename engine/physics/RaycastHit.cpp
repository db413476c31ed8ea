/*
 * Both result types give the transform of the object they report, or null when they hold no
 * object.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace engine {

Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace engine
