#pragma once
// Engine values to protocol JSON and back.
//
//   none <-> null, bool, int <-> whole JSON numbers (int range), float <-> other numbers,
//   string, Vector2/Vector3 <-> [x, y] / [x, y, z], Quaternion <-> [x, y, z, w],
//   Color <-> [r, g, b, a], Handle<GameObject> <-> {"object": id} (null when none or gone),
//   ValueList <-> arrays.
//
// Reading JSON, four numbers become a Color only when the hint (the field's current value)
// is a Color, and an array becomes a list rather than a vector when the hint is a list.
// Floats are written with their shortest round-trip digits (0.1f reads as 0.1).
#include "app/automation/AutomationJson.h"
#include "app/automation/ObjectRegistry.h"
#include "engine/core/Value.h"

namespace app {

class ValueCodec {
public:
    explicit ValueCodec(ObjectRegistry& registry) : registry_(registry) {}

    /// Object references are remembered in the registry, so their ids can be used later.
    Json toJson(const engine::Value& value);
    /// Throws RequestError: bad_params for shapes no value has (other JSON objects, numbers
    /// beyond float range, nesting deeper than 32), not_found for an object id never seen.
    /// An object id that is gone reads as a none reference.
    engine::Value fromJson(const Json& json, const engine::Value* hint = nullptr);

private:
    engine::Value fromJsonAt(const Json& json, const engine::Value* hint, int depth);
    ObjectRegistry& registry_;
};

/// Shortest decimal that reads back as the same float, as a JSON number; null when not finite.
Json FloatToJson(float value);

}  // namespace app
