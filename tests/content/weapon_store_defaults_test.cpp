/*
 * Checks the economy's first-run state: with the content loaded and a GameConfiguration run for
 * one step, the first assault weapon and first pistol count as owned and the store holds the smg's
 * profile stats. The step must come before the reads, since it writes the defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game {
namespace {

TEST(WeaponStoreDefaults, TheDefaultWeaponsAreOwnedAndTheSmgStoreStatsMatchItsProfile) {
    auto loaded = Profiles::LoadContent();
    ASSERT_TRUE(loaded) << loaded.error();
    engine::World world;
    {
        engine::World::BuildScope scope(world);
        world.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
    }
    world.Step(1.0f / 60.0f);  // the first-run defaults are written once the keeper wakes
    const WeaponCatalogue& c = (*loaded)->weapons();
    EXPECT_TRUE(WeaponStoreKeys::IsOwned(c.assault.at(0).id));
    EXPECT_TRUE(WeaponStoreKeys::IsOwned(c.pistols.at(0).id));
    const WeaponProfile& smg = *(*loaded)->weapon("smg");
    auto& store = world.store();
    EXPECT_EQ(store.getInt(WeaponStoreKeys::Damage(smg.id)), smg.damage);
    // The profile names the magazine size ammo, while the store keys the same number as Clip.
    EXPECT_EQ(store.getInt(WeaponStoreKeys::Clip(smg.id)), smg.ammo);
    EXPECT_EQ(store.getInt(WeaponStoreKeys::Range(smg.id)), smg.range);
}

}  // namespace
}  // namespace game
