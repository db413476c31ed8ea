/*
 * Runs the bonus and the survival mode of WaveSystem through simulated time and checks when, where
 * and how many zombies come and what ends each mode. A test calls Build first, with 1 for bonus or
 * 2 for survival, then changes fields of waves if it needs to, and then calls StartLevel, from
 * which the spawn times are measured. Both suites are the same WaveScene under two names and share
 * its list of spawned zombies, which keeps counting after a zombie is gone, whereas Alive goes
 * down. Dropping a zombie out of bounds is how the tests free a slot or finish a horde.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"
#include "tests/game/gameplay/WaveFixture.h"

namespace game::test {
namespace {

std::vector<Levels> OneLevel() { return {Levels{"", 1, 1, 5}}; }

using BonusLevel = WaveScene;

TEST_F(BonusLevel, NeverHasMoreThanSeventeenAliveAndARemovalFreesASlot) {
    Build(1, 0, OneLevel());
    StartLevel();
    const float started = world.time().time;
    // One spawn a second from 2 s on reaches 17 at 18 s. The remaining seven seconds would bring
    // more if the limit did not hold.
    world.StepSeconds(25);
    EXPECT_EQ(spawned.size(), 17u);
    EXPECT_EQ(waves->bonusZombieSpawned, 17);

    // Just after a tick of the once-a-second spawner, so the slot is seen free before the next.
    auto phase = [&] { return std::fmod(world.time().time - started, 1.0f); };
    while (phase() < 0.2f || phase() > 0.4f) world.Step(kFrame);
    DropOutOfBounds(*spawned[3].object);
    EXPECT_EQ(Alive(), 16);
    // This counter follows the living zombies, not the total, so it falls with the removal and
    // lets the spawner go on.
    EXPECT_EQ(waves->bonusZombieSpawned, 16);
    EXPECT_TRUE(world.log().contains("triggerin"));
    // From a phase of 0.2 to 0.4 s, another 1.1 s crosses exactly one tick, so one zombie fills
    // the slot and the limit holds again.
    world.StepSeconds(1.1f);
    EXPECT_EQ(spawned.size(), 18u);
    EXPECT_EQ(Alive(), 17);
    world.StepSeconds(2);
    EXPECT_EQ(spawned.size(), 18u);
}

TEST_F(BonusLevel, SpawnsOncePerSecondFromTwoSecondsAtThePlayersBonusStart) {
    Build(1, 0, OneLevel());
    StartLevel();
    const float started = world.time().time;
    // Spawns fall at 2, 3, 4, 5 and 6 s, which makes five by 6.5 s.
    world.StepSeconds(6.5f);
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_NEAR(spawned[0].time - started, 2.0f, 2 * kFrame);
    EXPECT_NEAR(spawned[4].time - spawned[0].time, 4.0f, 2 * kFrame);
    EXPECT_NEAR(player->transform().position().x, bonusStart->transform().position().x, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, bonusStart->transform().position().z, 1e-3f);
    EXPECT_EQ(waves->mission_num, 0);
}

TEST_F(BonusLevel, AZombieFacesByTheIndexOfItsSpawnPoint) {
    Build(1, 0, OneLevel());
    StartLevel();
    world.StepSeconds(18);
    // One yaw for each index, so the mission may have at most five spawn points here.
    const float yawByIndex[] = {0, 180, 90, 270, 270};
    const auto& points = waves->BonusMission.zombie_spawnPoints;
    int checked = 0;
    for (const Spawned& s : spawned) {
        const engine::Vector3 at = s.object->transform().position();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if ((points[i]->transform().position() - at).magnitude() > 1e-3f) continue;
            const float yaw = s.object->transform().eulerAngles().y;
            // The remainder folds the difference into -180 to 180, so a yaw of -90 matches an
            // expected 270: -360 becomes 0.
            EXPECT_NEAR(std::remainder(yaw - yawByIndex[i], 360.0f), 0, 0.01f) << "point " << i;
            ++checked;
        }
    }
    // Zombies that match no point are passed over in the loop, so the count has to show that none
    // was missed.
    EXPECT_EQ(checked, static_cast<int>(spawned.size()));
}

TEST_F(BonusLevel, WritesTheAuthoredHealthOntoEachZombie) {
    Build(1, 0, OneLevel());
    // Written after Build and before StartLevel, so that the spawner already finds 77 when it
    // makes the first zombie.
    waves->simpleZombieHp = 77;
    StartLevel();
    world.StepSeconds(5);
    ASSERT_FALSE(spawned.empty());
    for (const Spawned& s : spawned) EXPECT_FLOAT_EQ(s.object->GetComponent<DamageManager>()->hp, 77);
}

TEST_F(BonusLevel, TheCountdownShowsWholeSecondsAndItsEndStopsTheSpawner) {
    Build(1, 0, OneLevel());
    StartLevel();
    world.Step(kFrame);
    EXPECT_TRUE(startText->gameObject().activeSelf());
    while (waves->bonusTimeLeft > 19.6f) world.Step(kFrame);
    // The text is rounded, not cut off: just under 19.6 s left reads 20, and just under 19.4 s
    // reads 19.
    EXPECT_EQ(startText->text, "20");
    while (waves->bonusTimeLeft > 19.4f) world.Step(kFrame);
    EXPECT_EQ(startText->text, "19");

    while (!waves->bonusGameOver) world.Step(kFrame);
    EXPECT_LT(waves->bonusTimeLeft, 0);
    EXPECT_FALSE(startText->gameObject().activeSelf());
    EXPECT_EQ(world.log().count("BonusMissionComplete"), 1u);

    // Zombies remain, but nothing new comes even when a slot frees up.
    const std::size_t before = spawned.size();
    ASSERT_GT(Alive(), 0);
    DropOutOfBounds(*spawned[0].object);
    // Long enough for about three ticks of the spawner, had it still been running.
    world.StepSeconds(3);
    EXPECT_EQ(spawned.size(), before);
    EXPECT_EQ(world.log().count("BonusMissionComplete"), 1u);
}

TEST_F(BonusLevel, SwitchesItsListsSkippingEmptyEntries) {
    Build(1, 0, OneLevel());
    engine::GameObject& off = world.CreateObject("StageOnly");
    engine::GameObject& on = world.CreateObject("BonusOnly");
    on.SetActive(false);
    engine::GameObject& gone = world.CreateObject("Gone");
    waves->deactiveForBonus = {&off, nullptr, &gone};
    waves->activeForBonus = {nullptr, &on};
    // Destroyed after it was listed, so the list holds an entry whose object is gone as well as a
    // plain null.
    world.DestroyImmediate(&gone);
    StartLevel();
    world.Step(kFrame);
    EXPECT_FALSE(off.activeSelf());
    EXPECT_TRUE(on.activeSelf());
}

using SurvivalLevel = WaveScene;

TEST_F(SurvivalLevel, SpawnsExactlyThirtyAndIsWonWhenTheLastOneLeavesThroughTheOutOfBoundsTrigger) {
    Build(2, 0, OneLevel());
    StartLevel();
    // 240 steps of 0.5 s make 120 s. The thirtieth zombie comes at 2 + 29 * 3 = 89 s, which leaves
    // time to see that the win is not logged twice.
    for (int i = 0; i < 240; ++i) {
        world.StepSeconds(0.5f);
        // Checked before this round's removals, so the win counts from the moment all 30 have come
        // and none is left; a field that is empty between two spawns must not win.
        ASSERT_EQ(world.log().count("MissionComplete"), spawned.size() == 30 && Alive() == 0 ? 1u : 0u)
            << "after " << spawned.size() << " spawns";
        for (const Spawned& s : spawned)
            if (s.object) DropOutOfBounds(*s.object);
    }
    EXPECT_EQ(spawned.size(), 30u);
    EXPECT_EQ(waves->total_zombies, 30);
    EXPECT_EQ(waves->bonusZombieSpawned, 0);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
}

TEST_F(SurvivalLevel, WaitsWithSeventeenAliveEveryThreeSecondsFromTwo) {
    Build(2, 0, OneLevel());
    StartLevel();
    const float started = world.time().time;
    // At three seconds each the seventeenth comes at 2 + 16 * 3 = 50 s, so the spawner has been
    // waiting for half a minute by the end.
    world.StepSeconds(80);
    EXPECT_EQ(spawned.size(), 17u);
    EXPECT_NEAR(spawned[0].time - started, 2.0f, 2 * kFrame);
    EXPECT_NEAR(spawned[1].time - spawned[0].time, 3.0f, 2 * kFrame);
    EXPECT_EQ(world.log().count("MissionComplete"), 0u);
}

TEST_F(SurvivalLevel, AHordeAboveThirtyComesWholeWithinTheSameNinetySecondsAndIsWonWhenItIsGone) {
    Build(2, 0, OneLevel());
    waves->survivalHorde = 60;
    StartLevel();
    // The 90 s are shared out over the horde: 90 / 60 gives a spawn every 1.5 s, the last at 2 +
    // 59 * 1.5 = 90.5 s. All 60 are alive together, so the limit of seventeen does not apply to
    // this horde.
    world.StepSeconds(93);
    ASSERT_EQ(spawned.size(), 60u);
    EXPECT_EQ(Alive(), 60);
    EXPECT_NEAR(spawned[1].time - spawned[0].time, 1.5f, 2 * kFrame);
    EXPECT_EQ(waves->max_zombies, 60);
    for (const Spawned& s : spawned)
        if (s.object) DropOutOfBounds(*s.object);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
}

TEST_F(SurvivalLevel, StartsAtOneOfItsStartsWithItsOwnNumbers) {
    Build(2, 0, OneLevel());
    StartLevel();
    world.Step(kFrame);
    // Follows mission_num instead of naming a start, so the test holds whichever one was chosen;
    // the same index must be stored under PrevEnvSurv.
    const auto& start = waves->survMission.player_spawn_point[waves->mission_num];
    EXPECT_NEAR(player->transform().position().x, start->transform().position().x, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, start->transform().position().z, 1e-3f);
    EXPECT_EQ(waves->max_zombies, 30);
    EXPECT_EQ(waves->num_Waves, 2);
    EXPECT_EQ(waves->num_zombies_first_wave, 12);
    EXPECT_FLOAT_EQ(waves->simpleZombieDamage, 12);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("PrevEnvSurv"), waves->mission_num);
}

TEST_F(SurvivalLevel, IsNotWonWhileSpawnsAreStillToCome) {
    Build(2, 0, OneLevel());
    StartLevel();
    // Spawns at 2, 5 and 8 s give three zombies. Once they are removed nobody is alive, but 27 are
    // still to come, so an empty field alone is no win.
    world.StepSeconds(10);
    ASSERT_FALSE(spawned.empty());
    for (const Spawned& s : spawned)
        if (s.object) DropOutOfBounds(*s.object);
    EXPECT_EQ(waves->bonusZombieSpawned, 0);
    EXPECT_FALSE(waves->CheckSurvivalWon());
    EXPECT_EQ(world.log().count("MissionComplete"), 0u);
}

}  // namespace
}  // namespace game::test
