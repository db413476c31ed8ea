#pragma once
// Base of everything a canvas draws (Image, RawImage, Text). A graphic is what taps hit: one
// with `raycastTarget` set catches taps inside its rect even when its colour is fully
// transparent, which is how invisible touch areas are made; canvas groups decide the rest.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
