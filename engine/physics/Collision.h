#pragma once
// What OnCollisionEnter receives. The pointers are valid during the callback; keep Handles,
// not pointers, beyond it.
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    /// Points from the other collider towards this one.
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    /// Negative when the shapes overlap.
    float separation = 0;
};

struct Collision {
    /// The collider that was hit (the other one).
    Collider* collider = nullptr;
    /// Its rigid body, if any.
    Rigidbody* rigidbody = nullptr;
    /// Its body's object, or its own when it has no body.
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    /// Velocity of the other side relative to this one just before the step.
    Vector3 relativeVelocity;

    Transform* transform() const;
};

}  // namespace engine
