/*
 * Builds libraries whose entries turn normalized clip time into part rotations and offsets
 * relative to rest. A few curve helpers (full sine, half sine, eased ramp and a ramp with a
 * plateau) give each motion its shape, and the style or a constant gives its size. Entries keep no
 * state between calls, so the same time and style give the same pose. Parts an entry leaves out,
 * such as the legs in "idle", keep what PoseRig already holds for them: rest, or an earlier
 * sample's pose.
 */
#include "engine/anim/StandardPoses.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {

float wave(float normalized) { return std::sin(2 * Mathf::PI * normalized); }
/// 0 at both ends, 1 in the middle.
float bump(float normalized) { return std::sin(Mathf::PI * Mathf::Clamp01(normalized)); }
float ease(float normalized) { return Mathf::SmoothStep(0, 1, normalized); }
/// 0 before `in`, rising to 1 by `held`, 1 until `out`, back to 0 by `done`.
float window(float n, float in, float held, float out, float done) {
    // Expects in <= held <= out <= done. Equal neighbours are allowed: with in == held, an n past
    // this test is already past held, so the division by zero is not reached, and likewise for out
    // == done.
    if (n <= in || n >= done) return 0;
    if (n < held) return ease((n - in) / (held - in));
    if (n <= out) return 1;
    return 1 - ease((n - out) / (done - out));
}

Vector3 pitch(float degrees) { return {degrees, 0, 0}; }

void gait(const HumanoidPoseStyle& s, float n, float strideScale, float lean, Pose& out) {
    // Opposite limbs move together. At n = 0.25, w is 1, so with the default style a walk puts
    // legL at -30 and armR at -25 (forward) while legR is at 30 and armL at 25 (back).
    const float w = wave(n);
    out.set("legL", pitch(-s.stride * strideScale * w));
    out.set("legR", pitch(s.stride * strideScale * w));
    out.set("armL", pitch(-s.armsForward + s.armSwing * strideScale * w));
    out.set("armR", pitch(-s.armsForward - s.armSwing * strideScale * w));
    // Two bobs per stride cycle: one per footfall.
    out.set("torso", pitch(lean), {0, 0.02f * strideScale * std::abs(w), 0});
}

}  // namespace

PoseLibrary HumanoidPoses(const HumanoidPoseStyle& style) {
    PoseLibrary lib;
    lib.name = "humanoid";
    // The entries outlive this call, so they capture a copy of the style by value; a captured
    // reference to a default or temporary argument would dangle.
    const HumanoidPoseStyle s = style;
    lib.add("idle", [s](const PoseTime& t, Pose& out) {
        const float breath = wave(t.normalizedTime);
        out.set("torso", pitch(2 * breath));
        // The head turns back by the angle the torso turns.
        out.set("head", pitch(-2 * breath));
        out.set("armL", pitch(-s.armsForward));
        out.set("armR", pitch(-s.armsForward));
    });
    lib.add("walk", [s](const PoseTime& t, Pose& out) { gait(s, t.normalizedTime, 1, 0, out); });
    lib.add("run", [s](const PoseTime& t, Pose& out) { gait(s, t.normalizedTime, 1.5f, s.runLean, out); });
    lib.add("attack", [s](const PoseTime& t, Pose& out) {
        // The half sine starts and ends at 0, so the strike returns to the base arm position. At n
        // = 0.5 the default style has the arms at -100.
        const float u = bump(t.normalizedTime);
        out.set("armL", pitch(-s.armsForward - s.strike * u));
        out.set("armR", pitch(-s.armsForward - s.strike * u));
        out.set("torso", pitch(20 * u));
        out.set("head", pitch(10 * u));
    });
    lib.add("hit", [s](const PoseTime& t, Pose& out) {
        // Strongest at the first instant and fading linearly to the base pose, so the flinch has
        // no wind-up.
        const float k = 1 - t.normalizedTime;
        out.set("torso", pitch(-25 * k));
        out.set("head", pitch(-20 * k));
        out.set("armL", pitch(-s.armsForward + 20 * k));
        out.set("armR", pitch(-s.armsForward + 20 * k));
    });
    lib.add("die", [](const PoseTime& t, Pose& out) {
        const float f = ease(t.normalizedTime);
        out.set("torso", pitch(-80 * f), {0, -0.6f * f, 0});
        out.set("head", pitch(-10 * f));
        out.set("armL", pitch(-60 * f));
        out.set("armR", pitch(-60 * f));
    });
    lib.add("climb", [](const PoseTime& t, Pose& out) {
        const float w = wave(t.normalizedTime);
        out.set("armL", pitch(-150 + 25 * w));
        out.set("armR", pitch(-150 - 25 * w));
        // Clamping each half of the wave lifts one leg at a time while the other stays at rest: w
        // = 1 gives legL -45 and legR 0, w = -1 the reverse.
        out.set("legL", pitch(-45 * std::max(w, 0.0f)));
        out.set("legR", pitch(-45 * std::max(-w, 0.0f)));
    });
    return lib;
}

PoseLibrary WeaponPoses(const WeaponPoseStyle& style) {
    PoseLibrary lib;
    lib.name = "weapon";
    const WeaponPoseStyle s = style;
    lib.add("fire", [s](const PoseTime& t, Pose& out) {
        // Recoil is full at n = 0 and decays, while the slide and bolt peak at n = 0.5 and come
        // home by the end. Halfway, the default style has a pitch of -4 and the slide 0.03 back.
        const float k = 1 - t.normalizedTime;
        const float cycle = bump(t.normalizedTime);
        out.set("model", pitch(-s.recoilPitch * k), {0, 0, -0.02f * k});
        out.set("slide", {}, {0, 0, -s.slideTravel * cycle});
        out.set("bolt", {}, {0, 0, -s.boltTravel * cycle});
    });
    lib.add("reload", [s](const PoseTime& t, Pose& out) {
        const float n = t.normalizedTime;
        const float tilt = bump(n);
        out.set("model", {15 * tilt, 0, 25 * tilt});
        // The magazine is fully down from 0.3 to 0.6 and back at 0.8, which is when the bolt
        // starts to move. At n = 0.2 the ramp is half done, so the default drop is 0.075.
        out.set("magazine", {}, {0, -s.magazineDrop * window(n, 0.1f, 0.3f, 0.6f, 0.8f), 0});
        out.set("bolt", {}, {0, 0, -s.boltTravel * window(n, 0.8f, 0.85f, 0.9f, 0.98f)});
    });
    lib.add("ready", [s](const PoseTime& t, Pose& out) {
        const float lowered = 1 - ease(t.normalizedTime);
        out.set("model", pitch(s.loweredPitch * lowered), {0, -0.2f * lowered, 0});
    });
    lib.add("hide", [s](const PoseTime& t, Pose& out) {
        // Mirrors "ready": hiding ends at the pitch and offset where "ready" begins, so the two
        // join without a jump.
        const float lowered = ease(t.normalizedTime);
        out.set("model", pitch(s.loweredPitch * lowered), {0, -0.2f * lowered, 0});
    });
    return lib;
}

}  // namespace engine
