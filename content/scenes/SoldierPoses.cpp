/*
 * Describes each soldier pose as a small function that turns the time within a state into
 * rotations, and sometimes offsets, of named body parts. Build collects these functions in a
 * library under the names by which they are looked up. The functions keep no state between calls
 * and depend only on the time passed in, so one library can serve many soldiers at once.
 */
#include "content/scenes/SoldierPoses.h"

#include <cmath>

#include "content/scenes/SoldierTemplates.h"

namespace content {

namespace {

using engine::Pose;
using engine::PoseTime;
using engine::Vector3;

constexpr float kTwoPi = 6.2831853f;

// One full swing per unit of normalized time: 0 at 0, 1 at 0.25, 0 at 0.5, -1 at 0.75. It ends
// where it began, so looping poses repeat without a jump.
float Wave(float normalizedTime) { return std::sin(normalizedTime * kTwoPi); }

// The rifle at the shoulder: the right hand on the grip, the left under the barrel.
void HoldRifle(Pose& out, float raise = 0) {
    out.set("armR", Vector3(-80 - raise, 0, 0));
    out.set("armL", Vector3(-75 - raise, 25, 0));
}

// The legs swing in opposite phase by up to `stride` degrees: with stride 25, at time 0.25 the
// left leg is at -25 and the right at 25. The chest twists by up to 4 degrees in the same rhythm.
void Gait(const PoseTime& t, float stride, float lean, Pose& out) {
    const float w = Wave(t.normalizedTime);
    out.set("legL", Vector3(-stride * w, 0, 0));
    out.set("legR", Vector3(stride * w, 0, 0));
    out.set(kSoldierChest, Vector3(lean, 4 * w, 0));
    HoldRifle(out);
}

engine::PoseLibrary Build() {
    engine::PoseLibrary lib;
    lib.name = "soldier";
    lib.add("idle", [](const PoseTime& t, Pose& out) {
        const float breath = Wave(t.normalizedTime);
        out.set(kSoldierChest, Vector3(2 * breath, 0, 0));
        // The rifle held low, muzzle down.
        out.set("armR", Vector3(-45, 0, 0));
        out.set("armL", Vector3(-40, 30, 0));
    });
    lib.add("aim", [](const PoseTime& t, Pose& out) {
        out.set(kSoldierChest, Vector3(0.5f * Wave(t.normalizedTime), 0, 0));
        out.set("head", Vector3(5, 0, 0));
        HoldRifle(out, 8);
    });
    lib.add("crouch", [](const PoseTime&, Pose& out) {
        // The second vector is an offset: it lowers the hips by 0.38, while the bent legs make up
        // for the lost height.
        out.set("hips", Vector3(), Vector3(0, -0.38f, 0));
        out.set("legL", Vector3(-80, 0, 0));
        out.set("legR", Vector3(-30, 0, 0));
        out.set(kSoldierChest, Vector3(12, 0, 0));
        HoldRifle(out, 8);
    });
    // An init-capture: clang 14 cannot capture a structured binding itself.
    for (const auto& [key, lean] : {std::pair{"coverRight", 1.0f}, std::pair{"coverLeft", -1.0f}})
        lib.add(key, [side = lean](const PoseTime&, Pose& out) {
            // `side` mirrors the lean: 1 rolls the chest by -22 and shifts it 0.12 along x, -1
            // does the reverse. The head rolls 10 the other way, which offsets part of the tilt.
            out.set(kSoldierChest, Vector3(5, 0, -22 * side), Vector3(0.12f * side, 0, 0));
            out.set("head", Vector3(0, 0, 10 * side));
            HoldRifle(out, 5);
        });
    lib.add("walk", [](const PoseTime& t, Pose& out) { Gait(t, 25, 4, out); });
    lib.add("run", [](const PoseTime& t, Pose& out) { Gait(t, 45, 15, out); });
    lib.add("hit", [](const PoseTime& t, Pose& out) {
        // Full strength at the start, fading evenly to nothing at time 1, so the flinch ends
        // upright.
        const float k = 1 - t.normalizedTime;
        out.set(kSoldierChest, Vector3(-18 * k, 0, 6 * k));
        out.set("head", Vector3(-20 * k, 0, 0));
    });
    lib.add("fire", [](const PoseTime& t, Pose& out) {
        const float kick = 1 - t.normalizedTime;
        out.set(kSoldierChest, Vector3(-3 * kick, 0, 0), Vector3(0, 0, -0.02f * kick));
    });
    lib.add("reload", [](const PoseTime& t, Pose& out) {
        // The left hand goes down to the belt and back up with a fresh magazine.
        const float n = t.normalizedTime;
        // Half a sine wave: 0 at the start, 1 halfway, 0 at the end, taking the left arm from -75
        // to -15 and back. The clamp holds the arm up once the time passes 1; without it the arm
        // would swing the wrong way.
        const float down = std::sin(std::fmin(n, 1.0f) * kTwoPi / 2);
        out.set("armL", Vector3(-75 + 60 * down, 25 - 20 * down, 0));
        out.set("armR", Vector3(-60, 0, 0));
        out.set("head", Vector3(15 * down, 0, 0));
    });
    return lib;
}

}  // namespace

std::shared_ptr<const engine::PoseLibrary> SoldierPoses() {
    // Built on the first call and kept for the rest of the process.
    static const std::shared_ptr<const engine::PoseLibrary> library = std::make_shared<engine::PoseLibrary>(Build());
    return library;
}

}  // namespace content
