/*
 * Checks how an enemy profile turns its level into health, attack, shard cost and experience. The
 * health and attack tests build a profile through Authored, which captures the authored numbers,
 * and expect results grown from that captured base, so repeated calls and level changes do not
 * compound. The shard and experience tests set just the fields they need and expect plain products
 * held at the int limits. Tables of cases drive the parameterized suites, and a PrintTo beside
 * each case struct words its failures.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/World.h"
#include "game/economy/EnemyProfile.h"

namespace game {
namespace {

// The fields are filled before CaptureBaseValues because the capture takes its base from them;
// capturing first would record the defaults instead.
EnemyProfile Authored(float health, float attack, float multiply, int level) {
    EnemyProfile p;
    p.maxHealth = health;
    p.attackPower = attack;
    p.healthMultiply = multiply;
    p.currentLevel = level;
    p.CaptureBaseValues();
    return p;
}

// The growth factor comes before health and attack here but after them in Authored, so keep the
// two orders apart when adding rows.
struct LevelCase {
    int level;
    float multiply, health, attack;
    float expectedHealth, expectedAttack;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level << " multiply " << c.multiply << " health " << c.health << " attack " << c.attack;
}

class HealthAndAttackByLevel : public testing::TestWithParam<LevelCase> {};

// Health grows by a share of its base per level above 1, attack by the bare factor. Level 3 with
// factor 0.5 gives 100 * (1 + 0.5 * 2) = 200 and 10 + 0.5 * 2 = 11.
TEST_P(HealthAndAttackByLevel, GrowFromTheAuthoredValuesAndRepeatOnEveryCall) {
    const LevelCase c = GetParam();
    EnemyProfile p = Authored(c.health, c.attack, c.multiply, c.level);
    for (int call = 0; call < 3; ++call) {
        EXPECT_FLOAT_EQ(p.ComputeHealth(), c.expectedHealth) << "call " << call;
        EXPECT_FLOAT_EQ(p.ComputeAttackDamage(), c.expectedAttack) << "call " << call;
    }
    // Each computation writes its result over the live field, so the base fields must keep the
    // authored numbers; growing from the stored 200 would give 400 on the next call.
    EXPECT_FLOAT_EQ(p.maxHealth, c.expectedHealth);
    EXPECT_FLOAT_EQ(p.attackPower, c.expectedAttack);
    EXPECT_FLOAT_EQ(p.baseMaxHealth, c.health);
    EXPECT_FLOAT_EQ(p.baseAttackPower, c.attack);
}

INSTANTIATE_TEST_SUITE_P(Levels, HealthAndAttackByLevel,
                         testing::Values(LevelCase{1, 0.5f, 100.0f, 10.0f, 100.0f, 10.0f},  // authored values unchanged
                                         LevelCase{0, 0.5f, 100.0f, 10.0f, 50.0f, 9.5f},    // one step below
                                         LevelCase{3, 0.5f, 100.0f, 10.0f, 200.0f, 11.0f},  // the same 200 every call
                                         LevelCase{5, 0.25f, 100.0f, 6.0f, 200.0f, 7.0f},
                                         LevelCase{4, 0.0f, 80.0f, 3.0f, 80.0f, 3.0f}));  // no growth factor

TEST(EnemyProfileCompute, ALevelChangeIsSeenByTheNextCallWithoutCompounding) {
    EnemyProfile p = Authored(100.0f, 10.0f, 0.5f, 3);
    EXPECT_FLOAT_EQ(p.ComputeHealth(), 200.0f);
    p.currentLevel = 4;
    // Three steps above level 1 give 100 * (1 + 0.5 * 3) = 250.
    EXPECT_FLOAT_EQ(p.ComputeHealth(), 250.0f);
    p.currentLevel = 1;
    EXPECT_FLOAT_EQ(p.ComputeHealth(), 100.0f);
    EXPECT_FLOAT_EQ(p.ComputeAttackDamage(), 10.0f);
}

TEST(EnemyProfileCompute, ComputeHealthLogsTheLevelRightAfterTheWords) {
    engine::World world;
    EnemyProfile p = Authored(100.0f, 10.0f, 0.5f, 3);
    const auto mark = world.log().mark();
    p.ComputeHealth();
    EXPECT_TRUE(world.log().contains("current level3", mark));
    p.ComputeAttackDamage();
    // This count takes no mark, so it covers the whole log: the attack computation adds no level
    // line of its own.
    EXPECT_EQ(world.log().count("current level"), 1u);
}

// INT_MIN - 1 does not fit an int. If it wrapped to INT_MAX both results would turn positive, so
// the sign alone tells whether the subtraction held.
TEST(EnemyProfileCompute, TheLowestLevelDoesNotWrapWhenOneIsSubtracted) {
    EnemyProfile p = Authored(100.0f, 10.0f, 0.5f, INT_MIN);
    EXPECT_LT(p.ComputeHealth(), 0.0f);
    EXPECT_LT(p.ComputeAttackDamage(), 0.0f);
}

struct ShardCase {
    int level, base, expected;
};

void PrintTo(const ShardCase& c, std::ostream* os) { *os << "level " << c.level << " base " << c.base; }

class ShardCostByLevel : public testing::TestWithParam<ShardCase> {};

TEST_P(ShardCostByLevel, IsTheLevelTimesTheBaseValue) {
    const ShardCase c = GetParam();
    EnemyProfile p;
    p.currentLevel = c.level;
    p.shardsToUpgradeBaseValue = c.base;
    EXPECT_EQ(p.ShardsToUpgrads(), c.expected);
    EXPECT_EQ(p.shardsToUpgrade, c.expected);
    // The -1 is overwritten only if UpgradeCostCompute stores the cost itself; its return value is
    // 0, so callers must read the field.
    p.shardsToUpgrade = -1;
    EXPECT_EQ(p.UpgradeCostCompute(), 0);
    EXPECT_EQ(p.shardsToUpgrade, c.expected);
}

// The last two rows overflow an int when multiplied, and the cost stops at the nearer limit:
// INT_MAX * 3 stays INT_MAX.
INSTANTIATE_TEST_SUITE_P(Levels, ShardCostByLevel,
                         testing::Values(ShardCase{2, 5, 10}, ShardCase{0, 5, 0}, ShardCase{1, 12, 12},
                                         ShardCase{INT_MAX, 3, INT_MAX}, ShardCase{INT_MIN, 2, INT_MIN}));

struct XpCase {
    int level, xp, expected;
};

void PrintTo(const XpCase& c, std::ostream* os) { *os << "level " << c.level << " xp " << c.xp; }

class ExperienceByLevel : public testing::TestWithParam<XpCase> {};

TEST_P(ExperienceByLevel, IsTheLevelTimesTheRewardAndChangesNothing) {
    const XpCase c = GetParam();
    EnemyProfile p;
    p.currentLevel = c.level;
    p.xpReward = c.xp;
    EXPECT_EQ(p.XPReward(), c.expected);
    // The second call would differ if the first had stored its product back into xpReward, for
    // example 4 * 32 instead of 4 * 8.
    EXPECT_EQ(p.XPReward(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, ExperienceByLevel,
                         testing::Values(XpCase{0, 5, 0}, XpCase{1, 5, 5}, XpCase{4, 8, 32},
                                         XpCase{INT_MAX, 2, INT_MAX}));

}  // namespace
}  // namespace game
