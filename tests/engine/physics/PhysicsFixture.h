/*
 * Builds a fresh World for each test, along with helpers that place an object and give it a
 * collider and, where it should move, a rigid body. The helpers hand back references into that
 * world, so a reference is good only while its object exists. Tests then step the world in frames
 * as long as one physics step, and read poses, velocities or the strings and collisions an event
 * log has gathered on its object.
 */
#pragma once
// A world with helpers to place colliders and bodies, and a component that records the
// physics events its object hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

/// Writes "Enter:other", "Stay:other", "Exit:other", "Collision:other" for every event.
class EventLog : public Component {
    ZED_COMPONENT(EventLog)
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { events.push_back("Enter:" + other.gameObject().name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("Stay:" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("Exit:" + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("Collision:" + c.collider->gameObject().name());
        // The copy outlives the callback, so a test can look at contacts after stepping.
        collisions.push_back(c);
    }
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

    World world;
    // Must stay below `world`: members are initialised in the order they are declared.
    PhysicsWorld& physics = world.system<PhysicsWorld>();

    GameObject& object(const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        // World space, also when there is a parent.
        go.transform().setPosition(position);
        return go;
    }
    GameObject& box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one(),
                    GameObject* parent = nullptr) {
        GameObject& go = object(name, position, parent);
        go.AddComponent<BoxCollider>([&](BoxCollider& b) { b.size = size; });
        return go;
    }
    GameObject& trigger(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one()) {
        GameObject& go = object(name, position);
        go.AddComponent<BoxCollider>([&](BoxCollider& b) {
            b.size = size;
            b.isTrigger = true;
        });
        return go;
    }
    /// A sphere with a rigid body.
    Rigidbody& ball(const std::string& name, const Vector3& position, float radius = 0.5f, bool kinematic = false) {
        GameObject& go = object(name, position);
        go.AddComponent<SphereCollider>([&](SphereCollider& s) { s.radius = radius; });
        return go.AddComponent<Rigidbody>([&](Rigidbody& r) { r.isKinematic = kinematic; });
    }
    void frames(int n) { world.StepFrames(n, kFrame); }

    // Runs after the member initialisers, so derived fixtures may create objects there, and before
    // the test body takes its first step.
    void SetUp() override { world.time().fixedDeltaTime = kFrame; }
};

}  // namespace engine::test
