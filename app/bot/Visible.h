#pragma once
// Whether a panel or widget the bot watches is on screen: alive and active with its parents.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace app {

inline bool Visible(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace app
