// The equip keys as the one record of which weapon each slot carries.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponEquip.h"

namespace game {
namespace {

// Loading the content before each test drops equip flags left on the shared profiles by an earlier
// one, and the fresh World starts each test without stored keys. The weapon helper dereferences
// its lookup, so it must be given ids that exist in the content.
class WeaponEquip : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Profiles::LoadContent()); }
    WeaponProfile& weapon(const char* id) { return *Profiles::Get().weapon(id); }
    engine::World world;
};

TEST_F(WeaponEquip, WithNoKeysTheFirstAssaultWeaponAndTheFirstPistolAreEquipped) {
    // Absent keys read as index 0 and the assault class, so position 0 of the assault list wins
    // the primary slot.
    LoadEquipFlags();
    EXPECT_TRUE(weapon("smg").isEquipped);
    EXPECT_TRUE(weapon("pistol").isEquipped);
    EXPECT_FALSE(weapon("sniper").isEquipped) << "index 0 of the sniper list, but the class is not sniper";
}

// The index stays at 1 in all rows, so the class alone moves the choice between marksman and
// rifle. IsEquippedByKeys answers from the keys, without LoadEquipFlags being called first.
TEST_F(WeaponEquip, TheStoredClassPicksWhichListThePrimaryIndexNames) {
    struct Case {
        const char* weaponClass;
        int primary;
        const char* equipped;
        const char* notEquipped;
    };
    for (const Case& c : {Case{"sniper", 1, "marksman", "rifle"}, Case{"assault", 1, "rifle", "marksman"},
                          Case{"null", 1, "rifle", "marksman"}}) {
        GameConfiguration::SetStringGameKeyValue("weaponClass", c.weaponClass);
        GameConfiguration::SetIntegerGameKeyValue("primary", c.primary);
        EXPECT_TRUE(IsEquippedByKeys(weapon(c.equipped))) << c.weaponClass;
        EXPECT_FALSE(IsEquippedByKeys(weapon(c.notEquipped))) << c.weaponClass;
    }
}

TEST_F(WeaponEquip, EquippingASniperUnequipsTheAssaultPrimaryAndLeavesThePistol) {
    StoreEquip(weapon("rifle"));
    StoreEquip(weapon("sniper"));
    EXPECT_EQ(GameConfiguration::GetStringGameKeyValue("weaponClass"), "sniper");
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("primary"), 0);
    EXPECT_TRUE(weapon("sniper").isEquipped);
    EXPECT_FALSE(weapon("rifle").isEquipped);
    // The stored primary index is now 0, which is also the position of smg in the assault list.
    // Its flag must stay off because the stored class selects the sniper list.
    EXPECT_FALSE(weapon("smg").isEquipped);
    EXPECT_TRUE(weapon("pistol").isEquipped);
}

}  // namespace
}  // namespace game
