#pragma once
// Checking components' ranged fields (FieldRange in FieldVisitor.h): what a scene builder or a
// template authored must lie within the same range that automation's `set` enforces.
#include <string>
#include <vector>

namespace engine {

class Component;

/// Puts every ranged field of `component` that lies outside its range back at the nearest end,
/// and describes each such field: "raycastfire.projectilecount is 100000, outside 1 to 64".
std::vector<std::string> ClampFieldsToRanges(Component& component);

}  // namespace engine
