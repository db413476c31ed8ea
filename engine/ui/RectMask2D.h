#pragma once
// Clips everything below its object to its rect: the parts outside are neither drawn nor hit.
// The usual viewport of a ScrollRect.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
    ZED_COMPONENT(RectMask2D)
};

}  // namespace engine
