#pragma once
// End-to-end runs: a real game world (every scene, the real content) on a fresh in-memory
// save, one level played through by a pilot, with an optional look after every frame.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelRun.h"
#include "app/replay/ReplayWorld.h"

namespace app::e2e {

/// A game world on a fresh in-memory save.
inline std::unique_ptr<engine::World> FreshWorld(uint64_t seed) { return MakeReplayWorld(seed); }

struct Played {
    std::unique_ptr<engine::World> world;
    LevelOutcome outcome;
};

enum class Player { Bot, Idle };

struct LevelPlay {
    AutoplayLevel level = AutoplayLevel::Stage;
    int zone = 0;
    uint64_t seed = 1;
    Player player = Player::Bot;
    float timeLimit = 240;
    /// Called after every frame the run steps.
    std::function<void(engine::World&)> watch;
};

inline Played Play(const LevelPlay& play) {
    Played played{FreshWorld(play.seed), {}};
    engine::World& world = *played.world;

    class Watching : public FramePilot {
    public:
        Watching(FramePilot& inner, const std::function<void(engine::World&)>& watch) : inner_(inner), watch_(watch) {}
        void beforeFrame(engine::World& w) override { inner_.beforeFrame(w); }
        void afterFrame(engine::World& w) override {
            inner_.afterFrame(w);
            if (watch_) watch_(w);
        }

    private:
        FramePilot& inner_;
        const std::function<void(engine::World&)>& watch_;
    };

    AutoplayBot bot(world);
    IdlePilot idle;
    Watching pilot(play.player == Player::Bot ? static_cast<FramePilot&>(bot) : idle, play.watch);
    engine::Result<LevelOutcome> outcome = RunLevel(
        world, {.level = play.level, .zone = play.zone, .timeLimit = play.timeLimit}, pilot);
    EXPECT_TRUE(outcome) << outcome.error();
    if (outcome) played.outcome = *outcome;
    return played;
}

}  // namespace app::e2e
