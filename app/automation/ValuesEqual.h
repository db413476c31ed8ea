#pragma once
// Equality of values as `wait` compares a field with `equals`: numbers by value (an int equals
// a float of the same value), everything else exactly by type and content; object references
// by target, so a reference to a destroyed object equals none.
#include "engine/core/Value.h"

namespace app {

bool ValuesEqual(const engine::Value& a, const engine::Value& b);

}  // namespace app
