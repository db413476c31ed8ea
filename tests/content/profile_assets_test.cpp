/*
 * Holds the authored enemy and weapon profiles to the numbers and identifiers spelled out in the
 * tests. The fixture reloads the content before each of its tests and keeps the pointer that the
 * load returns, so the tests read one shared Profiles object. Tests that need another level work
 * on a copy of the enemy profile. Two tests do change the shared state, and they do it to prove
 * that a later load puts the authored values back. The last test stands outside the fixture and
 * reaches the content through Profiles::Get() alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/economy/Profiles.h"

namespace game {
namespace {

class ContentProfiles : public testing::Test {
protected:
    // A failed load is fatal here, and a fatal failure in SetUp keeps the test body from running,
    // so no test dereferences a null profiles_.
    void SetUp() override {
        auto loaded = Profiles::LoadContent();
        ASSERT_TRUE(loaded) << loaded.error();
        profiles_ = *loaded;
    }
    Profiles* profiles_ = nullptr;
};

TEST_F(ContentProfiles, TheWeaponListsUseAllSixControllerClasses) {
    // The set collapses duplicates: several weapons may share a class, and a class fails only when
    // no weapon in any list names it.
    std::set<std::string> used;
    for (WeaponList list : kWeaponLists)
        for (const auto& p : profiles_->weapons().list(list)) used.insert(p.controllerClass);
    for (std::string_view cls : kWeaponControllerClasses) EXPECT_TRUE(used.count(std::string(cls))) << cls;
    EXPECT_FALSE(profiles_->weapons().sniper.empty());
}

TEST_F(ContentProfiles, AFreshPlayerCarriesTheSmgAndThePistolItOwnsByDefault) {
    // With no equip keys the selector takes the first assault weapon and the first pistol.
    const WeaponCatalogue& c = profiles_->weapons();
    // at() throws on an empty list, which ends the test before the plain [0] accesses further
    // down.
    EXPECT_EQ(c.assault.at(0).id, "smg");
    EXPECT_EQ(c.pistols.at(0).id, "pistol");
    for (WeaponList list : kWeaponLists)
        for (const auto& p : c.list(list)) {
            // Compares addresses, not ids, so exactly the two leading entries are expected to be
            // unlocked. The loop has to bind p by reference, because a copy would have an address
            // of its own.
            const bool carriedAtStart = &p == &c.assault[0] || &p == &c.pistols[0];
            EXPECT_EQ(p.isUnlocked, carriedAtStart) << p.id;
            // A weapon that starts locked needs a positive cash price; the two carried ones may
            // have any price.
            if (!carriedAtStart) {
                EXPECT_GT(p.cashToUnlock, 0) << p.id;
            }
        }
}

TEST_F(ContentProfiles, TheIdentifiersOtherFeaturesWriteNameCatalogueWeapons) {
    for (const char* id : {"pistol", "smg", "m64C", "sniper", "shotgun", "slugger"})
        EXPECT_NE(profiles_->weapon(id), nullptr) << id;
}

TEST_F(ContentProfiles, TheBlasterReadsStatsThatTheDailyRewardsGrant) {
    // The blaster takes its numbers from the store keys, which only some identifiers get.
    const std::set<std::string> grantedWithStats = {"m64C", "sniper", "shotgun", "slugger"};
    // Only one direction is checked: a blaster must be in the set, but a weapon in the set may use
    // another controller class.
    for (WeaponList list : kWeaponLists)
        for (const auto& p : profiles_->weapons().list(list))
            if (p.controllerClass == "blaster") {
                EXPECT_TRUE(grantedWithStats.count(p.id)) << p.id;
            }
}

TEST_F(ContentProfiles, AFirstLevelWalkerFallsToOnePistolHeadshotOrTwoSmgHits) {
    EnemyProfile walker = profiles_->enemy(EnemyType::Regular);  // a copy: leave the shared one alone
    // Pins the level, so the result does not depend on the level the profile was authored with.
    walker.currentLevel = 1;
    const float health = walker.ComputeHealth();
    WeaponProfile pistol = *profiles_->weapon("pistol");
    WeaponProfile smg = *profiles_->weapon("smg");
    // A head hit doubles the truncated ray damage; no upgrades yet.
    EXPECT_GE(2 * static_cast<int>(pistol.GetDamage()), health);
    // Each pair of checks brackets the damage: one hit must not kill and the doubled hit must.
    // With a health of 100, truncated damages from 50 to 99 would pass.
    EXPECT_LT(static_cast<int>(pistol.GetDamage()), health);
    // Here the factor of two stands for two body hits, not for a head hit.
    EXPECT_GE(2 * static_cast<int>(smg.GetDamage()), health);
    EXPECT_LT(static_cast<int>(smg.GetDamage()), health);
    // Not upgraded yet, the walker is the weakest type.
    for (EnemyType type : kEnemyTypes) EXPECT_GE(profiles_->enemy(type).maxHealth, health);
}

TEST_F(ContentProfiles, RaisingAZombieTypeMakesItTougherAndPayMoreForRisingPrices) {
    for (EnemyType type : kEnemyTypes) {
        EnemyProfile p = profiles_->enemy(type);
        // The cost at index n pays for the step from level n to n + 1, so three costs mean levels
        // 0 to 3 and the top level has no price to read.
        const int highest = static_cast<int>(p.enemyLevelCost.size());
        float lastHealth = 0.0f;
        // Starting at -1 lets level 0 pay, cost or need nothing, while the health start of 0
        // demands a positive value from the first level on.
        int lastXp = -1, lastPrice = -1, lastShards = -1;
        for (int level = 0; level <= highest; ++level) {
            p.currentLevel = level;
            const float health = p.ComputeHealth();
            EXPECT_GT(health, lastHealth) << EnemyTypeName(type) << " level " << level;
            EXPECT_GT(p.XPReward(), lastXp) << EnemyTypeName(type) << " level " << level;
            EXPECT_GT(p.ShardsToUpgrads(), lastShards) << EnemyTypeName(type) << " level " << level;
            lastHealth = health;
            lastXp = p.XPReward();
            lastShards = p.shardsToUpgrade;
            if (level < highest) {
                EXPECT_GT(p.enemyLevelCost[static_cast<std::size_t>(level)], lastPrice) << EnemyTypeName(type);
                lastPrice = p.enemyLevelCost[static_cast<std::size_t>(level)];
            }
        }
    }
}

TEST_F(ContentProfiles, EveryStatReachesItsCapWithinTenUpgrades) {
    for (WeaponList list : kWeaponLists)
        for (const auto& p : profiles_->weapons().list(list))
            for (const auto& stat : p.weaponStats) {
                float value = stat.currentStatValue;
                int upgrades = 0;
                // The limit of ten also ends the loop when UpgradeStat does not raise the value. A
                // stat already at its cap takes no upgrade and passes.
                while (value < stat.maxStatValue && upgrades < 10) {
                    value = p.UpgradeStat(value);
                    ++upgrades;
                }
                EXPECT_GE(value, stat.maxStatValue) << p.id << " " << stat.name;
                EXPECT_GT(stat.fragmentsToUpgrade, 0) << p.id << " " << stat.name;
            }
}

TEST_F(ContentProfiles, EachLoadStartsFromTheAuthoredValuesWhateverTheRunBeforeChanged) {
    EnemyProfile& brute = profiles_->enemy(EnemyType::Brute);
    const int authoredLevel = brute.currentLevel;
    const float authoredHealth = brute.maxHealth;
    WeaponProfile& sniper = *profiles_->weapon("sniper");
    const bool authoredUnlock = sniper.isUnlocked;
    const int authoredCost = sniper.cashToUnlock;
    // Taken before any reload, to show that a held reference resolves to the sniper of the latest
    // load.
    WeaponProfileRef held = &sniper;
    brute.currentLevel = authoredLevel + 4;
    brute.maxHealth = authoredHealth * 3;
    sniper.isUnlocked = !authoredUnlock;
    sniper.cashToUnlock = authoredCost + 1000;

    // The first pass must undo the edits above (level + 4, cost + 1000), the second those made at
    // the end of the first pass (level + 2, cost + 7).
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        auto reloaded = Profiles::LoadContent();
        ASSERT_TRUE(reloaded) << reloaded.error();
        EXPECT_EQ((*reloaded)->enemy(EnemyType::Brute).currentLevel, authoredLevel);
        EXPECT_FLOAT_EQ((*reloaded)->enemy(EnemyType::Brute).maxHealth, authoredHealth);
        ASSERT_TRUE(held);
        EXPECT_EQ(held.get(), (*reloaded)->weapon("sniper"));
        EXPECT_EQ(held->isUnlocked, authoredUnlock);
        EXPECT_EQ(held->cashToUnlock, authoredCost);
        // The next load must not see this load's changes either.
        (*reloaded)->enemy(EnemyType::Brute).currentLevel = authoredLevel + 2;
        held->cashToUnlock = authoredCost + 7;
    }
}

TEST_F(ContentProfiles, LoadingTheContentReplacesProfilesInstalledFromElsewhere) {
    // Installing empty profiles makes the smg lookup return null, which proves that the content
    // really was gone before the reload.
    Profiles::Install({}, {});
    ASSERT_EQ(Profiles::Get().weapon("smg"), nullptr);
    auto reloaded = Profiles::LoadContent();
    ASSERT_TRUE(reloaded) << reloaded.error();
    EXPECT_EQ((*reloaded)->weapon("smg"), Profiles::Get().weapon("smg"));
    EXPECT_NE(Profiles::Get().weapon("smg"), nullptr);
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Pilot).type, EnemyType::Pilot);
}

// Uses no fixture, since its SetUp would load the content itself. Get() has to come before
// IsLoaded(), as the call is what brings the load about.
TEST(ContentProfilesRegistry, TheFirstUseLoadsTheContentAssets) {
    Profiles& profiles = Profiles::Get();
    EXPECT_TRUE(Profiles::IsLoaded());
    EXPECT_EQ(profiles.enemy(EnemyType::Pilot).type, EnemyType::Pilot);
    EXPECT_NE(profiles.weapon("smg"), nullptr);
}

}  // namespace
}  // namespace game
