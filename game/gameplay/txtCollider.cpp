/*
 * Exposes the counter animation handle as a field named "thisText".
 */
#include "game/gameplay/txtCollider.h"

#include "game/gameplay/TxtAnim.h"

namespace game {

void txtCollider::Fields(engine::FieldVisitor& v) { v.field("thisText", thisText); }

}  // namespace game
