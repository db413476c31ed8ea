/*
 * Deactivates the flash object without destroying it, so the same object can be shown again.
 */
#include "game/gameplay/DamageTexture.h"

#include "engine/core/GameObject.h"

namespace game {

void DamageTexture::TurnOffDamageTexture() { gameObject().SetActive(false); }

void DamageTexture::Fields(engine::FieldVisitor& v) {
    v.op("TurnOffDamageTexture", this, &DamageTexture::TurnOffDamageTexture);
}

}  // namespace game
