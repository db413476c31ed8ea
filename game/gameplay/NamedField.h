#pragma once
// Reaches components that are known only by their type name (the look, weapon and barrel
// components that other work adds later) through their field tables, so gameplay code needs
// none of their headers. A missing component or field is skipped, as missing references are.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {
class World;
}

namespace game {

/// Writes `value` into the field `name` of `target`; false when there is no target, no such
/// field, or the value does not fit the field's type.
bool SetNamedField(engine::Component* target, std::string_view name, const engine::Value& value);

/// The first component of type `typeName` on `object` or its descendants (inactive included).
engine::Component* FindComponentByTypeName(engine::GameObject* object, std::string_view typeName);

/// The first component of type `typeName` among the world's live objects (inactive included).
engine::Component* FindSceneComponentByTypeName(engine::World& world, std::string_view typeName);

}  // namespace game
