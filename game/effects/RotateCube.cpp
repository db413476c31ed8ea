/*
 * Turns objects by speed times frame duration, so a speed of 10 turns 0.2 degrees in a 0.02 s
 * frame.
 */
#include "game/effects/RotateCube.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateCube::Update() { transform().Rotate(engine::Vector3(0, speed * time().deltaTime, 0)); }

void RotateObjects::Update() {
    float dt = time().deltaTime;
    transform().Rotate(engine::Vector3(speedX * dt, speedY * dt, speedZ * dt));
}

}  // namespace game
