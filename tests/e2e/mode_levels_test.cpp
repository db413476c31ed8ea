/*
 * Plays the survival and bonus levels from start to finish and checks how they end and what they
 * pay. A watch callback samples the live game after each frame and keeps what it saw in local
 * variables, because the run goes on to the menu before Play returns. The final outcome is then
 * compared with those samples. The last test calls RunLevel directly and supplies the frame
 * stepping itself.
 */
#include <algorithm>

#include "E2eLevel.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"

namespace app::e2e {
namespace {

TEST(SurvivalLevel, EndsWonWithTheLastOfExactlyThirtySpawnedZombies) {
    int mostSpawned = 0;
    // -1 means not seen yet; level time is never negative, so the first sighting can be told apart
    // and later frames leave it alone.
    float thirtiethSpawnAt = -1, lootBoxAt = -1;
    Played run = Play({.level = AutoplayLevel::Survival, .seed = 3, .watch = [&](engine::World& world) {
                           const float now = world.time().timeSinceLevelLoad;
                           if (const game::WaveSystem* waves = game::WaveSystem::instance.get()) {
                               // Keeps the highest count seen, so a 31st spawn at any sampled
                               // moment would show in the check below.
                               mostSpawned = std::max(mostSpawned, waves->total_zombies);
                               if (thirtiethSpawnAt < 0 && waves->total_zombies == 30) thirtiethSpawnAt = now;
                           }
                           const game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
                           if (lootBoxAt < 0 && hud && hud->IsComplete) lootBoxAt = now;
                       }});
    const LevelOutcome& o = run.outcome;
    SCOPED_TRACE(DescribeOutcome(o));
    EXPECT_EQ(o.result, LevelResult::Won);
    EXPECT_EQ(mostSpawned, 30);
    EXPECT_EQ(o.totalZombies, 30);
    ASSERT_GE(lootBoxAt, 0);
    // Strictly later: completion in the same frame as the thirtieth spawn would fail, since that
    // zombie still has to be killed.
    EXPECT_GT(lootBoxAt, thirtiethSpawnAt);
    EXPECT_EQ(o.kills, 30);
    EXPECT_EQ(DescribeOutcome(o).find("waves"), std::string::npos) << "the survival level plays in no waves";
    EXPECT_GT(o.cashPaid, 0);
    EXPECT_TRUE(o.backAtMenu);
}

TEST(BonusLevel, EndsThirtySecondsAfterItStartsAndPaysAHundredPerKill) {
    float startedAt = -1, endedAt = -1;
    Played run = Play({.level = AutoplayLevel::Bonus, .seed = 4, .watch = [&](engine::World& world) {
                           const game::WaveSystem* waves = game::WaveSystem::instance.get();
                           if (!waves) return;
                           // The clock starts at the first frame in which a wave system exists,
                           // not at the loading of the level.
                           if (startedAt < 0) startedAt = world.time().timeSinceLevelLoad;
                           if (endedAt < 0 && waves->bonusGameOver) endedAt = world.time().timeSinceLevelLoad;
                       }});
    const LevelOutcome& o = run.outcome;
    SCOPED_TRACE(DescribeOutcome(o));
    EXPECT_EQ(o.result, LevelResult::Won);
    EXPECT_TRUE(o.bonusPanelShown);
    ASSERT_GE(startedAt, 0);
    ASSERT_GE(endedAt, 0);
    // Both times are sampled after whole frames, so two frames of 1/60 s are allowed either way:
    // about 29.97 to 30.03 s passes.
    EXPECT_NEAR(endedAt - startedAt, 30.0f, 2.0f / 60.0f);
    EXPECT_GT(o.kills, 0);
    EXPECT_EQ(o.cashPaid, 100 * o.totalZombies);
    EXPECT_GE(o.goldPaid, 1);
    EXPECT_LE(o.goldPaid, 5);
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

// A window's loop steps the frames (events, real time, drawing): the run goes at its pace and
// ends where the window closes.
TEST(WatchedAutoplay, TheLevelIsSteppedByTheGivenFramesAndEndsWhenTheyStop) {
    std::unique_ptr<engine::World> world = FreshWorld(2);
    AutoplayBot bot(*world);
    int frames = 0;
    const auto step = [&] {
        // The counter rises before the test, so call 661 is counted but steps nothing. That is why
        // the checks below expect 661 calls and 660 played frames.
        if (++frames > 660) return false;  // the window closes after 11 s
        world->Step(1.0f / 60.0f);
        return true;
    };
    engine::Result<LevelOutcome> outcome = RunLevel(*world, {.level = AutoplayLevel::Stage, .stepFrame = step}, bot);
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(frames, 661);
    EXPECT_EQ(outcome->frames, 660);
    // Running out of frames is a normal end: RunLevel still returns an outcome, marked as neither
    // won nor lost.
    EXPECT_EQ(outcome->result, LevelResult::Unfinished);
    EXPECT_GT(outcome->kills, 0) << "the bot played in those frames";
}

}  // namespace
}  // namespace app::e2e
