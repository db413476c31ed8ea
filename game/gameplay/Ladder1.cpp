/*
 * Projects the player's height onto the line between the ladder's two ends and gives the resulting
 * point to the playercontroller. Start fixes the rotation and direction once; OnTriggerStay
 * recomputes the point while the player is inside, and OnTriggerExit ends the climb.
 */
#include "game/gameplay/Ladder1.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/playercontroller.h"

namespace game {

void Ladder1::Start() {
    myrotation = transform().rotation();
    // With an end missing, `direction` keeps its default. It is not recomputed if the ladder moves
    // later.
    if (ladderTop && ladderBottom)
        direction = (ladderTop->transform().position() - ladderBottom->transform().position()).normalized();
}

void Ladder1::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) {
        test = false;
        return;
    }
    if (!ladderTop || !ladderBottom) return;
    const engine::Vector3 top = ladderTop->transform().position();
    const engine::Vector3 bottom = ladderBottom->transform().position();

    ControllerY = other.transform().position().y;
    test = true;
    delta = top - bottom;
    // Length of the ladder's footprint on the ground; 0 means it stands upright.
    lengthDiagonal = std::fabs(std::sqrt(delta.x * delta.x + delta.z * delta.z));
    if (lengthDiagonal != 0 && top.y != bottom.y) {
        // With the bottom at height 0, the top at 4, a footprint of 2 and the player at 1, lengthB
        // is 0.5 and r is 0.25, a quarter of the way along. Nothing clamps r: at height 5 it is
        // 1.25, past the top.
        lengthB = lengthDiagonal * (ControllerY - bottom.y) / (top.y - bottom.y);
        const float r = lengthB / lengthDiagonal;
        wantedZ = bottom.z + (top.z - bottom.z) * r;
        wantedX = bottom.x + (top.x - bottom.x) * r;
    } else {
        // An upright ladder has the same x and z at every height, so the bottom's values serve and
        // 0 / 0 is avoided.
        wantedX = bottom.x;
        wantedZ = bottom.z;
    }
    wantedLadderposition = engine::Vector3(wantedX, ControllerY, wantedZ);

    if (auto* body = other.GetComponentInParent<playercontroller>()) {
        body->climbdirection = direction;
        body->climbladder = true;
        body->ladderposition = wantedLadderposition;
        body->ladderforward = transform().forward() * -1.0f;
        body->ladderRotation = myrotation;
    }
}

void Ladder1::OnTriggerExit(engine::Collider& other) {
    // Only the player's exit ends the climb, while `test` is cleared by whatever leaves.
    if (other.gameObject().CompareTag("Player"))
        if (auto* body = other.GetComponentInParent<playercontroller>()) body->climbladder = false;
    test = false;
}

void Ladder1::Fields(engine::FieldVisitor& v) {
    v.field("test", test);
    v.field("myrotation", myrotation);
    v.field("direction", direction);
    v.field("ladderTop", ladderTop);
    v.field("ladderBottom", ladderBottom);
    v.field("wantedLadderposition", wantedLadderposition);
    v.field("ControllerY", ControllerY);
    v.field("lengthDiagonal", lengthDiagonal);
    v.field("delta", delta);
    v.field("lengthB", lengthB);
    v.field("wantedZ", wantedZ);
    v.field("wantedX", wantedX);
}

}  // namespace game
