#pragma once
// One field reached by the automation protocol: a field of a component's inspection table
// (Component::Fields), or a built-in field of the object itself. Valid during the request
// that resolved it only (it refers to the component's storage).
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Value.h"

namespace engine {
class GameObject;
}

namespace app {

struct FieldAccess {
    std::function<engine::Value()> get;
    /// False when the value cannot become the field's type.
    std::function<bool(const engine::Value&)> set;
    /// The values the field may hold, when it has a range.
    std::optional<engine::FieldRange> range;
};

/// Resolves `fieldPath` on the component of type `componentType` of `object`.
///
/// A dotted path "zombieCount.text" starts at that component: every segment but the last names
/// a field holding an object reference (a Handle<GameObject>, or a component handle, which reads
/// as its object); the next segment is then looked up on that object, in the first of its
/// components whose table has a field of that name, else among its built-in fields.
///
/// "GameObject" and "Transform" name built-in views when the object has no component of that
/// type: GameObject {name, tag, layer, active}, Transform {position, localPosition, rotation,
/// localRotation, eulerAngles, localEulerAngles, localScale}.
///
/// Throws RequestError: no_component, no_field, bad_params (empty segment), and for a
/// reference in the middle of the path: wrong_type (not a reference), not_found (none),
/// stale_object (its object is gone).
FieldAccess ResolveField(engine::GameObject& object, std::string_view componentType, std::string_view fieldPath);

}  // namespace app
