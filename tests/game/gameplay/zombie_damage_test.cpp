/*
 * Checks what a hit on a zombie does to its health, the kill keys, the wave's counters and the
 * object itself. Each test builds the scene in one mode, adds a zombie and steps one frame, in
 * which the zombie takes its values from the profile; hits come after that, since health written
 * earlier is replaced. A lethal ordinary hit is carried on to the WaveSystem's counters, which can
 * start the next wave or complete the level, depending on the mode.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/WaveSystem.h"
#include "tests/game/gameplay/ZombieFixture.h"

namespace game::test {
namespace {

using engine::Vector3;

class ZombieDamage : public ZombieScene {};

TEST_F(ZombieDamage, AtItsFirstFrameAZombieTakesHealthAttackDropsAndExperienceFromItsProfile) {
    profile.currentLevel = 3;
    profile.healthMultiply = 0.5f;
    profile.currentMidFragments = 7;
    BuildScene(0);
    auto& zombie = AddZombie();
    // The frame replaces 55 with a value from the profile: the plain health is 100, as the hit
    // tests show, and level 3 with a factor of 0.5 doubles it to 200.
    Damage(zombie).hp = 55;  // what a spawner may have written
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Damage(zombie).hp, 200);
    EXPECT_FLOAT_EQ(Damage(zombie).damage, 6);
    EXPECT_TRUE(world.log().contains("HP:55"));
    EXPECT_TRUE(world.log().contains("HP After:200"));
    auto& rewards = *zombie.GetComponent<EnemyRewards>();
    EXPECT_EQ(rewards.midFragments, 7);
    EXPECT_EQ(rewards.maxShards, 3);
    EXPECT_EQ(rewards.xpPerKill, 12);
}

TEST_F(ZombieDamage, TwoZombiesOfOneRaisedTypeGetTheSameHealth) {
    // Both zombies share one profile, so raising its health in place would give the second more
    // than the first.
    profile.currentLevel = 3;
    profile.healthMultiply = 0.5f;
    BuildScene(0);
    auto& first = AddZombie();
    auto& second = AddZombie();
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Damage(first).hp, Damage(second).hp);
}

TEST_F(ZombieDamage, ThreeHitsOfFortyShowTheFallingHealthAndKillOnTheThirdAndAFourthChangesNothing) {
    BuildScene(0);
    waves->zombies_in_scene = waves->zombiesLeft_currWave = 1;
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    auto& dm = Damage(zombie);
    // Each hit takes 40 from 100, and the text goes below zero because health is not clamped.
    const char* shown[] = {"60", "20", "-20"};
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_TRUE(zombie.activeSelf()) << "before hit " << hit + 1;
        dm.ApplyDamage(40, Vector3(), false, false);
        EXPECT_EQ(enemyHealth->text, shown[hit]);
    }
    EXPECT_FALSE(zombie.activeSelf());
    EXPECT_EQ(waves->zombiesKilled, 1);
    EXPECT_EQ(Key("zmbiekilled"), 1);

    dm.ApplyDamage(40, Vector3(1, 2, 3), false, false);
    EXPECT_EQ(enemyHealth->text, "-20");
    EXPECT_FLOAT_EQ(dm.hp, -20);
    EXPECT_EQ(waves->zombiesKilled, 1);
    EXPECT_EQ(Key("zmbiekilled"), 1);
    EXPECT_EQ(dm.hitPos, Vector3(1, 2, 3)) << "a hit on a dead zombie still records where it landed";
}

TEST_F(ZombieDamage, TheLethalHitPlaysTheDeathSoundOnTheEffectChannel) {
    BuildScene(0);
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    Damage(zombie).ApplyDamage(30, Vector3(), false, false);
    EXPECT_FALSE(sound->sources[1]->isPlaying());
    Damage(zombie).ApplyDamage(80, Vector3(), false, false);
    EXPECT_TRUE(sound->sources[1]->isPlaying());
    EXPECT_EQ(sound->sources[1]->clip, sound->zombieDie);
}

struct KillCase {
    // Used as the suffix of the test's name, so it must be unique among the cases and hold no
    // spaces.
    const char* what;
    bool headshot;
    bool rocket;
    int headCount;
    bool badge;
};

class KillBooking : public ZombieScene, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillBooking, EveryKillCountsOnceAndOnlyAHeadshotRaisesTheHeadshotCountAndShowsTheBadge) {
    const KillCase& c = GetParam();
    BuildScene(0);
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    // 150 exceeds the health of 100, so this single hit decides the kind of kill. The flags are
    // rocket first, then headshot; being two bools, they can be swapped without a compile error.
    Damage(zombie).ApplyDamage(150, Vector3(), c.rocket, c.headshot);
    EXPECT_EQ(Key("zmbiekilled"), 1);
    EXPECT_EQ(Key("headCount"), c.headCount);
    EXPECT_EQ(badge->activeSelf(), c.badge);
    // isDead is raised by a headshot alone. After a body or rocket kill it stays false although
    // the kill is booked, so it cannot serve as a general test for death.
    EXPECT_EQ(Damage(zombie).isDead, c.headshot);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KillBooking,
                         ::testing::Values(KillCase{"body", false, false, 0, false},
                                           KillCase{"headshot", true, false, 1, true},
                                           KillCase{"rocket", false, true, 0, false},
                                           KillCase{"rocketHeadshot", true, true, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ZombieDamage, AStageKillLowersTheWaveCountersAndShowsThemOnTheHud) {
    BuildScene(0);
    // One of the three zombies is yet to spawn, so this kill must leave the wave open.
    waves->zombies_spawned = 2;
    waves->num_zombies_first_wave = 3;
    waves->zombies_in_scene = 2;
    waves->zombiesLeft_currWave = 3;
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    Damage(zombie).ApplyDamage(100, Vector3(), false, false);
    EXPECT_EQ(waves->zombiesKilled, 1);
    EXPECT_EQ(killsText->text, "1");
    EXPECT_EQ(waves->zombies_in_scene, 1);
    EXPECT_EQ(waves->zombiesLeft_currWave, 2);
    EXPECT_EQ(countText->text, "2/3");
    EXPECT_EQ(waves->curr_wave, 1);
}

TEST_F(ZombieDamage, TheLastKillOfAFullySpawnedWaveStartsTheNextWave) {
    BuildScene(0);
    waves->num_Waves = 2;
    // Spawned equals the target and one zombie is left, so its death takes both counters to 0 and
    // clears the wave. The new target is 3 plus at least 3, hence 6 or more.
    waves->zombies_spawned = waves->num_zombies_first_wave = 3;
    waves->zombies_in_scene = waves->zombiesLeft_currWave = 1;
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    Damage(zombie).ApplyDamage(100, Vector3(), false, false);
    EXPECT_EQ(waves->curr_wave, 2);
    EXPECT_EQ(waves->zombies_spawned, 0);
    EXPECT_GE(waves->num_zombies_first_wave, 6);
}

TEST_F(ZombieDamage, ABonusKillFreesASlotAndCountsTowardsThePayout) {
    BuildScene(1);
    // In this mode a kill lowers bonusZombieSpawned and raises total_zombies, whereas in a stage
    // total_zombies goes up with the spawns.
    waves->bonusZombieSpawned = 5;
    waves->total_zombies = 2;
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    Damage(zombie).ApplyDamage(100, Vector3(), false, false);
    EXPECT_EQ(waves->bonusZombieSpawned, 4);
    EXPECT_EQ(waves->total_zombies, 3);
    EXPECT_EQ(waves->zombiesKilled, 1);
}

TEST_F(ZombieDamage, TheSurvivalLevelIsWonByTheKillThatLeavesNobodyAliveAfterTheLastSpawn) {
    BuildScene(2);
    // The total has reached the maximum, so no spawn is due and the win waits for
    // bonusZombieSpawned to fall from 2 to 0.
    waves->total_zombies = waves->max_zombies = 30;
    waves->bonusZombieSpawned = 2;
    auto& first = AddZombie();
    auto& second = AddZombie();
    world.Step(1.0f / 60);
    Damage(first).ApplyDamage(100, Vector3(), false, false);
    EXPECT_EQ(waves->bonusZombieSpawned, 1);
    EXPECT_FALSE(world.log().contains("MissionComplete"));
    Damage(second).ApplyDamage(100, Vector3(), false, false);
    EXPECT_EQ(waves->bonusZombieSpawned, 0);
    EXPECT_TRUE(world.log().contains("MissionComplete"));
}

TEST_F(ZombieDamage, TheDistanceEntryLowersHealthWithoutAKillAndTheZombieThenIgnoresHits) {
    BuildScene(0);
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    auto& dm = Damage(zombie);
    // The float and int after the position choose the distance overload; two bools there would
    // choose the ordinary hit, which can kill.
    dm.ApplyDamage(60, Vector3(0, 0, 5), 12.5f, 1);
    EXPECT_FLOAT_EQ(dm.hp, 40);
    EXPECT_FLOAT_EQ(dm.distancedamage, 12.5f);
    dm.ApplyDamage(60, Vector3(0, 0, 5), 30.0f, 1);
    EXPECT_FLOAT_EQ(dm.hp, -20);
    EXPECT_TRUE(zombie.activeSelf()) << "the distance entry never kills";
    // Health is already -20, so this hit changes nothing and no kill is booked for a zombie
    // brought down by distance damage.
    dm.ApplyDamage(60, Vector3(), false, false);
    EXPECT_FLOAT_EQ(dm.hp, -20);
    EXPECT_EQ(Key("zmbiekilled"), 0);
    dm.ApplyDamage(60, Vector3(), 50.0f, 1);
    EXPECT_FLOAT_EQ(dm.distancedamage, 30.0f) << "a dead zombie records no more distances";
}

TEST_F(ZombieDamage, TheDeadZombieGoesAfterOneSecondItsRagdollAfterEightWithoutAnotherRemoval) {
    BuildScene(0);
    auto& zombie = AddZombie();
    world.Step(1.0f / 60);
    // A handle tests false once its object is removed, where a raw pointer would be left dangling.
    engine::Handle<engine::GameObject> body = &zombie;
    const std::size_t mark = world.log().mark();
    Damage(zombie).ApplyDamage(100, Vector3(), false, false);
    engine::Handle<engine::GameObject> ragdoll = world.FindByPath("ragdoll", true);
    ASSERT_TRUE(ragdoll);
    // The checks fall 0.9, 1.1, 7.8 and 8.2 s after the kill, on either side of the two removal
    // times.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(body);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(body);
    world.StepSeconds(6.7f);
    EXPECT_TRUE(ragdoll);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(ragdoll);
    world.StepSeconds(5);
    EXPECT_EQ(Problems(mark), "");
}

}  // namespace
}  // namespace game::test
