#pragma once
// A trigger volume around a ladder. While the player stands in it, it works out the point of
// the ladder at the player's height and hands the ladder data to the player's body, which
// climbs; leaving the volume ends the climb.
//
// The two ends are expected at different heights; ends at one height are read as the bottom
// point at every height rather than dividing by zero.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace game {

class Ladder1 : public engine::Component {
    ZED_COMPONENT(Ladder1)
public:
    /// The player is inside (cleared by any other collider staying in the volume).
    bool test = false;
    engine::Quaternion myrotation;
    /// Unit vector from the bottom to the top point.
    engine::Vector3 direction;
    engine::Handle<engine::GameObject> ladderTop;
    engine::Handle<engine::GameObject> ladderBottom;
    engine::Vector3 wantedLadderposition;
    float ControllerY = 0;
    float lengthDiagonal = 0;
    engine::Vector3 delta;
    float lengthB = 0;
    float wantedZ = 0;
    float wantedX = 0;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
