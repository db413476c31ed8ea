/*
 * Stores a value in AdjustPosition and applies it in Update, so a new value shows at the next
 * Update.
 */
#include "game/weapons/CameraZoom.h"

#include "engine/core/Transform.h"

namespace game {

void CameraZoom::AdjustPosition(float newPosition) { position = newPosition; }

void CameraZoom::Update() { transform().setLocalPosition(engine::Vector3(-position, position, position)); }

void CameraZoom::Fields(engine::FieldVisitor& v) {
    v.field("position", position);
    v.op("AdjustPosition", this, &CameraZoom::AdjustPosition);
}

}  // namespace game
