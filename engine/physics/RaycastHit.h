#pragma once
// One result of a ray, sphere cast or sweep. The pointers stay valid until the end of the
// frame (destruction is deferred until then); keep Handles beyond it.
#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    /// Where the ray (or the swept sphere's surface) touched.
    Vector3 point;
    /// The surface normal there, facing the ray.
    Vector3 normal;
    /// From the query's origin along its direction.
    float distance = 0;
    Collider* collider = nullptr;
    /// The collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The body's object when the collider belongs to a body, else the collider's own.
    GameObject* gameObject = nullptr;

    Transform* transform() const;
};

}  // namespace engine
