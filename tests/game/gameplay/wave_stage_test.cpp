/*
 * Drives a WaveSystem in a simulated world and checks stage waves from the first spawn to the
 * completed level, then the random pick of a mission. Stage tests build a zone of levels, start
 * one and step the clock; the fixture's spawned list records the template and time of each
 * arrival, and counters and HUD texts are compared with it. Build has to come before StartLevel,
 * and enough seconds must pass for the slowest spawn gaps before a count is checked. The pick
 * tests step no frames.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"
#include "tests/game/gameplay/WaveFixture.h"

namespace game::test {
namespace {

std::vector<Levels> FiveLevels(int maxZombies, int waves, int firstWave) {
    return std::vector<Levels>(5, Levels{"", maxZombies, waves, firstWave});
}

// Stands in for the zombies' death handling, which lowers these two counters and then runs the
// wave-clearing test.
void ClearEveryone(WaveSystem& w) {
    // The subtraction must come before the reset to 0. It takes off the zombies in the scene, so
    // with 3 of 6 spawned the wave still has 3 left and must not count as cleared.
    w.zombiesLeft_currWave -= w.zombies_in_scene;
    w.zombies_in_scene = 0;
    w.CheckWaveCleared();
}

using StageWave = WaveScene;

TEST_F(StageWave, SpawnsItsTargetFromThreeSecondsOnAtGapsOfOnePointSevenToTwoPointSevenSeconds) {
    // Level index 1 lies below the boss levels. A boss arrives at the same time as the spawn
    // before it, a gap of 0 that would break the lower bound below.
    Build(0, 1, FiveLevels(2, 2, 6));
    StartLevel();
    const float started = world.time().time;
    // At the longest gaps the sixth spawn falls at 3 + 5 * 2.7 = 16.5 s; the rest of the 25 s
    // would expose a seventh.
    world.StepSeconds(25);

    ASSERT_EQ(spawned.size(), 6u);
    EXPECT_NEAR(spawned[0].time - started, 3.0f, 2 * kFrame);
    for (std::size_t i = 1; i < spawned.size(); ++i) {
        const float gap = spawned[i].time - spawned[i - 1].time;
        EXPECT_GE(gap, 1.7f - kFrame) << "spawn " << i;
        EXPECT_LE(gap, 2.7f + kFrame) << "spawn " << i;
    }
    EXPECT_EQ(zombieCount->text, "6/6");
    EXPECT_EQ(waves->zombies_in_scene, 6);
    EXPECT_EQ(waves->total_zombies, 6);
    EXPECT_EQ(CountSpawned("Boss"), 0);
}

TEST_F(StageWave, StartsAtTheZoneStartWithTheLevelsNumbers) {
    GameConfiguration::SetIntegerGameKeyValue("playerLevel", 0);
    Build(0, 2, {{"", 1, 1, 5}, {"", 1, 1, 5}, {"", 2, 3, 7}});
    StartLevel();
    world.Step(kFrame);

    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.x, zoneStart->transform().position().x, 1e-3f);
    EXPECT_NEAR(at.z, zoneStart->transform().position().z, 1e-3f);
    EXPECT_EQ(waves->num_Waves, 3);
    EXPECT_EQ(waves->num_zombies_first_wave, 7);
    EXPECT_EQ(waves->max_zombies, 2);
    EXPECT_EQ(waves->zombiesLeft_currWave, 7);
    EXPECT_EQ(zombieCount->text, "7/7");
    EXPECT_EQ(waves->zoneInfo[0].levels[2].level, "Level 3");
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("playerLevel"), 1);
    EXPECT_TRUE(waves->weaponRoot->activeSelf());
    EXPECT_TRUE(world.log().contains("mission num= " + std::to_string(waves->mission_num)));
}

struct BossCase {
    int levelIndex;
    int bosses;
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring on top of the one in WaveScene.
class BossLevels : public WaveScene, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossLevels, ABossFollowsTheFourthSpawnFromLevelIndexThreeAndCountsTowardsTheTarget) {
    const BossCase c = GetParam();
    Build(0, c.levelIndex, FiveLevels(2, 2, 6));
    StartLevel();
    world.StepSeconds(25);

    ASSERT_EQ(spawned.size(), 6u) << "the wave target includes the boss";
    EXPECT_EQ(CountSpawned("Boss"), c.bosses);
    if (c.bosses == 0) return;
    // The fourth spawn brings the boss in the same call.
    EXPECT_EQ(spawned[4].templateName.rfind("Boss", 0), 0u);
    EXPECT_EQ(spawned[4].time, spawned[3].time);
    if (c.levelIndex == 3) {
        EXPECT_EQ(spawned[4].templateName, "Boss0");
    }
}

INSTANTIATE_TEST_SUITE_P(LevelIndices, BossLevels,
                         ::testing::Values(BossCase{0, 0}, BossCase{1, 0}, BossCase{2, 0}, BossCase{3, 1},
                                           BossCase{4, 1}));

TEST_F(StageWave, ALevelWithMaxZombiesOneUsesOnlyTheFirstTemplate) {
    Build(0, 0, FiveLevels(1, 1, 8), 3);
    StartLevel();
    world.StepSeconds(25);
    ASSERT_EQ(spawned.size(), 8u);
    EXPECT_EQ(CountSpawned("Walker0"), 8);
}

TEST_F(StageWave, AMaxZombiesBeyondTheTemplatesDrawsOnlyFromThoseThereAre) {
    // The limit of 5 exceeds the two walker templates, so an index drawn from the limit alone
    // would run past them. Twelve spawns end by 3 + 11 * 2.7 = 32.7 s, inside the 40 s.
    Build(0, 0, FiveLevels(5, 1, 12), 2);
    StartLevel();
    world.StepSeconds(40);
    ASSERT_EQ(spawned.size(), 12u);
    EXPECT_EQ(CountSpawned("Walker0") + CountSpawned("Walker1"), 12);
}

TEST_F(StageWave, AClearedWaveWarnsAfterTwoSecondsGrowsByThreeToFiveAndSpawnsAgainAfterFive) {
    Build(0, 1, FiveLevels(2, 2, 6));
    StartLevel();
    world.StepSeconds(25);
    ASSERT_EQ(spawned.size(), 6u);
    warning->SetActive(false);  // the first announcement is over

    const float cleared = world.time().time;
    ClearEveryone(*waves);
    EXPECT_EQ(waves->curr_wave, 2);
    // Despite its name, num_zombies_first_wave is overwritten with the current wave's target: 6
    // plus 3 to 5 gives 9 to 11.
    const int target = waves->num_zombies_first_wave;
    EXPECT_GE(target, 9);
    EXPECT_LE(target, 11);
    EXPECT_EQ(waves->zombiesLeft_currWave, target);
    EXPECT_EQ(zombieCount->text, std::to_string(target) + "/" + std::to_string(target));

    // 1.9 s and then 2.1 s after the clearing bracket the two-second delay of the warning.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(warning->activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(levelText->text, "WAVE  2/2");

    while (spawned.size() == 6) world.Step(kFrame);
    EXPECT_NEAR(spawned[6].time - cleared, 5.0f, 2 * kFrame);
    world.StepSeconds(40);
    EXPECT_EQ(static_cast<int>(spawned.size()), 6 + target);
}

TEST_F(StageWave, TheLastClearedWaveCompletesTheLevelOnce) {
    Build(0, 0, FiveLevels(1, 1, 5));
    StartLevel();
    world.StepSeconds(20);
    ASSERT_EQ(spawned.size(), 5u);
    ClearEveryone(*waves);
    waves->CheckWaveCleared();
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
    EXPECT_EQ(waves->curr_wave, 1);
}

TEST_F(StageWave, AWaveIsNotClearedWhileItIsStillSpawningOrHeld) {
    Build(0, 0, FiveLevels(1, 2, 6));
    StartLevel();
    // With the shortest gaps the spawns fall at 3, 4.7, 6.4 and 8.1 s, so at most three of the six
    // are out after 8 s.
    world.StepSeconds(8);
    ASSERT_LT(spawned.size(), 6u);
    ClearEveryone(*waves);
    EXPECT_EQ(waves->curr_wave, 1);

    world.StepSeconds(20);
    ASSERT_EQ(spawned.size(), 6u);
    // While all_spawned is true the wave is held, even with nobody left, so the check has to be
    // called again after the flag is lowered.
    waves->all_spawned = true;
    ClearEveryone(*waves);
    EXPECT_EQ(waves->curr_wave, 1);
    waves->all_spawned = false;
    waves->CheckWaveCleared();
    EXPECT_EQ(waves->curr_wave, 2);
}

TEST_F(StageWave, ALevelIndexPastTheZonesEndReplaysItsLastLevel) {
    // Valid indices are 0 to 4, so 5 falls back to 4, whose 9 zombies and 3 waves no other level
    // here has.
    Build(0, 5, {{"", 1, 1, 5}, {"", 1, 2, 6}, {"", 2, 2, 7}, {"", 2, 2, 7}, {"", 2, 3, 9}});
    StartLevel();
    world.Step(kFrame);
    EXPECT_EQ(waves->CurrentLevel, 4);
    EXPECT_EQ(waves->num_zombies_first_wave, 9);
    EXPECT_EQ(waves->num_Waves, 3);
    EXPECT_TRUE(world.log().contains("has no level 5"));
    world.StepSeconds(10);
    EXPECT_FALSE(spawned.empty());
}

TEST_F(StageWave, SlowTimeSlowsTheClockAndTheFixedStepTogether) {
    Build(0, 0, FiveLevels(1, 1, 5));
    StartLevel();
    waves->SlowTime();
    EXPECT_TRUE(waves->isSlow);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.2f);
    // A real second advances the slowed clock by 0.2 s, and 0.2 / 0.004 gives 50 fixed steps, as
    // many as a 0.02 s step gives at full speed.
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.004f);
    EXPECT_TRUE(world.log().contains("slow"));
}

// Mission and survival-start picks: never the previous index, and no endless retry when there
// is only one candidate.
struct PickCase {
    int levelType;
    int candidates;
    int previous;
};

// Makes one pick in a world of its own. The previous index and the candidate lists must be in
// place before the pick, hence the keys before AddComponent and the sizes in its initializer;
// mission_num is read straight afterwards.
int PickOnce(const PickCase& c, uint64_t seed) {
    engine::World world{engine::WorldConfig{.seed = seed, .store = {}}};
    GameConfiguration::SetIntegerGameKeyValue("LevelType", c.levelType);
    GameConfiguration::SetIntegerGameKeyValue(c.levelType == 2 ? "PrevEnvSurv" : "PrevEnv", c.previous);
    auto& w = world.CreateObject("WaveSystem").AddComponent<WaveSystem>([&](WaveSystem& ws) {
        ws.missions.resize(c.candidates);
        ws.survMission.player_spawn_point.resize(c.candidates);
    });
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue(c.levelType == 2 ? "PrevEnvSurv" : "PrevEnv"), w.mission_num);
    return w.mission_num;
}

class MissionPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(MissionPick, NeverDrawsThePreviousIndexWhenThereIsAnother) {
    const PickCase c = GetParam();
    // One draw could miss the previous index by luck; an even draw from 3 would do so 40 times
    // running with a chance of (2/3)^40.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const int pick = PickOnce(c, seed);
        ASSERT_GE(pick, 0);
        if (c.candidates >= 2) {
            ASSERT_LT(pick, c.candidates);
            // A stored index past the end, such as 7 with 3 candidates, excludes nothing.
            if (c.previous < c.candidates) {
                ASSERT_NE(pick, c.previous) << "seed " << seed;
            }
        } else {
            // With one candidate or none the result is 0, even if the previous index was 0 as
            // well.
            ASSERT_EQ(pick, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, MissionPick,
                         ::testing::Values(PickCase{0, 3, 0}, PickCase{0, 3, 2}, PickCase{0, 2, 1}, PickCase{0, 1, 0},
                                           PickCase{0, 0, 0}, PickCase{0, 3, 7}, PickCase{2, 3, 1}, PickCase{2, 2, 0},
                                           PickCase{2, 1, 0}));

TEST(MissionPickSpread, EveryOtherIndexIsDrawnSometimes) {
    std::vector<int> seen(4, 0);
    for (uint64_t seed = 1; seed <= 60; ++seed) ++seen[PickOnce({0, 4, 1}, seed)];
    EXPECT_EQ(seen[1], 0);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

}  // namespace
}  // namespace game::test
