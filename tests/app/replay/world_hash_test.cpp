/*
 * Checks HashWorld, which reduces a world's state to 64 bits so that two runs can be compared. The
 * first two tests build the same small world afresh, alter it and compare with an unaltered one:
 * tracked changes must move the hash, while untracked fields and inactive objects must not. The
 * last test steps two replay worlds to the menu and expects equal hashes.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/replay/ReplayWorld.h"
#include "app/replay/WorldHash.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DamageManager.h"
#include "tests/FrameTime.h"

namespace app {
namespace {

// The same little world every time: a zombie with health, a label, a key.
struct SmallWorld {
    // The seed is fixed because the random generator's state counts in the hash. The pointers
    // below refer to objects in this world and are good only as long as it lives.
    engine::World world{engine::WorldConfig{.seed = 9, .store = {}}};
    engine::GameObject* zombie;
    engine::Text* label;
    SmallWorld() {
        zombie = &world.CreateObject("zombie");
        zombie->transform().setPosition({1, 0, 2});
        zombie->AddComponent<game::DamageManager>();
        label = &world.CreateObject("label").AddComponent<engine::Text>();
        label->text = "5/5";
        world.store().setInt("dollars", 100);
        world.Step(kFrame);
    }
};

uint64_t FreshHash() {
    SmallWorld w;
    return HashWorld(w.world);
}

TEST(WorldHash, EqualWorldsHashEqualAndEachTrackedChangeShows) {
    const uint64_t reference = FreshHash();
    // Two worlds built alike must agree first, or the inequalities below would prove nothing.
    EXPECT_EQ(FreshHash(), reference);

    const std::vector<std::pair<const char*, std::function<void(SmallWorld&)>>> changes = {
        {"a position",
         [](SmallWorld& w) {
             // Rounded to three decimals this would still be 2, so the hash has to take positions
             // more finely than that.
             w.zombie->transform().setPosition({1, 0, 2.0001f});
         }},
        {"a rotation",
         [](SmallWorld& w) {
             w.zombie->transform().setEulerAngles({0, 1, 0});
         }},
        {"a health", [](SmallWorld& w) { w.zombie->GetComponent<game::DamageManager>()->hp -= 1; }},
        {"a text", [](SmallWorld& w) { w.label->text = "4/5"; }},
        {"a key", [](SmallWorld& w) { w.world.store().setInt("dollars", 101); }},
        {"a key's type", [](SmallWorld& w) { w.world.store().setFloat("dollars", 100); }},
        {"a name", [](SmallWorld& w) { w.zombie->setName("zombie2"); }},
        {"an object switched off", [](SmallWorld& w) { w.zombie->SetActive(false); }},
        {"a random draw", [](SmallWorld& w) { w.world.random().nextU32(); }},
        {"a frame", [](SmallWorld& w) { w.world.Step(kFrame); }},
    };
    for (const auto& [what, change] : changes) {
        // A new world for each change, so that every one is judged alone against the reference.
        SmallWorld w;
        change(w);
        EXPECT_NE(HashWorld(w.world), reference) << what;
    }
}

TEST(WorldHash, UntrackedFieldsAndInactiveObjectsDoNotCount) {
    const uint64_t reference = FreshHash();
    SmallWorld w;
    w.zombie->GetComponent<game::DamageManager>()->distancedamage = 42;  // not in the table
    engine::GameObject& off = w.world.CreateObject("off");
    // Switched off, the extra object leaves the hash as it was, name and position included.
    off.SetActive(false);
    off.transform().setPosition({5, 5, 5});
    EXPECT_EQ(HashWorld(w.world), reference);
}

// What the menu stores from the calendar clock (the timed reward's wait) must not depend on
// when the replay is played.
TEST(ReplayWorld, TwoReplayWorldsReachTheMenuWithEqualHashesWhateverTheMachinesClock) {
    auto menuHash = [] {
        std::unique_ptr<engine::World> world = MakeReplayWorld(5);
        // Waits for the menu, scene 1, but gives up after 600 steps so that a stuck start-up
        // cannot hang the test.
        for (int i = 0; i < 600 && world->activeScene() != 1; ++i) world->Step(kFrame);
        for (int i = 0; i < 30; ++i) world->Step(kFrame);
        // Without a stored time the equal hashes would say nothing about the clock.
        EXPECT_FALSE(world->store().getString("TimedRewardTime").empty());
        const uint64_t hash = HashWorld(*world);
        world->Quit();
        return hash;
    };
    const uint64_t first = menuHash();
    EXPECT_EQ(menuHash(), first);
}

}  // namespace
}  // namespace app
