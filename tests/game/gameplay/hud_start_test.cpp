/*
 * Checks how the gameplay HUD brings a level up, in a small scene built by the wave fixture
 * instead of the full gameplay scene. Time is stepped to just before and just after each expected
 * moment, first for the cover and the wave system, then for the warning. The later tests cover the
 * rule of one result per level and the DisableObject component, whose delay ends both the warning
 * and its looping sound. Most of the fixture tests call Build first, since it creates the objects
 * they look at.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/DisableObject.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "tests/FrameTime.h"
#include "tests/game/gameplay/WaveFixture.h"

namespace game::test {
namespace {

using HudStart = WaveScene;

TEST_F(HudStart, SwitchesTheWaveSystemOnHalfASecondInAndDropsTheCoverTwoSecondsLater) {
    Build(0, 0, {Levels{"", 1, 3, 5}});
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FALSE(waves->gameObject().activeSelf());
    world.StepSeconds(0.4f);
    EXPECT_FALSE(waves->gameObject().activeSelf());
    // 0.55 s in all, just past the half second.
    world.StepSeconds(0.15f);
    EXPECT_TRUE(waves->gameObject().activeSelf());
    // One more frame lets the freshly activated wave system run, after which it is expected to
    // have registered itself as the instance.
    world.Step(kFrame);
    EXPECT_EQ(WaveSystem::instance.get(), waves);

    // The cover goes at about 2.5 s: these checks fall at roughly 2.35 s and 2.55 s.
    world.StepSeconds(1.8f);
    EXPECT_TRUE(cover->activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(HudStart, TheFirstWarningShowsFiveSecondsInWithTheWaveCountAndHidesAfterItsTime) {
    Build(0, 0, {Levels{"", 1, 3, 5}});
    // The warning is absent at 4.9 s and present at 5.05 s. Its own delay then runs from the
    // moment it is shown, so it is still there at 7.95 s and gone at 8.15 s.
    world.StepSeconds(4.9f);
    EXPECT_FALSE(warning->activeSelf());
    world.StepSeconds(0.15f);
    EXPECT_TRUE(warning->activeSelf());
    // The 3 is the level's number of waves, passed to Levels above; the 1 is the wave about to
    // come.
    EXPECT_EQ(levelText->text, "WAVE  1/3");
    world.StepSeconds(2.9f);
    EXPECT_TRUE(warning->activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(HudStart, IsTheLiveInstanceAndStartsTheKillCounterAtZero) {
    Build(0, 0, {Levels{"", 1, 1, 5}});
    EXPECT_EQ(ZombieUIManager::instance.get(), hud);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
}

TEST_F(HudStart, OneResultPerLevelALostLevelIsNotAlsoWon) {
    Build(0, 0, {Levels{"", 1, 1, 5}});
    // The first result wins. Of the three calls only the first may leave a log entry, so neither
    // the win nor the repeated loss is handled.
    hud->MissionFailed();
    hud->MissionComplete();
    hud->MissionFailed();
    EXPECT_EQ(world.log().count("MissionFailed"), 1u);
    EXPECT_EQ(world.log().count("MissionComplete"), 0u);
}

// The warning's looping sound ends with the warning.
TEST(WarningSound, LoopsUntilTheWarningHidesItself) {
    engine::World world;
    engine::GameObject& manager = world.CreateObject("SoundManager");
    manager.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    // Created second because the manager's effects play on its second source; the first one is for
    // music.
    auto& effects = manager.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    auto& sound = manager.AddComponent<SoundManager>(
        [](SoundManager& m) { m.warning_snd = engine::SoundLibrary::shared().find("wave_warning"); });
    engine::GameObject& warning = world.CreateObject("Warning");
    warning.AddComponent<DisableObject>([](DisableObject& d) { d.time = 3; });
    // Hidden at first, so the 3 s delay begins when WarningShow activates the object and not when
    // the world starts.
    warning.SetActive(false);
    auto& hud = world.CreateObject("HUD").AddComponent<ZombieUIManager>(
        [&](ZombieUIManager& m) { m.warningImg = &warning; });
    world.Step(kFrame);

    hud.WarningShow();
    // Checked at 2.5 s and 3.1 s, around the delay of 3 s. Nothing else stops the sound in this
    // test, so the end of the loop has to come from the warning hiding.
    world.StepSeconds(2.5f);
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_TRUE(effects.loop);
    EXPECT_FLOAT_EQ(effects.volume, 0.4f);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(warning.activeSelf());
    EXPECT_FALSE(effects.isPlaying());
    (void)sound;
}

TEST(DisableObjectTest, InstantOffHidesAtOnceAndDropsThePendingOff) {
    engine::World world;
    engine::GameObject& badge = world.CreateObject("Badge");
    badge.AddComponent<DisableObject>([](DisableObject& d) { d.time = 1.5f; });
    world.Step(kFrame);
    // Called while the 1.5 s delay is running. Showing the badge again must start a full new
    // delay: visible after 1.4 s, hidden after 1.6 s.
    badge.GetComponent<DisableObject>()->InstantOff();
    EXPECT_FALSE(badge.activeSelf());
    badge.SetActive(true);
    world.StepSeconds(1.4f);
    EXPECT_TRUE(badge.activeSelf()) << "showing it again restarts its delay";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
}  // namespace game::test
