// Whole-game figures on the real content, headless:
//   BusiestLevelFrame   one frame of a survival level whose horde (17, 50, 100, 200) is all
//                       alive, chasing an unkillable player (crowd navigation, animation,
//                       physics, HUD); the rows are the scaling table: `per_zombie_us` should
//                       stay flat or fall, and `of_bar` is the frame over its bar (150 us for 17,
//                       1 ms for 100).
//   LevelSimulation     zone 0's first level played through by the autoplay bot, from the
//                       start-up scene to the menu after the claim; `x_realtime` is simulated
//                       seconds over the wall-clock seconds they took (bar: at least 200) once
//                       the process has its sound library and the level's navigation mesh,
//                       `first_x_realtime` the same for the first run, which builds the mesh
//                       (and the library, unless a benchmark before it did), and
//                       `play_x_realtime` the level's own frames, without the start-up and the
//                       scene's build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelRun.h"
#include "app/replay/ReplayWorld.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshCache.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void KeepPlayerAlive() {
    if (auto* player = game::playercontroller::instance.get()) player->hitpoints = 1e9f;
}

// The bar of a horde size, where there is one.
double FrameBarSeconds(int horde) { return horde == 17 ? 150e-6 : horde == 100 ? 1e-3 : 0; }

// A survival level of `horde` zombies stepped until all of them are alive around the player.
std::unique_ptr<engine::World> SurvivalWithHordeAlive(int horde) {
    auto world = app::MakeReplayWorld(11);
    for (int i = 0; i < 1200 && world->activeScene() != 1; ++i) world->Step(kFrame);
    app::StartLevel(*world, app::AutoplayLevel::Survival, 0, horde);
    for (int i = 0; i < 60 * 240; ++i) {
        KeepPlayerAlive();
        world->Step(kFrame);
        const game::WaveSystem* waves = game::WaveSystem::instance.get();
        if (waves && waves->bonusZombieSpawned >= horde) break;
    }
    return world;
}

void BusiestLevelFrame(benchmark::State& state) {
    const int horde = static_cast<int>(state.range(0));
    auto world = SurvivalWithHordeAlive(horde);
    const game::WaveSystem* waves = game::WaveSystem::instance.get();
    if (!waves || waves->bonusZombieSpawned < horde) {
        state.SkipWithError("the survival level never had its whole horde alive");
        return;
    }
    double stepped = 0;
    for (auto _ : state) {
        KeepPlayerAlive();
        const auto start = std::chrono::steady_clock::now();
        world->Step(kFrame);
        stepped += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frame = stepped / static_cast<double>(state.iterations());
    state.counters["alive"] = waves->bonusZombieSpawned;
    state.counters["per_zombie_us"] = frame * 1e6 / horde;
    if (const double bar = FrameBarSeconds(horde); bar > 0) state.counters["of_bar"] = frame / bar;
}
BENCHMARK(BusiestLevelFrame)
    ->Arg(17)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->ArgNames({"zombies"})
    ->Unit(benchmark::kMicrosecond);

// The bot, with the wall clock read when the gameplay scene's first frame is done.
class TimedBot : public app::FramePilot {
public:
    explicit TimedBot(engine::World& world) : bot_(world) {}
    void beforeFrame(engine::World& world) override { bot_.beforeFrame(world); }
    void afterFrame(engine::World& world) override {
        if (!playStart_ && world.activeScene() == 2) {
            playStart_ = std::chrono::steady_clock::now();
            playFrame_ = frames_;
        }
        ++frames_;
    }
    std::optional<std::chrono::steady_clock::time_point> playStart_;
    long playFrame_ = 0;

private:
    app::AutoplayBot bot_;
    long frames_ = 0;
};

void LevelSimulation(benchmark::State& state) {
    double simulated = 0, wall = 0, played = 0, playWall = 0;
    double firstRun = 0;
    bool first = true;
    engine::NavMeshCache::shared().Clear();
    for (auto _ : state) {
        auto world = app::MakeReplayWorld(1);
        TimedBot bot(*world);
        const auto start = std::chrono::steady_clock::now();
        engine::Result<app::LevelOutcome> outcome = app::RunLevel(*world, {.level = app::AutoplayLevel::Stage}, bot);
        const auto end = std::chrono::steady_clock::now();
        if (!outcome || !bot.playStart_) {
            state.SkipWithError(outcome ? "the level never started" : outcome.error().c_str());
            return;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        if (first) {
            // What a fresh process pays; later runs reuse the library and the mesh.
            firstRun = outcome->frames * static_cast<double>(kFrame) / seconds;
            first = false;
            continue;
        }
        wall += seconds;
        playWall += std::chrono::duration<double>(end - *bot.playStart_).count();
        simulated += outcome->frames * static_cast<double>(kFrame);
        played += (outcome->frames - bot.playFrame_) * static_cast<double>(kFrame);
        state.counters["won"] = outcome->result == app::LevelResult::Won;
    }
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations() - 1);
    // Start-up, menu, the level's load (arenas, navigation mesh) and its play.
    state.counters["x_realtime"] = simulated / wall;
    state.counters["first_x_realtime"] = firstRun;
    // The level's frames alone, from its first frame to the menu after the claim.
    state.counters["play_x_realtime"] = played / playWall;
}
BENCHMARK(LevelSimulation)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
