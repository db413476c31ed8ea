#pragma once
// The zone map's offset toward the stored zone: at its first frame the map moves by the x and y
// of `startPosition[current_zone]`; GoToMap eases it, a step each frame it is called, toward its
// authored place plus the whole offset. A stored zone outside the table uses the nearest entry.
//
// The map takes that step itself every frame, so when a zone chosen on the map becomes the
// stored one, the map glides over to lean toward it, seen when the player comes back from
// weapon selection.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace game {

class MapSettings : public engine::Component {
    ZED_COMPONENT(MapSettings)
public:
    /// One per zone, in canvas units.
    std::vector<engine::Vector3> startPosition;

    void GoToMap();

    void Start() override;
    void Update() override { GoToMap(); }
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Vector3 StoredOffset() const;
    engine::Vector2 authored_;
};

}  // namespace game
