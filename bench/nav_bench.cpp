// A frame of crowd navigation for 30 agents crossing an arena with pillars: the engine's
// NavigationSystem::update (transform sync, braking, crowd step, write-back) against a bare
// dtCrowd::update of the same 30 agents on the same mesh with the same avoidance settings. Agents pick a new destination (from
// a fixed cycle) when they arrive, so the crowd keeps moving.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/detail/Crowd.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

constexpr int kAgents = 30;
constexpr float kFrame = 1.0f / 60.0f;

Vector3 Spot(int i) {
    return {static_cast<float>(i % 6) * 6.0f - 15.0f, 0, static_cast<float>(i / 6 % 5) * 6.0f - 12.0f};
}

struct Arena {
    engine::World world;
    engine::NavigationSystem& nav = world.system<engine::NavigationSystem>();
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<int> goal;

    Arena() {
        auto block = [&](const Vector3& p, const Vector3& size) {
            engine::GameObject& go = world.CreateObject("block");
            go.transform().setPosition(p);
            go.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) { b.size = size; });
        };
        block({0, -0.5f, 0}, {40, 1, 40});
        for (int i = 0; i < 12; ++i) {
            const int column = i % 4, row = i / 4;
            block({static_cast<float>(column) * 8.0f - 12.0f, 1, static_cast<float>(row) * 8.0f - 8.0f},
                  {1.5f, 2, 1.5f});
        }
        nav.BuildNavMesh();
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject& go = world.CreateObject("agent");
            go.transform().setPosition(Spot(i) + Vector3{1.5f, 0, 1.5f});
            agents.push_back(&go.AddComponent<engine::NavMeshAgent>());
            goal.push_back(i + 7);
            agents.back()->SetDestination(Spot(goal.back()));
        }
    }
    void retarget() {
        for (int i = 0; i < kAgents; ++i)
            if (!agents[i]->pathPending() && agents[i]->remainingDistance() < 0.5f)
                agents[i]->SetDestination(Spot(goal[i] += 7));
    }
};

// The same agents in a dtCrowd of their own on the arena's mesh.
struct RawCrowd {
    dtCrowd* crowd = dtAllocCrowd();
    engine::detail::NavMeshData& data;
    std::vector<int> goal;

    explicit RawCrowd(const engine::NavMesh& mesh) : data(mesh.data()) {
        crowd->init(256, 1.0f, data.mesh);
        engine::detail::configureAvoidance(*crowd);
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 3.5f;
        p.collisionQueryRange = p.radius * 12;
        p.pathOptimizationRange = p.radius * 30;
        p.separationWeight = 2;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        for (int i = 0; i < kAgents; ++i) {
            const Vector3 start = Spot(i) + Vector3{1.5f, 0, 1.5f};
            const float pos[3] = {start.x, start.y, start.z};
            crowd->addAgent(pos, &p);
            goal.push_back(i + 7);
            target(i);
        }
    }
    ~RawCrowd() { dtFreeCrowd(crowd); }
    void target(int i) {
        const Vector3 to = Spot(goal[i]);
        const float pos[3] = {to.x, to.y, to.z};
        dtPolyRef ref = 0;
        float point[3];
        data.query->findNearestPoly(pos, engine::detail::kSnapHalfExtents, crowd->getFilter(0), &ref, point);
        crowd->requestMoveTarget(i, ref, point);
    }
    void retarget() {
        for (int i = 0; i < kAgents; ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->npos, ag->targetPos) < 0.5f) {
                goal[i] += 7;
                target(i);
            }
        }
    }
};

// What a scene load pays when its mesh is not cached: Recast over the arena (40 x 40 m, 12
// pillars) at the default settings.
void NavMeshBuildArena(benchmark::State& state) {
    Arena arena;
    const engine::NavMeshGeometry geometry = engine::CollectStaticGeometry(arena.world, engine::LayerMask::AllLayers);
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMeshBuilder::Build(geometry, arena.nav.settings));
}
BENCHMARK(NavMeshBuildArena)->Unit(benchmark::kMillisecond);

void CrowdUpdateEngine30(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        arena.nav.update(kFrame);
        state.PauseTiming();
        arena.retarget();
        state.ResumeTiming();
    }
}
BENCHMARK(CrowdUpdateEngine30)->Unit(benchmark::kMicrosecond);

void CrowdUpdateRawDetour30(benchmark::State& state) {
    Arena arena;
    RawCrowd raw(*arena.nav.navMesh());
    for (auto _ : state) {
        raw.crowd->update(kFrame, nullptr);
        state.PauseTiming();
        raw.retarget();
        state.ResumeTiming();
    }
}
BENCHMARK(CrowdUpdateRawDetour30)->Unit(benchmark::kMicrosecond);

// Both side by side, frame for frame; `ratio` is the engine's time over bare Detour's.
void CrowdUpdateEngineOverRawDetour(benchmark::State& state) {
    Arena arena;
    RawCrowd raw(*arena.nav.navMesh());
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    long frames = 0;
    long engineMoving = 0, rawMoving = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        arena.nav.update(kFrame);
        const auto t1 = Clock::now();
        raw.crowd->update(kFrame, nullptr);
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
        ++frames;
        for (int i = 0; i < kAgents; ++i) {
            engineMoving += arena.agents[i]->velocity().magnitude() > 0.5f;
            rawMoving += dtVlen(raw.crowd->getAgent(i)->vel) > 0.5f;
        }
        arena.retarget();
        raw.retarget();
    }
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / static_cast<double>(frames);
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / static_cast<double>(frames);
    state.counters["engine_us"] = engineUs;
    state.counters["detour_us"] = rawUs;
    state.counters["ratio"] = engineUs / rawUs;
    // How many agents were walking in an average frame: the work depends on it.
    state.counters["engine_walking"] = static_cast<double>(engineMoving) / static_cast<double>(frames);
    state.counters["detour_walking"] = static_cast<double>(rawMoving) / static_cast<double>(frames);
}
BENCHMARK(CrowdUpdateEngineOverRawDetour);

}  // namespace

namespace {

// The engine side of a busy level's frame: 17 zombies (a kinematic body of 12 part colliders
// each, walked by their agents towards a moving player), the player's character controller,
// a ray per zombie (its ground check) and one shot, over the arena of the crowd benchmark.
void BusyLevelFrame(benchmark::State& state) {
    Arena arena;
    for (engine::NavMeshAgent* a : arena.agents) a->gameObject().SetActive(false);
    engine::World& world = arena.world;
    engine::GameObject& player = world.CreateObject("player");
    player.transform().setPosition({0, 0.1f, -14});
    auto& cc = player.AddComponent<engine::CharacterController>([](engine::CharacterController& c) {
        c.center = {0, 1, 0};
    });
    std::vector<engine::NavMeshAgent*> zombies;
    for (int z = 0; z < 17; ++z) {
        engine::GameObject& root = world.CreateObject("zombie");
        root.transform().setPosition(Spot(z) + Vector3{0, 0, 12});
        root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& r) { r.isKinematic = true; });
        engine::GameObject* parent = &root;
        for (int p = 0; p < 12; ++p) {
            engine::GameObject& part = world.CreateObject("part", p % 3 == 0 ? &root : parent);
            part.transform().setLocalPosition({0, 0.15f, 0});
            part.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {0.3f, 0.3f, 0.3f}; });
            parent = &part;
        }
        zombies.push_back(&root.AddComponent<engine::NavMeshAgent>());
    }
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    float t = 0;
    for (auto _ : state) {
        t += kFrame;
        const Vector3 target{std::sin(t) * 10.0f, 0, -14};
        cc.Move(Vector3{std::cos(t) * 10.0f, -1, 0} * kFrame);
        for (engine::NavMeshAgent* z : zombies) {
            z->SetDestination(player.transform().position());
            benchmark::DoNotOptimize(
                physics.Raycast(z->transform().position() + Vector3{0, 1, 0}, Vector3::down(), 1.1f));
        }
        benchmark::DoNotOptimize(physics.Raycast(player.transform().position() + Vector3{0, 1.6f, 0},
                                                 (target - player.transform().position()).normalized(), 150));
        world.Step(kFrame);
    }
}
BENCHMARK(BusyLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
