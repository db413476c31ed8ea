/*
 * Draws rewards with known amounts and checks them against the log, the key store and the HUD
 * texts. GetProbabilityValue picks a number from 0 to 100, logs it, turns it into a min, mid or
 * max amount and books that under the keys of its kind. RewardSetup does this for a whole kill,
 * then adds the draws to the player's balances and the experience. The first fixture checks single
 * draws for each kind; the second adds a player with counters to check a complete kill. World
 * seeds are fixed, so runs repeat.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/playercontroller.h"

namespace game {
namespace {

using Rewards = EnemyRewards::Rewards;

// One reward kind with the edges of its bands and the three keys a draw writes: the flag, the last
// amount and the running level sum.
struct KindCase {
    const char* what;
    Rewards kind;
    /// Highest r that pays min, highest that pays mid.
    int lastMin, lastMid;
    const char* flag;
    const char* earned;
    const char* total;
};

class RewardDraws : public ::testing::TestWithParam<KindCase> {
protected:
    engine::World world{engine::WorldConfig{.seed = 3}};
    EnemyRewards* rewards = nullptr;

    void SetUp() override {
        rewards = &world.CreateObject("zombie").AddComponent<EnemyRewards>([](EnemyRewards& r) {
            // 1, 3 and 5 are all different, so the amount returned is enough to tell which band
            // was paid.
            r.minShards = r.minTravelPoints = r.minFragments = r.minBlueprints = 1;
            r.midShards = r.midTravelPoints = r.midFragments = r.midBlueprints = 3;
            r.maxShards = r.maxTravelPoints = r.maxFragments = r.maxBlueprints = 5;
        });
    }
    /// The r of the last draw, read back from its log line.
    int LastDrawnValue() {
        const auto lines = world.log().since(0);
        // Searches from the newest line backwards, because the log keeps every earlier draw as
        // well. The prefix is 14 characters long, so "Random value: 42" yields 42. If no line
        // matches, -1 comes back and fails the test's lower bound.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->text.rfind("Random value: ", 0) == 0) return std::stoi(it->text.substr(14));
        return -1;
    }
};

TEST_P(RewardDraws, EveryOneOfTheHundredAndOneValuesPaysTheAmountOfItsBand) {
    const KindCase& c = GetParam();
    std::set<int> seen;
    int counts[3] = {0, 0, 0};
    // Ends as soon as all 101 values have been seen. With even odds that takes about 525 draws on
    // average, so 3000 leaves ample room while still stopping a generator that never reaches some
    // value.
    for (int draw = 0; draw < 3000 && seen.size() < 101; ++draw) {
        const int amount = rewards->GetProbabilityValue(c.kind);
        const int r = LastDrawnValue();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 100);
        const int expected = r <= c.lastMin ? 1 : (r <= c.lastMid ? 3 : 5);
        ASSERT_EQ(amount, expected) << "r = " << r;
        // Counts a value only when it is first seen, so the counts are the widths of the bands and
        // not how often each was paid.
        if (seen.insert(r).second) ++counts[amount == 1 ? 0 : (amount == 3 ? 1 : 2)];
    }
    ASSERT_EQ(seen.size(), 101u) << "every value in 0 … 100 is drawn";
    // For shards, with edges 79 and 94, the widths are 80, 15 and 6, which add up to 101.
    EXPECT_EQ(counts[0], c.lastMin + 1);
    EXPECT_EQ(counts[1], c.lastMid - c.lastMin);
    EXPECT_EQ(counts[2], 100 - c.lastMid);
}

TEST_P(RewardDraws, ADrawSetsTheFlagStoresTheAmountAndAddsItToTheLevelSum) {
    const KindCase& c = GetParam();
    // Starting the sum at 10 shows that draws are added to it, while the earned key is
    // overwritten. Draws of 3 and then 1 would leave earned at 1 and the sum at 14.
    world.store().setInt(c.total, 10);
    const int first = rewards->GetProbabilityValue(c.kind);
    EXPECT_EQ(world.store().getInt(c.flag), 1);
    EXPECT_EQ(world.store().getInt(c.earned), first);
    const int second = rewards->GetProbabilityValue(c.kind);
    EXPECT_EQ(world.store().getInt(c.earned), second);
    EXPECT_EQ(world.store().getInt(c.total), 10 + first + second);
}

// The key names do not follow one pattern, as "Travelpoints_earned" beside "Travel_total" shows,
// so each is written out in full.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardDraws,
                         ::testing::Values(KindCase{"Shards", Rewards::Shards, 79, 94, "Shards_true", "Shards_earned",
                                                    "Shards_total"},
                                           KindCase{"TravelPoints", Rewards::TravelPoints, 89, 94, "Travelpoints_true",
                                                    "Travelpoints_earned", "Travel_total"},
                                           KindCase{"Fragments", Rewards::Fragments, 69, 89, "Fragments_true",
                                                    "Fragments_earned", "Fragments_total"},
                                           KindCase{"BluePrints", Rewards::BluePrints, 89, 96, "Blueprints_true",
                                                    "Blueprints_earned", "Blueprints_total"}),
                         [](const auto& info) { return std::string(info.param.what); });

class RewardBooking : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 5}};
    EnemyRewards* rewards = nullptr;
    engine::Text* counters[4] = {};

    void SetUp() override {
        engine::World::BuildScope scope(world);
        auto& body = world.CreateObject("playerController");
        body.AddComponent<playercontroller>([&](playercontroller& p) {
            const char* names[] = {"shardsCounter", "travelCounter", "fragmentCounter", "bleuprintsCounter"};
            for (int i = 0; i < 4; ++i) counters[i] = &world.CreateObject(names[i]).AddComponent<engine::Text>();
            p.shardsCounter = counters[0];
            p.travelCounter = counters[1];
            p.fragmentCounter = counters[2];
            p.bleuprintsCounter = counters[3];
        });
        rewards = &world.CreateObject("zombie").AddComponent<EnemyRewards>([](EnemyRewards& r) {
            r.xpPerKill = 10;
            // The four kinds have separate ranges, 1-3, 4-6, 7-9 and 10-12, so an amount drawn
            // from another kind's settings can be recognised by its size.
            r.minShards = 1, r.midShards = 2, r.maxShards = 3;
            r.minTravelPoints = 4, r.midTravelPoints = 5, r.maxTravelPoints = 6;
            r.minFragments = 7, r.midFragments = 8, r.maxFragments = 9;
            r.minBlueprints = 10, r.midBlueprints = 11, r.maxBlueprints = 12;
        });
    }
    int Key(const char* key) { return world.store().getInt(key); }
};

TEST_F(RewardBooking, AKillCreditsEachDrawToItsOwnBalanceAndTheExperience) {
    world.Step(1.0f / 60);
    // Each balance starts from a different figure, so a credit to the wrong one cannot cancel out.
    // Experience goes from 50 to 60 by xpPerKill alone, as this is no headshot.
    world.store().setInt("player_shards", 100);
    world.store().setInt("travel_Points", 200);
    world.store().setInt("fragments", 300);
    world.store().setInt("blueprints", 400);
    world.store().setInt("playerXP", 50);
    rewards->RewardSetup(false);
    EXPECT_EQ(Key("playerXP"), 60);
    EXPECT_TRUE(world.log().contains("XP Now: 60"));
    EXPECT_EQ(Key("player_shards"), 100 + Key("Shards_earned"));
    EXPECT_EQ(Key("travel_Points"), 200 + Key("Travelpoints_earned"));
    EXPECT_EQ(Key("fragments"), 300 + Key("Fragments_earned"));
    EXPECT_EQ(Key("blueprints"), 400 + Key("Blueprints_earned"));
    EXPECT_GE(Key("Travelpoints_earned"), 4) << "travel points are drawn from their own range";
    EXPECT_GE(Key("Blueprints_earned"), 10);
}

TEST_F(RewardBooking, AHeadshotKillPaysTwoToSevenMoreExperience) {
    world.Step(1.0f / 60);
    std::set<int> extras;
    for (int kill = 0; kill < 200; ++kill) {
        const int before = Key("playerXP");
        rewards->RewardSetup(true);
        // Takes off the fixed 10 per kill, leaving only the headshot bonus. Its range of 2 to 7
        // has six values, and 200 kills are enough for each to turn up.
        const int extra = Key("playerXP") - before - 10;
        ASSERT_GE(extra, 2);
        ASSERT_LE(extra, 7);
        extras.insert(extra);
    }
    EXPECT_EQ(extras.size(), 6u);
}

TEST_F(RewardBooking, TheHudCountersShowTheLevelSumsNotTheBalances) {
    world.Step(1.0f / 60);
    // Keeps balance and level sum far apart: two kills add at most 6 shards to the sum, while the
    // balance is above 1000. Two kills also tell the sum from the last draw.
    world.store().setInt("player_shards", 1000);
    rewards->RewardSetup(false);
    rewards->RewardSetup(false);
    EXPECT_EQ(counters[0]->text, std::to_string(Key("Shards_total")));
    EXPECT_EQ(counters[1]->text, std::to_string(Key("Travel_total")));
    EXPECT_EQ(counters[2]->text, std::to_string(Key("Fragments_total")));
    EXPECT_EQ(counters[3]->text, std::to_string(Key("Blueprints_total")));
    EXPECT_NE(counters[0]->text, std::to_string(Key("player_shards")));
}

TEST_F(RewardBooking, NothingPaysZeroAndStoresNoKey) {
    EXPECT_EQ(rewards->GetProbabilityValue(Rewards::nothing), 0);
    for (const char* key : {"Shards_true", "Shards_earned", "Travelpoints_true", "Fragments_true", "Blueprints_true",
                            "Blueprints_earned"})
        EXPECT_FALSE(world.store().hasKey(key)) << key;
}

}  // namespace
}  // namespace game
