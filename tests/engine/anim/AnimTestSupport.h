/*
 * Loads controllers from disk or from inline JSON, and gives each test its own world with one
 * object that carries a listener and an animator. Stepping the world drives the animator; its
 * events reach the listener by operation name, and the listener stamps them with the world's frame
 * count. Tests then compare that log, or the name of a layer's current state, with what they
 * expect.
 */
#pragma once
// Shared pieces of the animation tests: the example controller asset and a component that
// answers the asset's event operations and writes down when each arrived.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/World.h"

namespace engine::test {

inline std::filesystem::path AnimDataDir() {
    return std::filesystem::path(ZEDLINE_SOURCE_DIR) / "tests/engine/anim/data";
}

inline std::shared_ptr<const AnimatorController> LoadExampleController(const char* file = "zombie.json") {
    AnimatorControllerResult r = LoadAnimatorController(AnimDataDir() / file);
    EXPECT_TRUE(r) << r.error();
    // A failed load has already been recorded as a test failure, but the test runs on with a null
    // pointer, so a caller that dereferences the result has to assert on it first.
    return r ? *r : nullptr;
}

inline std::shared_ptr<const AnimatorController> ParseController(const std::string& json) {
    AnimatorControllerResult r = ParseAnimatorController(json, "inline.json");
    EXPECT_TRUE(r) << r.error();
    return r ? *r : nullptr;
}

struct Heard {
    std::string operation;
    int frame = 0;
    Value argument;
};

/// Answers the example asset's events. HitBoolOff clears "Hit" as the game's receiver does.
class EventListener : public Component {
    ZED_COMPONENT(EventListener)
public:
    std::vector<Heard> heard;

    void Fields(FieldVisitor& v) override {
        v.op("Footstep", this, &EventListener::Footstep);
        v.op("PlayerDamage", this, &EventListener::PlayerDamage);
        v.op("HitBoolOff", this, &EventListener::HitBoolOff);
        v.op("Roar", this, &EventListener::Roar);
    }
    void Footstep(int foot) { note("Footstep", Value(foot)); }
    void PlayerDamage() { note("PlayerDamage", {}); }
    void HitBoolOff() {
        note("HitBoolOff", {});
        // The event is noted before the flag changes. Clearing the flag is what lets a transition
        // that waits for "Hit" to be false go ahead.
        if (auto* a = GetComponent<Animator>()) a->SetBool("Hit", false);
    }
    void Roar(std::string how) { note("Roar", Value(std::move(how))); }

    int count(const std::string& op) const {
        int n = 0;
        for (const Heard& h : heard) n += h.operation == op;
        return n;
    }

private:
    void note(const char* op, Value arg) { heard.push_back({op, time().frameCount, std::move(arg)}); }
};

/// One zombie playing the example controller.
class ZombieFixture : public ::testing::Test {
protected:
    // Sixty steps make one second, so frame counts read as time: frames(30) is 0.5 s.
    static constexpr float kDt = 1.0f / 60.0f;
    World world;
    // Members initialise in declaration order: the controller has to be loaded before the animator
    // below, whose setup callback copies it, and the world has to exist before the object.
    std::shared_ptr<const AnimatorController> controller = LoadExampleController();
    GameObject& zombie = world.CreateObject("zombie");
    EventListener& listener = zombie.AddComponent<EventListener>();
    Animator& animator = zombie.AddComponent<Animator>([this](Animator& a) { a.controller = controller; });

    void frames(int n, float dt = kDt) { world.StepFrames(n, dt); }
    std::string state(int layer = 0) const { return animator.GetCurrentStateInfo(layer).name; }
};

}  // namespace engine::test
