/*
 * Builds complete, valid JSON assets in memory for tests that then damage one field. Private
 * helpers fill a single profile, stat list or weapon, and the two public functions assemble them
 * into the layout the loaders expect. Each call returns a fresh value, so a change made in one
 * test cannot reach another.
 */
#include "tests/game/economy/TestAssets.h"

#include <cctype>

namespace game::test {

namespace {

using nlohmann::json;

// The numbers satisfy the loader's rules together, so a test can break one without tripping
// another: drop counts rise from min to max, level 1 lies within the three price steps, maxHealth
// 100 exceeds 0.5 x 100, and attackPower 6 is above 0.5. The index must differ between profiles.
// MaxLevel is left out on purpose of showing that it is optional.
json ZombieProfile(const char* type, int index) {
    return json{{"zombieIndex", index},
                {"type", type},
                {"zombieDescription", "walker"},
                {"upgradePageImage", "page"},
                {"buttonImage", "button"},
                {"healthMultiply", 0.5},
                {"currentLevel", 1},
                {"maxHealth", 100},
                {"xpReward", 5},
                {"attackPower", 6},
                {"shardsToUpgradeBaseValue", 5},
                {"enemyLevelCost", {100, 200, 300}},
                {"currentMinShards", 1},
                {"currentMidShards", 2},
                {"currentMaxShards", 4},
                {"currentMinTravelPoints", 0},
                {"currentMidTravelPoints", 1},
                {"currentMaxTravelPoints", 1},
                {"currentMinBlueprints", 0},
                {"currentMidBlueprints", 0},
                {"currentMaxBlueprints", 1},
                {"currentMinFragments", 1},
                {"currentMidFragments", 2},
                {"currentMaxFragments", 3},
                {"currentMaxCash", 50},
                {"currentMaxXP", 5}};
}

json Stats() {
    return json::array({{{"name", "Power"}, {"maxStatValue", 0.5}, {"fragmentsToUpgrade", 10}},
                        {{"name", "Reload"}, {"maxStatValue", 0.5}, {"fragmentsToUpgrade", 10}},
                        {{"name", "Magazine"}, {"maxStatValue", 0.5}, {"fragmentsToUpgrade", 10}}});
}

// One flag decides ownership and price together: an owned weapon is unlocked, equipped and costs
// nothing, any other costs 1000 cash and 3 blueprints. Asset paths come from the id, so "smg"
// gives "models/smg", "sounds/smg" and "ui/smg".
json Weapon(const char* id, const char* name, const char* controller, int index, bool primary, bool sniper,
            bool owned) {
    return json{{"id", id},
                {"controllerClass", controller},
                {"model", std::string("models/") + id},
                {"fireSound", std::string("sounds/") + id},
                {"weaponIndex", index},
                {"weaponName", name},
                {"weaponDescription", "a gun"},
                {"weaponImage", std::string("ui/") + id},
                {"isPrimary", primary},
                {"isSniper", sniper},
                {"upgradeFactor", 0.1},
                {"fragmentsUpgradeFactor", 5},
                {"damage", 40},
                {"range", 100},
                {"ammo", 30},
                {"isUnlocked", owned},
                {"isEquipped", owned},
                {"cashToUnlock", owned ? 0 : 1000},
                {"blueprintsToUnlock", owned ? 0 : 3},
                {"weaponStats", Stats()}};
}

}  // namespace

json ZombieAsset() {
    return json{
        {"profiles",
         {ZombieProfile("Regular", 0), ZombieProfile("Mid", 1), ZombieProfile("Brute", 2), ZombieProfile("Pilot", 3)}}};
}

// weaponIndex starts again at 0 in each category, so it identifies a weapon only together with its
// category. The braces around the lone sniper make a list of one, which keeps all three categories
// the same shape.
json WeaponAsset() {
    return json{{"assault",
                 {Weapon("smg", "SMG", "genericShooter", 0, true, false, true),
                  Weapon("m64C", "M64C", "machinegun", 1, true, false, false)}},
                {"sniper", {Weapon("sniper", "Sniper", "sniper", 0, true, true, false)}},
                {"pistols",
                 {Weapon("pistol", "Pistol", "genericShooter", 0, false, false, true),
                  Weapon("akimbo", "Akimbo", "akimboShooter", 1, false, false, false)}}};
}

// GoogleTest allows only letters, digits and underscores in these names, so "missing field"
// becomes "missing_field". Names must also be unique, so two cases may not differ in punctuation
// alone.
std::string BrokenAssetName(const testing::TestParamInfo<BrokenAsset>& info) {
    std::string name = info.param.what;
    // The cast matters because isalnum is undefined for a negative char other than EOF.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace game::test
