/*
 * Exposes the colour and tap flag that derived graphics share.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

}  // namespace engine
