/*
 * Covers a single weapon profile: damage and clip size with upgrades, the growth of a stat and of
 * its fragment cost, and the keys under which stats are stored. Most tests start from Rifle,
 * change a stat and check the computed result. Upgrading, raising the cost and saving are separate
 * calls, so code that upgrades a stat has to make each of them. The store tests need a live World,
 * because the profile and key helpers reach its store without being passed it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/World.h"
#include "game/economy/WeaponProfile.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game {
namespace {

// The position of a stat decides its use: the first raises damage and the third the clip. Each
// entry holds the name, the current value, the maximum and the fragments needed for the next
// upgrade.
WeaponProfile Rifle(int damage = 40, int ammo = 30) {
    WeaponProfile p;
    p.weaponName = "Rifle";
    p.damage = damage;
    p.ammo = ammo;
    p.upgradeFactor = 0.1f;
    p.fragmentsUpgradeFactor = 5;
    p.weaponStats = {{"Power", 0.0f, 0.5f, 10}, {"Reload", 0.0f, 0.6f, 12}, {"Magazine", 0.0f, 0.5f, 14}};
    return p;
}

struct DamageCase {
    int damage;
    float bonus;
    float expected;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << "damage " << c.damage << " bonus " << c.bonus; }

class DamageWithUpgrade : public testing::TestWithParam<DamageCase> {};

// Damage stays a float: 37 with a bonus of 0.1 gives 40.7 and is not rounded. The result is also
// left in currentDamage.
TEST_P(DamageWithUpgrade, IsTheBaseDamagePlusItsUpgradedFraction) {
    const DamageCase c = GetParam();
    WeaponProfile p = Rifle(c.damage);
    p.weaponStats[0].currentStatValue = c.bonus;
    p.weaponStats[2].currentStatValue = 0.9f;  // another stat must not count
    EXPECT_FLOAT_EQ(p.GetDamage(), c.expected);
    EXPECT_FLOAT_EQ(p.currentDamage, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageWithUpgrade,
                         testing::Values(DamageCase{40, 0.0f, 40.0f}, DamageCase{40, 0.25f, 50.0f},
                                         DamageCase{60, 0.5f, 90.0f}, DamageCase{0, 0.5f, 0.0f},
                                         DamageCase{37, 0.1f, 40.7f}));

struct AmmoCase {
    int ammo;
    float bonus;
    int expected;
};

void PrintTo(const AmmoCase& c, std::ostream* os) { *os << "ammo " << c.ammo << " bonus " << c.bonus; }

class ClipWithUpgrade : public testing::TestWithParam<AmmoCase> {};

// The fraction is cut only after the bonus is added: 5 * 1.19 = 5.95 gives 5. A bonus of 1 on
// INT_MAX would double it past the int range, so the result stops at INT_MAX.
TEST_P(ClipWithUpgrade, IsTheBaseClipPlusItsFractionTruncated) {
    const AmmoCase c = GetParam();
    WeaponProfile p = Rifle(40, c.ammo);
    p.weaponStats[2].currentStatValue = c.bonus;
    p.weaponStats[0].currentStatValue = 0.9f;
    EXPECT_EQ(p.GetAmmo(), c.expected);
    EXPECT_EQ(p.currentAmmo, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipWithUpgrade,
                         testing::Values(AmmoCase{30, 0.0f, 30}, AmmoCase{30, 0.15f, 34},  // 34.5 truncated
                                         AmmoCase{12, 0.5f, 18}, AmmoCase{5, 0.19f, 5}, AmmoCase{30, -0.5f, 15},
                                         AmmoCase{INT_MAX, 1.0f, INT_MAX}));

// Both functions return current value plus upgradeFactor and ignore maxStatValue, so a caller that
// wants the maximum respected has to compare for itself.
TEST(WeaponUpgrade, AddsTheFactorWithoutClampingAtTheCap) {
    WeaponProfile p = Rifle();
    EXPECT_FLOAT_EQ(p.UpgradeStat(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(p.UpgradeStat(0.45f), 0.55f);  // beyond maxStatValue 0.5
    EXPECT_FLOAT_EQ(p.GetNextUpgrade(0.45f), 0.55f);
    EXPECT_FLOAT_EQ(p.GetNextUpgrade(2.0f), 2.1f);
}

TEST(WeaponUpgrade, EachUpgradeRaisesOnlyThatStatsFragmentCost) {
    WeaponProfile p = Rifle();
    p.GetNextFragmentCount(1);
    p.GetNextFragmentCount(1);
    // Two calls add fragmentsUpgradeFactor twice, 12 + 5 + 5 = 22.
    EXPECT_EQ(p.weaponStats[1].fragmentsToUpgrade, 12 + 2 * 5);
    EXPECT_EQ(p.weaponStats[0].fragmentsToUpgrade, 10);
    EXPECT_EQ(p.weaponStats[2].fragmentsToUpgrade, 14);
}

TEST(WeaponUpgrade, AStatIndexOutsideTheListChangesNothing) {
    WeaponProfile p = Rifle();
    p.GetNextFragmentCount(3);
    p.GetNextFragmentCount(-1);
    for (std::size_t i = 0; i < p.weaponStats.size(); ++i)
        EXPECT_EQ(p.weaponStats[i].fragmentsToUpgrade, Rifle().weaponStats[i].fragmentsToUpgrade);
    // At the int limit another raise leaves the cost where it is; wrapping would make the next
    // upgrade's cost negative.
    p.weaponStats[0].fragmentsToUpgrade = INT_MAX;
    p.GetNextFragmentCount(0);
    EXPECT_EQ(p.weaponStats[0].fragmentsToUpgrade, INT_MAX);
}

// With one stat left, damage still gets its bonus, 40 * 1.5 = 60, while the clip stat at index 2
// is absent and the base 30 is used.
TEST(WeaponUpgrade, AProfileWithoutTheGameplayStatsUsesNoBonus) {
    WeaponProfile p = Rifle(40, 30);
    p.weaponStats.resize(1);
    p.weaponStats[0].currentStatValue = 0.5f;
    EXPECT_FLOAT_EQ(p.GetDamage(), 60.0f);
    EXPECT_EQ(p.GetAmmo(), 30);
}

TEST(WeaponStatKeys, AreTheWeaponNameFollowedDirectlyByTheStatName) {
    WeaponProfile p = Rifle();
    EXPECT_EQ(p.StatKey(0), "RiflePower");
    EXPECT_EQ(p.StatKey(2), "RifleMagazine");
    EXPECT_EQ(p.StatKey(3), "");
}

// Loading overwrites instead of merging, so the stale 0.4 becomes 0 when its key is absent. The
// loaded 0.3 then feeds the damage: 40 * 1.3 = 52.
TEST(WeaponStatKeys, LoadingSetsEveryStatFromTheStoreAndAbsentKeysReadZero) {
    engine::World world;
    world.store().setFloat("RiflePower", 0.3f);
    world.store().setFloat("RifleMagazine", 0.2f);
    WeaponProfile p = Rifle();
    p.weaponStats[1].currentStatValue = 0.4f;  // stale value from before; its key is absent
    p.LoadStatValues();
    EXPECT_FLOAT_EQ(p.weaponStats[0].currentStatValue, 0.3f);
    EXPECT_FLOAT_EQ(p.weaponStats[1].currentStatValue, 0.0f);
    EXPECT_FLOAT_EQ(p.weaponStats[2].currentStatValue, 0.2f);
    EXPECT_FLOAT_EQ(p.GetDamage(), 52.0f);
}

TEST(WeaponStatKeys, SavingStoresOneStatUnderItsKey) {
    engine::World world;
    WeaponProfile p = Rifle();
    p.weaponStats[1].currentStatValue = p.UpgradeStat(p.weaponStats[1].currentStatValue);
    p.SaveStatValue(1);
    p.SaveStatValue(7);
    // The default of -1 would show up if the key had not been written, and the missing RiflePower
    // key shows that saving one stat does not write its neighbours.
    EXPECT_FLOAT_EQ(world.store().getFloat("RifleReload", -1.0f), 0.1f);
    EXPECT_FALSE(world.store().hasKey("RiflePower"));
    // A new profile stands in for a restart: the upgraded 0.1 comes back from the store, but the
    // cost starts again from the authored 12.
    WeaponProfile nextRun = Rifle();
    nextRun.LoadStatValues();
    EXPECT_FLOAT_EQ(nextRun.weaponStats[1].currentStatValue, 0.1f);
    EXPECT_EQ(nextRun.weaponStats[1].fragmentsToUpgrade, 12);  // grown costs are not stored
}

TEST(WeaponClass, IsSniperOrAssaultByTheSniperFlag) {
    WeaponProfile p = Rifle();
    EXPECT_EQ(p.WeaponClass(), "assault");
    p.isSniper = true;
    EXPECT_EQ(p.WeaponClass(), "sniper");
}

// The ownership key is the bare identifier, with the other keys built from it by a suffix, so an
// identifier must not equal another weapon's suffixed key.
TEST(WeaponStoreKeySchema, AppendsEachSuffixToTheIdentifier) {
    EXPECT_EQ(WeaponStoreKeys::Owned("smg"), "smg");
    EXPECT_EQ(WeaponStoreKeys::Damage("smg"), "smgdamage");
    EXPECT_EQ(WeaponStoreKeys::Clip("smg"), "smgclip");
    EXPECT_EQ(WeaponStoreKeys::Range("smg"), "smgrange");
    EXPECT_EQ(WeaponStoreKeys::UpgradeLevel("m64C"), "m64CupgradeLevel");
}

// Ownership is an exact comparison with 1, not a test for nonzero: a stored 2 does not count, and
// neither does an absent key.
TEST(WeaponStoreKeySchema, OnlyTheValueOneMeansOwned) {
    engine::World world;
    world.store().setInt("pistol", 1);
    world.store().setInt("slugger", 2);
    EXPECT_TRUE(WeaponStoreKeys::IsOwned("pistol"));
    EXPECT_FALSE(WeaponStoreKeys::IsOwned("slugger"));
    EXPECT_FALSE(WeaponStoreKeys::IsOwned("sniper"));
}

}  // namespace
}  // namespace game
