// The stored zombie levels: loaded into the shared profile, clamped to the price list, written
// only by an upgrade.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/economy/EnemyLevels.h"

namespace game {
namespace {

// Three prices make 3 the highest level. The level functions receive only the profile, so the
// World member must exist for them to have a store to work on.
class StoredEnemyLevels : public testing::Test {
protected:
    StoredEnemyLevels() {
        profile.type = EnemyType::Brute;
        profile.currentLevel = 1;
        profile.enemyLevelCost = {100, 200, 300};
    }
    engine::World world;
    EnemyProfile profile;
};

TEST_F(StoredEnemyLevels, ATypeNeverUpgradedKeepsItsAuthoredLevelAndWritesNothing) {
    LoadStoredEnemyLevel(profile);
    EXPECT_EQ(profile.currentLevel, 1) << "an absent key would read 0: weaker than authored, no experience";
    EXPECT_FALSE(world.store().hasKey("enemy_level Brute"));
}

TEST_F(StoredEnemyLevels, TheStoredLevelWinsOverTheInMemoryOneWithinThePriceList) {
    struct Case {
        int stored, loaded;
        bool max;
    };
    // Levels are held between 0 and the number of prices: 9 becomes 3 and -4 becomes 0. MaxLevel
    // is set at the top, whether the level was stored as 3 or cut down to it.
    for (const Case& c : {Case{2, 2, false}, Case{3, 3, true}, Case{9, 3, true}, Case{-4, 0, false}}) {
        // A copy per case keeps the authored level 1 as the starting point instead of the previous
        // case's result.
        EnemyProfile p = profile;
        world.store().setInt("enemy_level Brute", c.stored);
        LoadStoredEnemyLevel(p);
        EXPECT_EQ(p.currentLevel, c.loaded) << c.stored;
        EXPECT_EQ(p.MaxLevel, c.max) << c.stored;
    }
}

TEST_F(StoredEnemyLevels, AnUpgradeStoresTheNewLevelUnderTheTypesKey) {
    // One call updates both the store and the profile in memory, so no reload is needed
    // afterwards.
    StoreEnemyLevel(profile, 2);
    EXPECT_EQ(world.store().getInt("enemy_level Brute"), 2);
    EXPECT_EQ(profile.currentLevel, 2);
}

}  // namespace
}  // namespace game
