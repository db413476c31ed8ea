/*
 * Decides the light's state afresh each frame from one random draw, after Start has switched it
 * off.
 */
#include "game/effects/FlickeringLights.h"

#include "engine/core/Random.h"
#include "engine/fx/Light.h"

namespace game {

void FlickeringLights::Start() {
    if (flashingLight) flashingLight->setEnabled(false);
}

void FlickeringLights::Update() {
    randomNumber = random().value();
    // No state carries over between frames, so the flicker gets faster with the frame rate.
    if (flashingLight) flashingLight->setEnabled(randomNumber <= speed);
}

void FlickeringLights::Fields(engine::FieldVisitor& v) {
    v.field("flashingLight", flashingLight);
    v.field("randomNumber", randomNumber);
    v.field("speed", speed);
}

}  // namespace game
