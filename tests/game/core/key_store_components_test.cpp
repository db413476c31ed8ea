/*
 * Runs the two key-store components and their static accessors against a real World: first-start
 * defaults, duplicates after a scene reload, absent keys, clamped sums and the button click. The
 * static accessors take no World, yet their effects are read back through world.store(), so a
 * World has to be alive when they are called. Tests that look at defaults or duplicates step the
 * World first and check afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"

namespace game {
namespace {

using engine::World;

// The start-up object carrying both key-store components, as the first scene builds it.
engine::GameObject& BuildKeeper(World& world) {
    World::BuildScope scope(world);
    auto& go = world.CreateObject("GameConfiguration");
    go.AddComponent<GameConfiguration>();
    go.AddComponent<Achievements>();
    return go;
}

TEST(FirstRun, AFreshInstallationGetsItsDefaultsOnce) {
    World world;
    BuildKeeper(world);
    world.Step(0.016f);
    auto& s = world.store();
    const std::pair<const char*, int> expected[] = {
        {"dollars", 300}, {"goldBar", 5},         {"shield", 2},       {"grenade", 3}, {"playerLevel", 1},
        {"health", 500},  {"selectedWeapon", 13}, {"pistol", 1},       {"smg", 1},     {"smgdamage", 60},
        {"smgclip", 40},  {"smgrange", 150},      {"rankReachKey", 1}, {"default", 1}, {"defaultAch", 1},
    };
    // The last two keys, default and defaultAch, double as markers: the next test presets both to
    // 1 and no defaults are written.
    for (const auto& [key, value] : expected) EXPECT_EQ(s.getInt(key), value) << key;
    // An absent integer key also reads as 0, so hasKey is what proves that the 33 flags, 0 to 32,
    // were really written.
    for (int i = 0; i <= 32; ++i) {
        EXPECT_TRUE(s.hasKey("AchTaken" + std::to_string(i))) << i;
        EXPECT_EQ(s.getInt("AchTaken" + std::to_string(i)), 0);
    }
    EXPECT_FALSE(s.hasKey("AchTaken33"));
    EXPECT_EQ(s.getString("isManualShoot"), "YES");
}

TEST(FirstRun, ALaterStartLeavesEveryValueAsItWas) {
    World world;
    // The markers must be in the store before the keeper is built, or this would count as a first
    // start and dollars would become 300.
    world.store().setInt("default", 1);
    world.store().setInt("defaultAch", 1);
    world.store().setInt("dollars", 42);
    world.store().setInt("AchTaken3", 1);
    BuildKeeper(world);
    world.Step(0.016f);
    EXPECT_EQ(world.store().getInt("dollars"), 42);
    EXPECT_EQ(world.store().getInt("AchTaken3"), 1);
    // goldBar has a default of 5, so its absence shows that the whole block of defaults was
    // skipped, not just the keys that already held a value.
    EXPECT_FALSE(world.store().hasKey("goldBar"));
}

TEST(Singletons, ASecondCopyFromAReloadedSceneRemovesItselfAndTheFirstStays) {
    World world;
    // The builder runs on each load of scene 0, so the second load makes a second keeper while the
    // first is still alive.
    world.RegisterScene(0, "Startup", [](World& w) { BuildKeeper(w); });
    world.RegisterScene(1, "MainMenu", [](World&) {});
    world.LoadScene(0);
    world.Step(0.016f);
    GameConfiguration* first = GameConfiguration::instance.get();
    ASSERT_NE(first, nullptr);
    world.LoadScene(1);
    world.LoadScene(0);
    world.Step(0.016f);
    world.Step(0.016f);
    // Comparing pointers shows that the survivor is the original component, not a replacement
    // holding equal values.
    EXPECT_EQ(GameConfiguration::instance.get(), first);
    EXPECT_EQ(world.FindObjectsOfType<GameConfiguration>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Achievements>().size(), 1u);
}

TEST(Accessors, AbsentKeysReadAsZeroAndTheTextNull) {
    World world;
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("nothing"), 0);
    EXPECT_EQ(GameConfiguration::GetFloatGameKeyValue("nothing"), 0.0f);
    // The fallback is the four-letter text "null", neither empty nor a null pointer, so only
    // HasKey can tell an absent key from one that stores that text.
    EXPECT_EQ(GameConfiguration::GetStringGameKeyValue("nothing"), "null");
    EXPECT_EQ(Achievements::GetStringGameKeyValue("nothing"), "null");
    EXPECT_FALSE(GameConfiguration::HasKey("nothing"));
}

TEST(Accessors, SpendingNeverTakesABalanceBelowZero) {
    struct Case {
        int stored, delta, expected;
    };
    // The sum is held between 0 and the largest int: 300 - 500 gives 0 instead of -200, 300 - 299
    // leaves 1, and 2147483000 + 1000 would pass the limit by 353, so it stops at 2147483647.
    const Case cases[] = {{300, -500, 0}, {300, -300, 0}, {300, -299, 1},
                          {300, 50, 350}, {0, -1, 0},     {2147483000, 1000, 2147483647}};
    for (const auto& c : cases) {
        World world;
        GameConfiguration::SetIntegerGameKeyValue("dollars", c.stored);
        GameConfiguration::SetVariableIntegerGameKeyValue("dollars", c.delta);
        EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("dollars"), c.expected) << c.stored << " + " << c.delta;
    }
}

TEST(Accessors, FragmentsAreStoredUnderTheJoinedName) {
    World world;
    GameConfiguration::SetFragments("smg", "damage", 75);
    EXPECT_EQ(world.store().getInt("smgdamage"), 75);
    EXPECT_EQ(GameConfiguration::GetFragments("smg", "damage"), 75);
    // No keeper is built here, so the default of 40 for smgclip was never written and the read
    // gives 0.
    EXPECT_EQ(GameConfiguration::GetFragments("smg", "clip"), 0);
}

TEST(Accessors, StaticOperationsAreReachableByNameThroughAnyComponent) {
    World world;
    auto& keeper = BuildKeeper(world);
    auto* config = keeper.GetComponent<GameConfiguration>();
    // Taking 1000 exceeds the default balance of 300, so the result is 0 whether or not the
    // defaults are in the store by now.
    engine::Value args[] = {engine::Value("dollars"), engine::Value(-1000)};
    EXPECT_EQ(config->callOperation("SetVariableIntegerGameKeyValue", args), engine::CallStatus::Ok);
    engine::Value out;
    engine::Value key[] = {engine::Value("dollars")};
    // The write went through one component and the read goes through the other, which shows that
    // both work on the same store.
    EXPECT_EQ(keeper.GetComponent<Achievements>()->callOperation("GetIntegerGameKeyValue", key, &out),
              engine::CallStatus::Ok);
    EXPECT_EQ(*out.as<int>(), 0);
}

TEST(ButtonSound, TheClickFollowsLowerCaseSoundNotTheHudsCapitalSound) {
    World world;
    auto& button = world.CreateObject("ButtonClick");
    auto& source = button.AddComponent<engine::AudioSource>();
    // 4410 samples at 22050 per second last 0.2 seconds; silence is enough, because only isPlaying
    // is checked.
    source.clip = engine::MakeClip("click", 22050, std::vector<float>(4410, 0.0f));
    world.store().setInt("Sound", 1);  // the HUD mute does not silence buttons
    GameConfiguration::PlayButtonSound();
    EXPECT_TRUE(source.isPlaying());
    // No time passes between the two clicks, so without this stop the last check would still see
    // the first click playing.
    source.Stop();
    world.store().setInt("sound", 1);
    GameConfiguration::PlayButtonSound();
    EXPECT_FALSE(source.isPlaying());
}

TEST(ButtonSound, NothingHappensWithoutAButtonClickObject) {
    World world;
    // Only lines logged after the mark count, so an empty result means the missing object is
    // passed over without even a warning.
    auto mark = world.log().mark();
    GameConfiguration::PlayButtonSound();
    EXPECT_TRUE(world.log().since(mark).empty());
}

}  // namespace
}  // namespace game
