// Whole-game figures on the real content, headless:
//   BusiestLevelFrame   one frame of the survival level with 17 zombies alive chasing an
//                       unkillable player (crowd navigation, animation, physics, HUD); the
//                       `of_bar` counter is the frame's cost over the 0.5 ms bar.
//   LevelSimulation     zone 0's first level played through by the autoplay bot, from the
//                       start-up scene to the menu after the claim; `x_realtime` is simulated
//                       seconds over the wall-clock seconds they took (bar: at least 100), and
//                       `play_x_realtime` the same for the level's own frames, without the
//                       start-up and the scene's build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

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
        wall += std::chrono::duration<double>(end - start).count();
        playWall += std::chrono::duration<double>(end - *bot.playStart_).count();
        simulated += outcome->frames * static_cast<double>(kFrame);
        played += (outcome->frames - bot.playFrame_) * static_cast<double>(kFrame);
        state.counters["won"] = outcome->result == app::LevelResult::Won;
    }
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    // Start-up, menu, the level's load (arenas, navigation mesh) and its play.
    state.counters["x_realtime"] = simulated / wall;
    // The level's frames alone, from its first frame to the menu after the claim.
    state.counters["play_x_realtime"] = played / playWall;
}
BENCHMARK(LevelSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
