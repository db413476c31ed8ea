#include <gtest/gtest.h>

#include <fstream>

#include "game/economy/Profiles.h"
#include "tests/game/economy/TestAssets.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Writes the test assets to files so the registry loads them the way the game loads content.
class ProfilesRegistry : public testing::Test {
protected:
    void SetUp() override {
        // ctest runs tests in parallel processes: each gets its own folder.
        dir_ = fs::path(ZEDLINE_TEST_BINARY_DIR) / "profiles_registry_test" /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir_);
        write("zombies.json", test::ZombieAsset());
        write("weapons.json", test::WeaponAsset());
        auto loaded = Profiles::Load(dir_ / "zombies.json", dir_ / "weapons.json");
        ASSERT_TRUE(loaded) << loaded.error();
    }
    // Other tests in this process expect the registry to hold the real content.
    void TearDown() override {
        fs::remove_all(dir_);
        auto content = Profiles::LoadContent();
        ASSERT_TRUE(content) << content.error();
    }

    void write(const char* name, const nlohmann::json& asset) { std::ofstream(dir_ / name) << asset.dump(); }

    fs::path dir_;
};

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
    EXPECT_EQ(Profiles::Get().weapons().at(WeaponList::Pistols, 1), byId);
    EXPECT_EQ(Profiles::Get().weapon("flamer"), nullptr);
    byId->isUnlocked = true;
    EXPECT_TRUE(Profiles::Get().weapon("akimbo")->isUnlocked);
}

TEST_F(ProfilesRegistry, ReloadingRestoresTheAuthoredValues) {
    Profiles::Get().enemy(EnemyType::Regular).currentLevel = 3;
    Profiles::Get().weapon("smg")->weaponStats[0].fragmentsToUpgrade = 99;
    ASSERT_TRUE(Profiles::Load(dir_ / "zombies.json", dir_ / "weapons.json"));
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Regular).currentLevel, 1);
    EXPECT_EQ(Profiles::Get().weapon("smg")->weaponStats[0].fragmentsToUpgrade, 10);
}

TEST_F(ProfilesRegistry, AFailedLoadKeepsTheProfilesInUse) {
    Profiles::Get().enemy(EnemyType::Pilot).currentLevel = 2;
    nlohmann::json broken = test::WeaponAsset();
    broken["pistols"][1]["controllerClass"] = "flamer";
    write("broken_weapons.json", broken);
    auto loaded = Profiles::Load(dir_ / "zombies.json", dir_ / "broken_weapons.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().rfind("broken_weapons.json: pistols[1]: controllerClass \"flamer\"", 0), 0u)
        << loaded.error();
    EXPECT_TRUE(Profiles::IsLoaded());
    EXPECT_EQ(Profiles::Get().enemy(EnemyType::Pilot).currentLevel, 2);
    EXPECT_EQ(Profiles::Get().weapon("akimbo")->controllerClass, "akimboShooter");
}

TEST_F(ProfilesRegistry, ABrokenZombieAssetIsReportedBeforeTheWeapons) {
    std::ofstream(dir_ / "broken_zombies.json") << "{ \"profiles\": ";
    auto loaded = Profiles::Load(dir_ / "broken_zombies.json", dir_ / "no_weapons.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().rfind("broken_zombies.json: not valid JSON", 0), 0u) << loaded.error();
}

}  // namespace
}  // namespace game
