#pragma once
// The fields every object has without a component for them: its GameObject view (name, tag,
// layer, active) and its Transform view (positions, rotations, scale), so scripts can read and
// move any object through get/set.
#include <optional>
#include <string_view>

#include "app/automation/FieldAccess.h"

namespace app {

/// True for "GameObject" and "Transform".
bool IsBuiltinView(std::string_view componentType);
/// The field `name` of the view `componentType` (or of either view when `componentType` is
/// empty), none when there is no such field.
std::optional<FieldAccess> BuiltinField(engine::GameObject& object, std::string_view componentType,
                                        std::string_view name);

}  // namespace app
