/*
 * Turns its object each frame; the unit quaternion's parts add at most one degree per axis.
 */
#include "game/weapons/WeaponRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void WeaponRotate::Update() {
    const engine::Quaternion q = transform().rotation();
    transform().Rotate(engine::Vector3(q.x, q.y - 3 * time().deltaTime, q.z), engine::Space::World);
}

}  // namespace game
