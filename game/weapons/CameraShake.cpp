/*
 * Shakes another object by rewriting its local position each frame while `shake` is set. Awake
 * finds that object and saves the full duration, then OnEnable records the rest position, which
 * needs the target already found. Update adds the jitter, counts down and restores both.
 */
#include "game/weapons/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/weapons/raycastfire.h"

namespace game {

void CameraShake::Awake() {
    if (auto* firer = world().FindObjectOfType<raycastfire>(true)) camTransform = &firer->gameObject();
    originalShakeDur = shakeDuration;
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos = camTransform->transform().localPosition();
}

void CameraShake::Update() {
    if (!shake) return;
    engine::GameObject* target = camTransform.get();
    if (shakeDuration > 0) {
        // Each offset starts from the rest position, not the current one, so the jitter cannot
        // drift.
        if (target) target->transform().setLocalPosition(originalPos + random().insideUnitSphere() * shakeAmount);
        shakeDuration -= time().deltaTime * decreaseFactor;
    } else {
        shake = false;
        shakeDuration = originalShakeDur;
        if (target) target->transform().setLocalPosition(originalPos);
    }
}

void CameraShake::Fields(engine::FieldVisitor& v) {
    v.field("camTransform", camTransform);
    v.field("shakeDuration", shakeDuration);
    v.field("shakeAmount", shakeAmount);
    v.field("decreaseFactor", decreaseFactor);
    v.field("originalPos", originalPos);
    v.field("shake", shake);
    v.field("originalShakeDur", originalShakeDur);
}

}  // namespace game
