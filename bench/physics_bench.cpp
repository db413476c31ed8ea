// A closest-hit ray through the engine (PhysicsWorld::Raycast: sync check, filters, hit record)
// against Bullet's own rayTest with ClosestRayResultCallback on an identical collision world
// of the same ~200 boxes. Read the ratio row: both are timed in the same loop, ray for ray.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

struct Box {
    Vector3 position, size;
    Quaternion rotation;
};

struct Ray {
    Vector3 origin, direction;
};

// An arena: ground, walls, and a field of crates and pillars, about 200 boxes in all.
std::vector<Box> ArenaBoxes() {
    std::vector<Box> boxes;
    boxes.push_back({{0, -0.5f, 0}, {80, 1, 80}, Quaternion::identity()});
    for (int side = 0; side < 4; ++side) {
        const float angle = 90.0f * static_cast<float>(side);
        const Quaternion r = Quaternion::Euler(0, angle, 0);
        boxes.push_back({r * Vector3{0, 2, 40}, {80, 4, 1}, r});
    }
    for (int i = 0; i < 195; ++i) {
        const float x = static_cast<float>(i % 15) * 5.0f - 35.0f + static_cast<float>(i % 3);
        const int row = i / 15;
        const float z = static_cast<float>(row) * 5.5f - 35.0f + static_cast<float>(i % 4) * 0.5f;
        const float h = 0.5f + static_cast<float>(i % 5) * 0.6f;
        boxes.push_back({{x, h * 0.5f, z},
                         {1.0f + static_cast<float>(i % 2), h, 1.2f},
                         Quaternion::Euler(0, static_cast<float>(i * 37 % 90), 0)});
    }
    return boxes;
}

// Shots as a player takes them: from head height across the arena, some down into the floor.
std::vector<Ray> Shots() {
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const float yaw = static_cast<float>(i) * 360.0f / 64.0f;
        const float pitch = static_cast<float>(i % 7) * 2.0f - 4.0f;
        const Vector3 origin{static_cast<float>(i % 9) * 4.0f - 16.0f, 1.6f, static_cast<float>(i % 5) * 3.0f - 6.0f};
        rays.push_back({origin, Quaternion::Euler(pitch, yaw, 0) * Vector3::forward()});
    }
    return rays;
}

// The same boxes in a bare Bullet collision world.
class RawScene {
public:
    explicit RawScene(const std::vector<Box>& boxes)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
        for (const Box& b : boxes) {
            auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w),
                                                  btVector3(b.position.x, b.position.y, b.position.z)));
            world_.addCollisionObject(object.get());
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(object));
        }
    }
    ~RawScene() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }
    void settle(int steps) {
        for (int i = 0; i < steps; ++i) world_.performDiscreteCollisionDetection();
    }
    bool ray(const Ray& r, float length, btVector3& outPoint) const {
        const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
        const Vector3 end = r.origin + r.direction * length;
        btCollisionWorld::ClosestRayResultCallback cb(from, btVector3(end.x, end.y, end.z));
        world_.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        outPoint = cb.m_hitPointWorld;
        return cb.hasHit();
    }
    /// Whether a point lies within the bounds of some box, give or take `slack`: Bullet's ray
    /// against a box edge seen at a grazing angle can report a point well outside the box.
    bool insideSomeBox(const btVector3& point, float slack) const {
        for (const auto& o : objects_) {
            btVector3 lo, hi;
            o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
            const btVector3 pad(slack, slack, slack);
            lo -= pad;
            hi += pad;
            if (point.x() >= lo.x() && point.y() >= lo.y() && point.z() >= lo.z() && point.x() <= hi.x() &&
                point.y() <= hi.y() && point.z() <= hi.z())
                return true;
        }
        return false;
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// The same boxes as engine colliders, stepped a few frames as a level would be.
struct EngineScene {
    engine::World world;
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    explicit EngineScene(const std::vector<Box>& boxes) {
        for (const Box& b : boxes) {
            engine::GameObject& go = world.CreateObject("box");
            go.transform().setPositionAndRotation(b.position, b.rotation);
            go.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) { c.size = b.size; });
        }
        world.StepFrames(10, 0.02f);
    }
};

constexpr float kRange = 150.0f;

void RaycastEngine(benchmark::State& state) {
    EngineScene scene(ArenaBoxes());
    const auto shots = Shots();
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray& r = shots[i++ % shots.size()];
        benchmark::DoNotOptimize(scene.physics.Raycast(r.origin, r.direction, kRange));
    }
}
BENCHMARK(RaycastEngine);

void RaycastRawBullet(benchmark::State& state) {
    RawScene scene(ArenaBoxes());
    scene.settle(10);
    const auto shots = Shots();
    std::size_t i = 0;
    btVector3 point;
    for (auto _ : state) benchmark::DoNotOptimize(scene.ray(shots[i++ % shots.size()], kRange, point));
}
BENCHMARK(RaycastRawBullet);

// Both in one loop over the same shots; `ratio` is engine time over raw Bullet time.
void RaycastEngineOverRawBullet(benchmark::State& state) {
    const auto boxes = ArenaBoxes();
    EngineScene engineScene(boxes);
    RawScene raw(boxes);
    raw.settle(10);
    const auto shots = Shots();
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    long rays = 0;
    int misses = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (const Ray& r : shots) benchmark::DoNotOptimize(engineScene.physics.Raycast(r.origin, r.direction, kRange));
        auto t1 = Clock::now();
        btVector3 point;
        for (const Ray& r : shots) benchmark::DoNotOptimize(raw.ray(r, kRange, point));
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
        rays += static_cast<long>(shots.size());
    }
    // The two must agree on what they hit, or the comparison means nothing. Bullet's ray against
    // a box converges to within millimetres, so points match to a couple of centimetres.
    for (const Ray& r : shots) {
        btVector3 point;
        const bool rawHit = raw.ray(r, kRange, point);
        const auto hit = engineScene.physics.Raycast(r.origin, r.direction, kRange);
        // A raw hit off every box is Bullet's grazing-edge artefact, not a hit to agree with.
        if (rawHit && !hit && !raw.insideSomeBox(point, 0.02f)) continue;
        if (rawHit != hit.has_value() ||
            (hit && (engine::Vector3{point.x(), point.y(), point.z()} - hit->point).magnitude() > 0.02f))
            ++misses;
    }
    if (misses) state.SkipWithError("the engine and raw Bullet disagree on some hits");
    const double engineNs = std::chrono::duration<double, std::nano>(engineTime).count() / static_cast<double>(rays);
    const double rawNs = std::chrono::duration<double, std::nano>(rawTime).count() / static_cast<double>(rays);
    state.counters["engine_ns"] = engineNs;
    state.counters["bullet_ns"] = rawNs;
    state.counters["ratio"] = engineNs / rawNs;
}
BENCHMARK(RaycastEngineOverRawBullet);

}  // namespace

namespace {

// A busy frame's worst case for the pose sync: 17 zombies of 12 part colliders (under a
// kinematic body each) all moved, then one ray, which must first bring all of them up to date.
// With range(0) = 1 every part is also posed anew, as an animation does.
void RaycastAfterEveryZombieMoved(benchmark::State& state) {
    const bool animated = state.range(0) != 0;
    EngineScene scene(ArenaBoxes());
    std::vector<engine::Transform*> zombies, parts;
    for (int z = 0; z < 17; ++z) {
        engine::GameObject& root = scene.world.CreateObject("zombie");
        root.transform().setPosition({static_cast<float>(z) * 2.0f - 17.0f, 0, 5});
        root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& r) { r.isKinematic = true; });
        engine::GameObject* parent = &root;
        for (int p = 0; p < 12; ++p) {
            engine::GameObject& part = scene.world.CreateObject("part", p % 3 == 0 ? &root : parent);
            part.transform().setLocalPosition({0, 0.15f, 0});
            part.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {0.3f, 0.3f, 0.3f}; });
            parts.push_back(&part.transform());
            parent = &part;
        }
        zombies.push_back(&root.transform());
    }
    scene.world.StepFrames(2, 0.02f);
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (engine::Transform* z : zombies) z->setLocalRotation(Quaternion::Euler(0, t * 50.0f, 0));
        if (animated)
            for (engine::Transform* p : parts) p->setLocalRotation(Quaternion::Euler(t * 10.0f, 0, 0));
        benchmark::DoNotOptimize(scene.physics.Raycast({0, 1, -10}, Vector3::forward(), kRange));
    }
    state.counters["colliders"] = static_cast<double>(ArenaBoxes().size() + std::size_t{17} * 12);
}
BENCHMARK(RaycastAfterEveryZombieMoved)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
