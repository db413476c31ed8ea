/*
 * Supplies the building blocks of the weapon templates: child objects, animation clips, audio
 * sources and the two pose libraries. A clip carries just a name, a length and a pose name; the
 * motion itself is a function in a library that writes rotations and offsets for named parts. The
 * strings used here must therefore match the object names the templates create, such as "model",
 * "pump", "bolt" or "gun1slide". Each library is built on the first call and shared by later
 * callers, so a change to it would show on every model that uses it.
 */
#include "content/scenes/weapons/WeaponParts.h"

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/StandardPoses.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace content::weaponparts {

using engine::GameObject;
using engine::Pose;
using engine::PoseTime;
using engine::Vector3;

namespace {

/// 0 at both ends, 1 in the middle.
float Bump(float n) { return std::sin(engine::Mathf::PI * engine::Mathf::Clamp01(n)); }

}  // namespace

// The parent is set at creation, and position and scale are written afterwards as local values. A
// MeshRenderer is added each time, so callers may fetch it from the result without a null check.
GameObject& Part(engine::World& world, GameObject& parent, std::string name, engine::PrimitiveShape shape, Vector3 at,
                 Vector3 scale, engine::Color color) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.transform().setLocalPosition(at);
    go.transform().setLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.shape = shape;
        r.color = color;
        r.castShadows = false;
    });
    return go;
}

GameObject& Frame(engine::World& world, GameObject& parent, std::string name, Vector3 at) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.transform().setLocalPosition(at);
    return go;
}

// Each call makes a new clip object, even for a name used before, so the caller must pass the same
// reference to both player and controller; Add makes that a single expression.
engine::AnimationClipRef Clip(std::string name, float length, std::string pose) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->pose = std::move(pose);
    return clip;
}

engine::AnimationClipRef Add(engine::LegacyAnimation& player, engine::AnimationClipRef clip) {
    // A null clip is not added and comes back as null.
    if (clip) player.AddClip(clip);
    return clip;
}

engine::ClipRef Sound(std::string_view name) { return engine::SoundLibrary::shared().find(name); }

// Each call adds another source to the object, so calling it twice on one root gives two
// independent sources.
engine::AudioSource& Source(GameObject& go) {
    return go.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
}

engine::PoseLibraryRef FirearmPoses() {
    // The function-local static runs its initialiser once, on the first call. The library starts
    // from the engine's weapon poses; "fire", "reload", "ready" and "hide", which the templates'
    // clips ask for, are not added below and have to come from that base.
    static const engine::PoseLibraryRef library = [] {
        auto lib = std::make_shared<engine::PoseLibrary>(engine::WeaponPoses());
        lib->name = "firearm";
        // The fore-end slides back and returns; the body rocks with it.
        lib->add("pump", [](const PoseTime& t, Pose& out) {
            const float u = Bump(t.normalizedTime);
            out.set("pump", {}, {0, 0, -0.08f * u});
            out.set("model", {0, 0, -8 * u});
        });
        // The bolt lifts, comes back and goes home, the rifle rolled to show it.
        lib->add("bolt", [](const PoseTime& t, Pose& out) {
            const float u = Bump(t.normalizedTime);
            // The lift uses doubled time, so it is done in the first half: 60 degrees at a quarter
            // of the clip and back to 0 at the half, just when the backward travel reaches its
            // full 0.07.
            out.set("bolt", {0, 0, 60 * Bump(std::min(1.0f, t.normalizedTime * 2))}, {0, 0, -0.07f * u});
            out.set("model", {0, 0, 15 * u});
        });
        // The three shell-loading poses join up. This one ends with the body at -10 and 30
        // degrees, "reloadonce" starts and ends there because Bump is 0 at both ends, and
        // "reloadlast" leads from there back to 0. So "reloadonce" can be repeated for any number
        // of shells without a jump.
        lib->add("toreload", [](const PoseTime& t, Pose& out) {
            out.set("model", {-10 * t.normalizedTime, 0, 30 * t.normalizedTime});
        });
        // One shell: the hand comes up to the loading port and pushes it in.
        lib->add("reloadonce", [](const PoseTime& t, Pose& out) {
            const float u = Bump(t.normalizedTime);
            out.set("model", {-10, 0, 30 + 4 * u});
            out.set("handshell", {}, {0, 0.04f * (1 - t.normalizedTime), 0.05f * u});
        });
        lib->add("reloadlast", [](const PoseTime& t, Pose& out) {
            const float back = 1 - t.normalizedTime;
            out.set("model", {-10 * back, 0, 30 * back});
            out.set("pump", {}, {0, 0, -0.08f * Bump(t.normalizedTime)});
        });
        // The belt lid opens and the belt is fed: the body tilts, the lid lifts.
        lib->add("belt", [](const PoseTime& t, Pose& out) {
            const float u = Bump(t.normalizedTime);
            out.set("model", {12 * u, 0, 20 * u});
            out.set("lid", {-70 * u, 0, 0});
            // Doubled time again: the magazine is 0.12 down at a quarter of the clip and back in
            // place by the half, while the lid is then fully open.
            out.set("magazine", {}, {0, -0.12f * Bump(t.normalizedTime * 2), 0});
        });
        for (const char* gun : {"gun1", "gun2"}) {
            const std::string part = gun;
            // The lambda keeps its own copy of the part name because it runs long after the loop
            // has ended. The kick is strongest at the first moment, -10 degrees and 0.025 back,
            // and fades evenly to 0, while the slide goes back and returns within the clip.
            lib->add(std::string("fire_") + gun, [part](const PoseTime& t, Pose& out) {
                const float k = 1 - t.normalizedTime;
                out.set(part, {-10 * k, 0, 0}, {0, 0, -0.025f * k});
                out.set(part + "slide", {}, {0, 0, -0.03f * Bump(t.normalizedTime)});
            });
        }
        // Both pistols drop out of view and come back loaded.
        lib->add("reload_akimbo", [](const PoseTime& t, Pose& out) {
            const float u = Bump(t.normalizedTime);
            out.set("gun1", {35 * u, 0, -20 * u}, {0, -0.12f * u, 0});
            out.set("gun2", {35 * u, 0, 20 * u}, {0, -0.12f * u, 0});
        });
        return engine::PoseLibraryRef(lib);
    }();
    return library;
}

engine::PoseLibraryRef ArmPoses() {
    static const engine::PoseLibraryRef library = [] {
        auto lib = std::make_shared<engine::PoseLibrary>();
        lib->name = "arms";
        // Wind up behind the shoulder, then the throw forward over the top.
        lib->add("throwAnim", [](const PoseTime& t, Pose& out) {
            const float n = t.normalizedTime;
            const float pitch = n < 0.5f ? -70 * Bump(n) : -70 + 160 * (n - 0.5f) * 2 * (1 - n) * 2;
            out.set("arm", {pitch, 0, 0}, {0, 0.1f * Bump(n), 0});
        });
        lib->add("swing_left", [](const PoseTime& t, Pose& out) {
            const float n = t.normalizedTime;
            // The yaw runs evenly from -70 to 70 degrees, passing 0 at mid-swing, where the reach
            // of 0.1 is greatest. The right swing runs the same path backwards, so it begins where
            // this one ends.
            out.set("arm", {10 * Bump(n), -70 + 140 * n, 0}, {0, 0, 0.1f * Bump(n)});
        });
        lib->add("swing_right", [](const PoseTime& t, Pose& out) {
            const float n = t.normalizedTime;
            out.set("arm", {10 * Bump(n), 70 - 140 * n, 0}, {0, 0, 0.1f * Bump(n)});
        });
        return engine::PoseLibraryRef(lib);
    }();
    return library;
}

}  // namespace content::weaponparts
