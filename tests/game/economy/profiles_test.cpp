/*
 * Exercises the process-wide registry of enemy and weapon profiles: lookup, replacement by a
 * reload, and what a failed load leaves behind. The fixture installs small JSON assets through the
 * same readers and Profiles::Install, while the load tests write files to a temporary directory
 * and go through Profiles::Load. The registry outlives each test, so TearDown puts the real
 * content back. The later tests hold a profile reference across an install and check which profile
 * it then reaches.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponCatalogueAsset.h"
#include "game/gameplay/DamageManager.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/economy/TestAssets.h"

namespace game {
namespace {

// Installs the small test assets the way a successful load does.
class ProfilesRegistry : public testing::Test {
protected:
    void SetUp() override { install(test::ZombieAsset(), test::WeaponAsset()); }
    // Other tests in this process expect the registry to hold the real content.
    void TearDown() override {
        auto content = Profiles::LoadContent();
        ASSERT_TRUE(content) << content.error();
    }

    // Both assets are read before anything is installed, so a reader error leaves the registry as
    // it was. A failed assertion returns from this helper only; a test body that calls it directly
    // carries on with the old profiles.
    static void install(const nlohmann::json& zombies, const nlohmann::json& weapons) {
        auto enemies = ReadEnemyProfiles(zombies, "zombies.json");
        ASSERT_TRUE(enemies) << enemies.error();
        auto catalogue = ReadWeaponCatalogue(weapons, "weapons.json");
        ASSERT_TRUE(catalogue) << catalogue.error();
        Profiles::Install(std::move(*enemies), std::move(*catalogue));
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a following Load reads it.
    void write(const char* name, const nlohmann::json& asset) { std::ofstream(files_ / name) << asset.dump(); }

    engine::test::TempDir files_;
};

// Profiles are shared by address, not copied out: a level set through one reference changes the
// health computed through the next lookup, while the Mid profile keeps its own level.
TEST_F(ProfilesRegistry, EveryLookupOfATypeReachesTheOneSharedProfile) {
    EnemyProfile& brute = Profiles::Get().enemy(EnemyType::Brute);
    EXPECT_EQ(brute.type, EnemyType::Brute);
    brute.currentLevel = 3;
    EXPECT_EQ(&Profiles::Get().enemy(EnemyType::Brute), &brute);
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Brute).currentLevel, 3);
    EXPECT_FLOAT_EQ(Profiles::Get().enemy(EnemyType::Brute).ComputeHealth(), 200.0f);
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Mid).currentLevel, 1);
}

TEST_F(ProfilesRegistry, WeaponsAreFoundByIdOrByNameAndShared) {
    WeaponProfile* byId = Profiles::Get().weapon("akimbo");
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(Profiles::Get().weapon("Akimbo"), byId);
    // The list position reaches the same object as the id and the name, so a change made through
    // one route is seen by the others.
    EXPECT_EQ(Profiles::Get().weapons().at(WeaponList::Pistols, 1), byId);
    EXPECT_EQ(Profiles::Get().weapon("flamer"), nullptr);
    byId->isUnlocked = true;
    EXPECT_TRUE(Profiles::Get().weapon("akimbo")->isUnlocked);
}

TEST_F(ProfilesRegistry, ReloadingRestoresTheAuthoredValues) {
    Profiles::Get().enemy(EnemyType::Regular).currentLevel = 3;
    // Both edits go to the live profiles. The files written next hold the same authored assets as
    // SetUp, so the 3 and the 99 can disappear only if the load replaces the profiles.
    Profiles::Get().weapon("smg")->weaponStats[0].fragmentsToUpgrade = 99;
    write("zombies.json", test::ZombieAsset());
    write("weapons.json", test::WeaponAsset());
    ASSERT_TRUE(Profiles::Load(files_ / "zombies.json", files_ / "weapons.json"));
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Regular).currentLevel, 1);
    EXPECT_EQ(Profiles::Get().weapon("smg")->weaponStats[0].fragmentsToUpgrade, 10);
}

// The zombie file is valid here and only the weapon file is broken. Pilot still being at level 2
// shows that the good half was not installed on its own: the two sets change together or not at
// all.
TEST_F(ProfilesRegistry, AFailedLoadKeepsTheProfilesInUse) {
    Profiles::Get().enemy(EnemyType::Pilot).currentLevel = 2;
    nlohmann::json broken = test::WeaponAsset();
    broken["pistols"][1]["controllerClass"] = "flamer";
    write("zombies.json", test::ZombieAsset());
    write("broken_weapons.json", broken);
    auto loaded = Profiles::Load(files_ / "zombies.json", files_ / "broken_weapons.json");
    ASSERT_FALSE(loaded);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the list of accepted controllers that follows in the message is left out.
    EXPECT_EQ(loaded.error().rfind("broken_weapons.json: pistols[1]: controllerClass \"flamer\"", 0), 0u)
        << loaded.error();
    EXPECT_TRUE(Profiles::IsLoaded());
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Pilot).currentLevel, 2);
    EXPECT_EQ(Profiles::Get().weapon("akimbo")->controllerClass, "akimboShooter");
}

TEST_F(ProfilesRegistry, ABrokenZombieAssetIsReportedBeforeTheWeapons) {
    std::ofstream(files_ / "broken_zombies.json") << "{ \"profiles\": ";
    // The weapon file was never written, so an error naming the zombie file shows that the zombies
    // are read first and end the load.
    auto loaded = Profiles::Load(files_ / "broken_zombies.json", files_ / "no_weapons.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().rfind("broken_zombies.json: not valid JSON", 0), 0u) << loaded.error();
}

TEST_F(ProfilesRegistry, AZombieHoldingItsProfileTakesTheReloadedOneAtItsFirstFrame) {
    engine::World world;
    auto& zombie = world.CreateObject("zombie").AddComponent<DamageManager>(
        [](DamageManager& d) { d.profile = &Profiles::Get().enemy(EnemyType::Brute); });
    nlohmann::json tougher = test::ZombieAsset();
    tougher["profiles"][2]["maxHealth"] = 400;
    // The install has to fall between creating the zombie and stepping the world, so that the
    // zombie's first frame finds its profile already replaced.
    install(tougher, test::WeaponAsset());

    world.StepFrames(1);

    EXPECT_EQ(zombie.profile.get(), &Profiles::Get().enemy(EnemyType::Brute));
    EXPECT_FLOAT_EQ(zombie.hp, Profiles::Get().enemy(EnemyType::Brute).ComputeHealth());
    // Comparing with ComputeHealth alone would not show that the new asset is in use; going above
    // 100 ties hp to the 400 written into the third profile.
    EXPECT_GT(zombie.hp, 100.0f);
}

// The edit to 99 belongs to the profile being replaced. After the install the same reference reads
// 40, so it resolved to the new object instead of keeping the old address.
TEST_F(ProfilesRegistry, AWeaponReferenceFindsItsProfileAgainByIdAfterAReload) {
    WeaponProfileRef held = Profiles::Get().weapon("m64C");
    held->damage = 99;
    install(test::ZombieAsset(), test::WeaponAsset());
    ASSERT_TRUE(held);
    EXPECT_EQ(held.get(), Profiles::Get().weapon("m64C"));
    EXPECT_EQ(held->damage, 40);
    const engine::Value field = engine::FieldTraits<WeaponProfileRef>::get(held);
    ASSERT_NE(field.as<std::string>(), nullptr);
    // The serialized field holds the weapon name, although the profile was looked up by its id,
    // m64C.
    EXPECT_EQ(*field.as<std::string>(), "M64C");
}

TEST_F(ProfilesRegistry, AReferenceToAProfileTheNewSetLacksReadsAsNone) {
    WeaponProfileRef held = Profiles::Get().weapon("akimbo");
    nlohmann::json weapons = test::WeaponAsset();
    // Removing the second pistol leaves a valid asset with one pistol, so the install succeeds and
    // only the held reference loses its target.
    weapons["pistols"].erase(1);
    install(test::ZombieAsset(), weapons);
    EXPECT_FALSE(held);
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_TRUE(engine::FieldTraits<WeaponProfileRef>::get(held).isNone());
}

TEST_F(ProfilesRegistry, AFailedLoadLeavesReferencesOnTheProfilesInUse) {
    WeaponProfileRef held = Profiles::Get().weapon("smg");
    WeaponProfile* before = held.get();
    // An empty array is valid JSON but not a profile asset, so this load fails on the content's
    // shape, not on parsing.
    std::ofstream(files_ / "broken_zombies.json") << "[]";
    ASSERT_FALSE(Profiles::Load(files_ / "broken_zombies.json", files_ / "weapons.json"));
    EXPECT_EQ(held.get(), before);
}

}  // namespace
}  // namespace game
