#pragma once
// A texture the renderer knows by name (a render target, a generated picture) drawn over the
// element's rect; `uvRect` picks the part of the texture shown.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
    ZED_COMPONENT(RawImage)
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};

    void Fields(FieldVisitor& v) override {
        Graphic::Fields(v);
        v.field("texture", texture);
    }
};

}  // namespace engine
