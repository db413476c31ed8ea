#pragma once
// A small first-person rig for the weapon controller tests: a player (playercontroller without
// a character controller, so nothing moves it, and a weaponselector with a crosshair), a main
// camera carrying camerarotate and the hit scan, and one weapon model under the camera built by
// Equip<Controller>() with test clips of known lengths, its sources, arms and parts.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game::test {

/// Clip lengths of the test weapons (seconds at speed 1).
struct TestClips {
    static constexpr float fire = 0.25f, reload = 1.0f, reload2 = 0.6f, ready = 0.2f, hide = 0.2f;
    static constexpr float pump = 0.5f, bolt = 0.5f, toreload = 0.3f, reloadonce = 0.4f, reloadlast = 0.3f;
    static constexpr float throwArm = 1.0f, swing = 0.5f;
};

class WeaponRange : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    engine::World world{engine::WorldConfig{.seed = 3}};
    engine::GameObject* player = nullptr;
    playercontroller* body = nullptr;
    weaponselector* selector = nullptr;
    engine::GameObject* crosshair = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* mainCamera = nullptr;
    camerarotate* look = nullptr;
    raycastfire* hitScan = nullptr;

    engine::GameObject* weapon = nullptr;
    engine::LegacyAnimation* clips = nullptr;
    engine::AudioSource* handling = nullptr;
    engine::AudioSource* fireSource = nullptr;
    engine::AudioSource* fireSource2 = nullptr;
    engine::GameObject* grenadeArm = nullptr;
    engine::GameObject* meleeArm = nullptr;
    engine::GameObject* magazineModel = nullptr;

    WeaponRange();

    /// Builds the weapon with controller `W` (set up by the test's `tune` before its Awake) and
    /// steps one frame, so it is drawn.
    template <class W, class Tune>
    W& Equip(Tune&& tune);
    template <class W>
    W& Equip() {
        return Equip<W>([](W&) {});
    }

    void Step(int frames = 1) { world.StepFrames(frames, kDt); }
    void StepSeconds(float seconds) { world.StepSeconds(seconds, kDt); }
    /// Steps until `done` or `limit` seconds; returns whether it happened.
    template <class Done>
    bool StepUntil(Done&& done, float limit) {
        for (float t = 0; t < limit; t += kDt) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Hold(const char* button, bool held = true) { world.input().SetButton(button, held); }
    bool Playing(const char* clip) const { return clips->IsPlaying(clip); }
    /// Live objects named `name` (spent cases are "SpentCase").
    int Count(const std::string& name) const;
    engine::AnimationClipRef TestClip(const char* name, float length);

private:
    engine::GameObject& BuildWeaponObject();
    engine::GameObject& Arm(const char* name, bool melee);
};

}  // namespace game::test

#include "tests/game/weapons/WeaponFixture.inl"
