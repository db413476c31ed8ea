#pragma once
// A walled floor with a wall across the middle, a navigation system, and agents on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"

namespace engine::test {

class NavTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    // Meshes left in the process-wide cache by other tests would hide this test's builds.
    NavTest() { NavMeshCache::shared().Clear(); }

    World world;
    NavigationSystem& nav = world.system<NavigationSystem>();

    GameObject& block(const std::string& name, const Vector3& position, const Vector3& size, World* in = nullptr) {
        GameObject& go = (in ? *in : world).CreateObject(name);
        go.transform().setPosition(position);
        go.AddComponent<BoxCollider>([&](BoxCollider& b) { b.size = size; });
        return go;
    }
    /// A 20 x 20 floor at y = 0 and, unless `open`, a wall from x = -10 to 6 at z = 0; in this
    /// fixture's world unless another is given.
    void level(bool open = false, World* in = nullptr) {
        block("floor", {0, -0.5f, 0}, {20, 1, 20}, in);
        if (!open) block("wall", {-2, 1, 0}, {16, 2, 0.5f}, in);
    }
    NavMeshAgent& agent(const std::string& name, const Vector3& position, float speed = 3.5f) {
        GameObject& go = world.CreateObject(name);
        go.transform().setPosition(position);
        return go.AddComponent<NavMeshAgent>([&](NavMeshAgent& a) { a.speed = speed; });
    }
    void frames(int n) { world.StepFrames(n, kFrame); }
    /// Steps until the agent's remaining distance is within its stopping distance (or time runs out).
    bool walkUntilArrived(NavMeshAgent& a, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            frames(1);
            if (!a.pathPending() && a.remainingDistance() <= a.stoppingDistance + 0.05f) return true;
        }
        return false;
    }
};

}  // namespace engine::test
