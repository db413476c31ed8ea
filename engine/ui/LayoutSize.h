#pragma once
// The size an element asks of a layout, per axis, in canvas units: a LayoutElement's preferred
// value when set; else a layout group's preferred size; else a Text's measured size; else the
// element's current rect size.
#include "engine/core/math/Vector3.h"

namespace engine {

class GameObject;
class UISystem;

Vector2 PreferredLayoutSize(UISystem& ui, const GameObject& element);
/// The element's current rect size in its own units (its sizeDelta when not on a canvas).
Vector2 CurrentLayoutSize(UISystem& ui, const GameObject& element);
/// Whether a layout group places this child.
bool TakesPartInLayout(const GameObject& child);

}  // namespace engine
