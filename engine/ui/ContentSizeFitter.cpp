/*
 * Reports the fitter to the UISystem as it is enabled or disabled and exposes its two fit modes;
 * no resizing happens here.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.field("horizontalFit", horizontalFit);
    v.field("verticalFit", verticalFit);
}

void ContentSizeFitter::OnEnable() { UISystem::LayoutComponentEnabled(*this, true); }

void ContentSizeFitter::OnDisable() { UISystem::LayoutComponentEnabled(*this, false); }

}  // namespace engine
