#pragma once
// A small two-scene world ("Boot", "Arena"), a recording host and request helpers for the
// automation server tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/automation/AutomationHost.h"
#include "app/automation/AutomationServer.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace app::test {

class Label : public engine::Component {
    ZED_COMPONENT(Label)
public:
    std::string text = "0";
    engine::Color color{1, 1, 1, 1};
    void Fields(engine::FieldVisitor& v) override {
        v.field("text", text);
        v.field("color", color);
    }
};

class Counter : public engine::Component {
    ZED_COMPONENT(Counter)
public:
    int count = 0;
    float speed = 1.5f;
    bool running = true;
    std::string title = "counter";
    engine::Vector2 size{4, 5};
    engine::Vector3 offset{1, 2, 3};
    engine::Quaternion turn;
    engine::Handle<engine::GameObject> target;
    engine::Handle<Label> display;
    std::vector<int> history;
    int updates = 0;
    int repeats = 1;  // ranged: 1 to 100

    void Update() override {
        if (running) ++updates;
    }
    int Add(int n) { return count += n; }
    void Reset() { count = 0; }
    engine::Vector3 Shift(engine::Vector3 by) { return offset = offset + by; }
    static int Version() { return 7; }

    void Fields(engine::FieldVisitor& v) override {
        v.field("count", count);
        v.field("speed", speed);
        v.field("running", running);
        v.field("title", title);
        v.field("size", size);
        v.field("offset", offset);
        v.field("turn", turn);
        v.field("target", target);
        v.field("display", display);
        v.field("history", history);
        v.field("updates", updates);
        v.field("repeats", repeats, {1, 100});
        v.op("Add", this, &Counter::Add);
        v.op("Reset", this, &Counter::Reset);
        v.op("Shift", this, &Counter::Shift);
        v.op("Version", &Counter::Version);
    }
};

/// Destroys its object after `frames` updates.
class Fuse : public engine::Component {
    ZED_COMPONENT(Fuse)
public:
    int frames = 5;
    void Update() override {
        if (--frames == 0) world().Destroy(&gameObject());
    }
};

/// Activates `target` after `frames` updates.
class Revealer : public engine::Component {
    ZED_COMPONENT(Revealer)
public:
    int frames = 3;
    engine::Handle<engine::GameObject> target;
    void Update() override {
        if (--frames == 0 && target) target->SetActive(true);
    }
};

struct RecordingHost : AutomationHost {
    bool isHeadless = true;
    engine::World* world = nullptr;  // window mode: runFrame steps it by 1/60 s
    int framesRun = 0;
    std::vector<std::string> screenshots;
    std::optional<std::string> screenshotError;
    int quits = 0;
    std::vector<AdScript> adScripts;
    std::optional<std::string> adsError;

    bool headless() const override { return isHeadless; }
    void runFrame() override {
        ++framesRun;
        if (world) world->Step(1.0f / 60.0f);
    }
    std::optional<std::string> screenshot(const std::string& path) override {
        if (screenshotError) return screenshotError;
        screenshots.push_back(path);
        return std::nullopt;
    }
    void quit() override { ++quits; }
    std::optional<std::string> scriptAds(const AdScript& script) override {
        if (adsError) return adsError;
        adScripts.push_back(script);
        return std::nullopt;
    }
};

/// Registers "Boot" (0, empty) and "Arena" (1):
///   /Player          tag Player, layer 8, at (1, 2, 3): Counter (target -> Canvas, display -> ZombieCount)
///   /Canvas/HUD/ZombieCount   Label
///   /Canvas/Hidden   inactive, Label
///   /Crate           Fuse (destroys itself after 5 updates)
///   /Door            Revealer (activates /Canvas/Hidden after 3 updates)
void RegisterTestScenes(engine::World& world);

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() {
        RegisterTestScenes(world);
        world.LoadScene(1);
        host.world = &world;
    }

    /// Sends the request (an id is added when missing) and returns the parsed reply.
    Json send(Json request);
    /// Sends and expects success; returns the result.
    Json ok(Json request);
    /// Sends and expects failure; returns the error type.
    std::string fails(Json request);
    /// The id `find` gives the first object matching `name`.
    uint64_t idOf(const std::string& name);

    engine::World world;
    RecordingHost host;
    AutomationServer server{world, host};
    int nextId_ = 1;
};

}  // namespace app::test
