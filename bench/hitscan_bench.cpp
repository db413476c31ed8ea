// The hit scan's cost per ray against a raw Bullet closest-hit rayTest on an identical
// collision world: a shooting gallery of ~200 tagged boxes (some on rigid bodies, which the
// ray pushes) in front of the shooter. raycastfire::firebullet draws its spread, casts, pushes,
// sends "Damage" upwards and runs the tag table; the raw side casts the very same rays (the
// spread drawn from a copy of the world's generator). Impact templates are left unset: what an
// effect costs to create is its template's, not the ray's. Read the ratio row of the combined
// case: both sides are timed in one loop over the same rays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/RawBoxWorld.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/raycastfire.h"

namespace {

using engine::Vector3;

struct Target {
    Vector3 position, size;
    const char* tag;
    bool body;
};

constexpr float kRange = 100;
constexpr float kSpread = 0.5f;
constexpr int kBatch = 64;

// Ground, a back wall, and rows of crates, posts and panels of every surface tag.
std::vector<Target> Gallery() {
    const char* tags[] = {"Untagged", "concrete", "wood", "metal", "glass", "water", "nodecal", "Player"};
    std::vector<Target> targets;
    targets.push_back({{0, -0.5f, 40}, {120, 1, 120}, "concrete", false});
    targets.push_back({{0, 10, 90}, {120, 20, 1}, "concrete", false});
    for (int i = 0; i < 198; ++i) {
        const float x = static_cast<float>(i % 18) * 3.0f - 25.5f + static_cast<float>(i % 3) * 0.4f;
        const int row = i / 18;
        const float z = 6.0f + static_cast<float>(row) * 6.5f;
        const float h = 0.6f + static_cast<float>(i % 5) * 0.7f;
        targets.push_back(
            {{x, h * 0.5f, z}, {0.8f + static_cast<float>(i % 2) * 0.6f, h, 0.9f}, tags[i % 8], i % 4 == 0});
    }
    return targets;
}

std::unique_ptr<bench::RawBoxWorld> RawGallery(const std::vector<Target>& targets) {
    auto raw = std::make_unique<bench::RawBoxWorld>();
    for (const Target& t : targets) raw->add(t.position, t.size);
    raw->settle();
    return raw;
}

// Counts the "Damage" messages the gallery takes, so both sides can be checked to agree.
class Hits : public engine::Component {
    ZED_COMPONENT(Hits)
public:
    static inline long count = 0;
    void Damage(float) { ++count; }
    void Fields(engine::FieldVisitor& v) override { v.op("Damage", this, &Hits::Damage); }
};

struct EngineGallery {
    engine::World world;
    engine::GameObject& shooter = world.CreateObject("HitScan");
    game::raycastfire& firer = shooter.AddComponent<game::raycastfire>([](game::raycastfire& r) {
        r.inaccuracy = kSpread;
        r.range = kRange;
    });
    explicit EngineGallery(const std::vector<Target>& targets) {
        world.system<engine::PhysicsWorld>();
        // Every target's object answers "Damage" once, through the root the targets share.
        engine::GameObject& gallery = world.CreateObject("Gallery");
        gallery.AddComponent<Hits>();
        for (const Target& t : targets) {
            engine::GameObject& go = world.CreateObject(t.tag, &gallery);
            go.setTag(t.tag);
            go.transform().setPosition(t.position);
            if (t.body) go.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.isKinematic = true; });
            go.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) { c.size = t.size; });
        }
        shooter.transform().setPosition({0, 1.6f, 0});
        world.StepFrames(3, 0.02f);
    }
    /// The directions firebullet will draw next, from a copy of the world's generator.
    std::vector<Vector3> nextRays(int count) {
        engine::Random copy = world.random();
        const engine::Transform& t = shooter.transform();
        std::vector<Vector3> rays;
        for (int i = 0; i < count; ++i) {
            const float a = copy.range(-kSpread, kSpread);
            const float b = copy.range(-kSpread, kSpread);
            rays.push_back((t.forward() + t.up() * a + t.right() * b).normalized());
        }
        return rays;
    }
};

void HitScanRay(benchmark::State& state) {
    EngineGallery gallery(Gallery());
    for (auto _ : state) gallery.firer.firebullet();
}
BENCHMARK(HitScanRay);

void HitScanRawBulletRay(benchmark::State& state) {
    const auto targets = Gallery();
    EngineGallery gallery(targets);
    const auto raw = RawGallery(targets);
    const auto rays = gallery.nextRays(1024);
    const Vector3 origin = gallery.shooter.transform().position();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(raw->ray(origin, rays[i++ % rays.size()], kRange));
}
BENCHMARK(HitScanRawBulletRay);

// Both in one loop over the same rays; `ratio` is hit-scan time over raw Bullet time.
void HitScanOverRawBullet(benchmark::State& state) {
    const auto targets = Gallery();
    EngineGallery gallery(targets);
    const auto raw = RawGallery(targets);
    const Vector3 origin = gallery.shooter.transform().position();
    using Clock = std::chrono::steady_clock;
    Clock::duration hitScanTime{}, rawTime{};
    long rays = 0, rawHits = 0;
    Hits::count = 0;
    for (auto _ : state) {
        const auto batch = gallery.nextRays(kBatch);
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) gallery.firer.firebullet();
        const auto t1 = Clock::now();
        for (const Vector3& d : batch) rawHits += raw->ray(origin, d, kRange);
        const auto t2 = Clock::now();
        hitScanTime += t1 - t0;
        rawTime += t2 - t1;
        rays += kBatch;
    }
    // The same rays must hit the same amount, or the comparison means nothing. A few grazing
    // rays along box edges may come out either way between the engine's shapes and bare ones.
    const double disagreement = std::abs(static_cast<double>(rawHits - Hits::count)) /
                                static_cast<double>(std::max(rawHits, 1L));
    if (std::abs(rawHits - Hits::count) > 2 + rawHits / 100)
        state.SkipWithError("the hit scan and raw Bullet disagree on what the rays hit");
    const double hitScanNs = std::chrono::duration<double, std::nano>(hitScanTime).count() / static_cast<double>(rays);
    const double rawNs = std::chrono::duration<double, std::nano>(rawTime).count() / static_cast<double>(rays);
    state.counters["hitscan_ns"] = hitScanNs;
    state.counters["bullet_ns"] = rawNs;
    state.counters["hit_share"] = static_cast<double>(rawHits) / static_cast<double>(rays);
    state.counters["disagreement"] = disagreement;
    state.counters["ratio"] = hitScanNs / rawNs;
}
BENCHMARK(HitScanOverRawBullet);

}  // namespace
