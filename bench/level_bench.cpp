// Whole-game figures on the real content, headless:
//   BusiestLevelFrame   one frame of the survival level with 17 zombies alive chasing an
//                       unkillable player (crowd navigation, animation, physics, HUD); the
//                       `of_bar` counter is the frame's cost over the 0.5 ms bar.
//   LevelSimulation     zone 0's first level played through by the autoplay bot, from the
//                       start-up scene to the menu after the claim; `x_realtime` is simulated
//                       seconds over the wall-clock seconds they took (bar: at least 100).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelRun.h"
#include "app/replay/ReplayWorld.h"
#include "engine/core/World.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBarSeconds = 0.5e-3;

void KeepPlayerAlive() {
    if (auto* player = game::playercontroller::instance.get()) player->hitpoints = 1e9f;
}

// A survival level stepped until 17 zombies are alive around the player (about a minute of play).
std::unique_ptr<engine::World> SurvivalWithSeventeenAlive() {
    auto world = app::MakeReplayWorld(11);
    for (int i = 0; i < 1200 && world->activeScene() != 1; ++i) world->Step(kFrame);
    app::StartLevel(*world, app::AutoplayLevel::Survival, 0);
    for (int i = 0; i < 60 * 120; ++i) {
        KeepPlayerAlive();
        world->Step(kFrame);
        const game::WaveSystem* waves = game::WaveSystem::instance.get();
        if (waves && waves->bonusZombieSpawned >= 17) break;
    }
    return world;
}

void BusiestLevelFrame(benchmark::State& state) {
    auto world = SurvivalWithSeventeenAlive();
    const game::WaveSystem* waves = game::WaveSystem::instance.get();
    if (!waves || waves->bonusZombieSpawned < 17) {
        state.SkipWithError("the survival level never had 17 zombies alive");
        return;
    }
    double stepped = 0;
    for (auto _ : state) {
        KeepPlayerAlive();
        const auto start = std::chrono::steady_clock::now();
        world->Step(kFrame);
        stepped += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["alive"] = waves->bonusZombieSpawned;
    state.counters["of_bar"] = stepped / static_cast<double>(state.iterations()) / kFrameBarSeconds;
}
BENCHMARK(BusiestLevelFrame)->Unit(benchmark::kMicrosecond);

void LevelSimulation(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        auto world = app::MakeReplayWorld(1);
        app::AutoplayBot bot(*world);
        const auto start = std::chrono::steady_clock::now();
        engine::Result<app::LevelOutcome> outcome = app::RunLevel(*world, {.level = app::AutoplayLevel::Stage}, bot);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome) {
            state.SkipWithError(outcome.error().c_str());
            return;
        }
        simulated += outcome->frames * static_cast<double>(kFrame);
        state.counters["won"] = outcome->result == app::LevelResult::Won;
    }
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = simulated / wall;
}
BENCHMARK(LevelSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
