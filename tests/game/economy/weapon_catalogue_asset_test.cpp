/*
 * Tests the reader that turns the weapon JSON into a catalogue of assault, sniper and pistol
 * lists, and the lookups on the result. Valid assets must keep their order and be reachable by id,
 * name or list position. The larger part takes the valid test asset, breaks it in one way per case
 * and compares the complete error text. Those messages name the file, the entry and the problem,
 * so rewording one in the reader means changing its row here.
 */
#include <gtest/gtest.h>

#include "game/economy/WeaponCatalogueAsset.h"
#include "tests/game/economy/TestAssets.h"

namespace game {
namespace {

using nlohmann::json;
using test::BrokenAsset;
using test::WeaponAsset;

// Order matters because other code addresses weapons by list and position. The find checks compare
// addresses, so a lookup must return the element inside the list and not a copy; akimbo is found
// by its id and M64C by its name.
TEST(WeaponCatalogueAsset, AValidAssetFillsTheThreeListsInOrder) {
    auto loaded = ReadWeaponCatalogue(WeaponAsset(), "weapons.json");
    ASSERT_TRUE(loaded) << loaded.error();
    WeaponCatalogue& c = *loaded;
    ASSERT_EQ(c.assault.size(), 2u);
    ASSERT_EQ(c.sniper.size(), 1u);
    ASSERT_EQ(c.pistols.size(), 2u);
    EXPECT_EQ(c.assault[1].id, "m64C");
    EXPECT_EQ(c.assault[1].controllerClass, "machinegun");
    EXPECT_EQ(c.assault[1].cashToUnlock, 1000);
    EXPECT_EQ(c.assault[1].weaponImage.name, "ui/m64C");
    EXPECT_EQ(c.pistols[1].weaponName, "Akimbo");
    EXPECT_TRUE(c.sniper[0].isSniper);
    ASSERT_EQ(c.sniper[0].weaponStats.size(), 3u);
    EXPECT_EQ(c.sniper[0].weaponStats[2].name, "Magazine");
    EXPECT_FLOAT_EQ(c.sniper[0].weaponStats[2].currentStatValue, 0.0f);
    EXPECT_FLOAT_EQ(c.sniper[0].weaponStats[2].maxStatValue, 0.5f);
    EXPECT_EQ(c.find("akimbo"), &c.pistols[1]);
    EXPECT_EQ(c.find("M64C"), &c.assault[1]);
    EXPECT_EQ(c.find("rocket"), nullptr);
}

// Unlike the assault list, which needs a first entry for a fresh player, the sniper list must be
// present but may have no entries.
TEST(WeaponCatalogueAsset, AnEmptySniperListIsAllowed) {
    json asset = WeaponAsset();
    asset["sniper"] = json::array();
    auto loaded = ReadWeaponCatalogue(asset, "weapons.json");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_TRUE(loaded->sniper.empty());
}

// The comparison is exact and case-sensitive, and other text, including the word null, falls back
// to the assault list. An unrecognized stored class therefore still leads to a list.
TEST(WeaponCatalogueLookup, TheStoredClassPicksTheSniperListOnlyForExactlySniper) {
    EXPECT_EQ(WeaponCatalogue::PrimaryListFor("sniper"), WeaponList::Sniper);
    EXPECT_EQ(WeaponCatalogue::PrimaryListFor("assault"), WeaponList::Assault);
    EXPECT_EQ(WeaponCatalogue::PrimaryListFor("null"), WeaponList::Assault);
    EXPECT_EQ(WeaponCatalogue::PrimaryListFor("Sniper"), WeaponList::Assault);
    auto loaded = ReadWeaponCatalogue(WeaponAsset(), "weapons.json");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->at(WeaponList::Sniper, 0)->id, "sniper");
    // One sniper means that index 0 is the last valid position. Indexes past the end and below
    // zero give a null pointer, so callers must check before using the result.
    EXPECT_EQ(loaded->at(WeaponList::Sniper, 1), nullptr);
    EXPECT_EQ(loaded->at(WeaponList::Pistols, -1), nullptr);
}

class WeaponCatalogueAssetErrors : public testing::TestWithParam<BrokenAsset> {};

TEST_P(WeaponCatalogueAssetErrors, AreOneLineNamingTheFileTheEntryAndTheProblem) {
    json asset = WeaponAsset();
    // The change is applied to a freshly built valid asset, so rows cannot affect one another and
    // the reported problem comes from this edit alone.
    GetParam().change(asset);
    auto loaded = ReadWeaponCatalogue(asset, "weapons.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), GetParam().error);
    EXPECT_EQ(loaded.error().find('\n'), std::string::npos);
}

// A type or range problem is reported with the path of its field, a broken rule between values
// with the path of its entry. Some limits depend on other data: 0.6 is refused as a current value
// because that stat's own maximum is 0.5. Generated store keys must be unique too. The id
// smgdamage collides because smg plus the damage suffix gives the same text, and naming two stats
// of M64C Power would make both of them use M64CPower.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponCatalogueAssetErrors,
    testing::Values(
        BrokenAsset{"missing list", [](json& a) { a.erase("pistols"); }, "weapons.json: pistols: missing"},
        BrokenAsset{"missing field", [](json& a) { a["assault"][1].erase("damage"); },
                    "weapons.json: assault[1].damage: missing"},
        BrokenAsset{"mistyped field", [](json& a) { a["sniper"][0]["isSniper"] = 1; },
                    "weapons.json: sniper[0].isSniper: expected true or false"},
        BrokenAsset{"negative price", [](json& a) { a["assault"][1]["cashToUnlock"] = -5; },
                    "weapons.json: assault[1].cashToUnlock: expected a number from 0 to 100000000"},
        BrokenAsset{"empty clip", [](json& a) { a["pistols"][1]["ammo"] = 0; },
                    "weapons.json: pistols[1].ammo: expected a number from 1 to 1000000"},
        BrokenAsset{"stat above its cap", [](json& a) { a["assault"][1]["weaponStats"][0]["currentStatValue"] = 0.6; },
                    "weapons.json: assault[1].weaponStats[0].currentStatValue: expected a number from 0 to 0.5"},
        BrokenAsset{"zero cap", [](json& a) { a["assault"][1]["weaponStats"][2]["maxStatValue"] = 0; },
                    "weapons.json: assault[1].weaponStats[2]: maxStatValue must be above 0"},
        BrokenAsset{"zero factor", [](json& a) { a["assault"][0]["upgradeFactor"] = 0; },
                    "weapons.json: assault[0]: upgradeFactor must be above 0, or upgrades add nothing"},
        BrokenAsset{"empty name", [](json& a) { a["pistols"][0]["weaponName"] = ""; },
                    "weapons.json: pistols[0]: weaponName must not be empty"},
        BrokenAsset{"unknown controller", [](json& a) { a["assault"][1]["controllerClass"] = "flamer"; },
                    "weapons.json: assault[1]: controllerClass \"flamer\" is not a weapon controller (genericShooter, "
                    "machinegun, sniper, shotgun, blaster, akimboShooter)"},
        BrokenAsset{"two stats", [](json& a) { a["pistols"][1]["weaponStats"].erase(2); },
                    "weapons.json: pistols[1]: weaponStats needs at least 3 stats (damage, reload speed, clip size), "
                    "has 2"},
        BrokenAsset{"index off its position", [](json& a) { a["assault"][1]["weaponIndex"] = 2; },
                    "weapons.json: assault[1]: weaponIndex 2 must equal its position 1 in the list"},
        BrokenAsset{"pistol in primary slot", [](json& a) { a["pistols"][1]["isPrimary"] = true; },
                    "weapons.json: pistols[1]: isPrimary must be false in the pistols list"},
        BrokenAsset{"assault flagged sniper", [](json& a) { a["assault"][1]["isSniper"] = true; },
                    "weapons.json: assault[1]: isSniper must be false in the assault list"},
        BrokenAsset{"sniper not flagged", [](json& a) { a["sniper"][0]["isSniper"] = false; },
                    "weapons.json: sniper[0]: isSniper must be true in the sniper list"},
        BrokenAsset{"id twice", [](json& a) { a["pistols"][1]["id"] = "smg"; },
                    "weapons.json: pistols[1]: id \"smg\" is already used by assault[0]"},
        BrokenAsset{"name twice", [](json& a) { a["sniper"][0]["weaponName"] = "M64C"; },
                    "weapons.json: sniper[0]: weaponName \"M64C\" is already used by assault[1]"},
        BrokenAsset{"id shadows a store key", [](json& a) { a["sniper"][0]["id"] = "smgdamage"; },
                    "weapons.json: sniper[0]: key \"smgdamage\" is also the assault[0] store key"},
        BrokenAsset{"stat key twice", [](json& a) { a["assault"][1]["weaponStats"][1]["name"] = "Power"; },
                    "weapons.json: assault[1]: key \"M64CPower\" is also the assault[1] stat key"},
        BrokenAsset{"stat key is a store key",
                    [](json& a) {
                        // Stat keys start with the weapon name and store keys with the id. A
                        // pistol named smg with a stat named range gives smgrange, which is also
                        // the range key of the assault weapon whose id is smg.
                        a["pistols"][1]["weaponName"] = "smg";
                        a["pistols"][1]["weaponStats"][0]["name"] = "range";
                    },
                    "weapons.json: pistols[1]: key \"smgrange\" is also the assault[0] store key"},
        BrokenAsset{"equipped but locked", [](json& a) { a["assault"][1]["isEquipped"] = true; },
                    "weapons.json: assault[1]: isEquipped is set on a weapon that is not unlocked"},
        BrokenAsset{"two equipped primaries",
                    [](json& a) {
                        // The sniper is unlocked first, since an equipped but locked weapon breaks
                        // a different rule. What remains is two equipped weapons in the one
                        // primary slot, which the assault and sniper lists share.
                        a["sniper"][0]["isUnlocked"] = true;
                        a["sniper"][0]["isEquipped"] = true;
                    },
                    "weapons.json: sniper[0]: isEquipped is already set on assault[0] in the primary slot"},
        BrokenAsset{"first pistol locked",
                    [](json& a) {
                        a["pistols"][0]["isUnlocked"] = false;
                        // Equipped is cleared along with unlocked; otherwise the entry would also
                        // break the rule against equipping a locked weapon, and the case would no
                        // longer test the fresh player's pistol alone.
                        a["pistols"][0]["isEquipped"] = false;
                    },
                    "weapons.json: pistols[0]: the first pistols weapon is what a fresh player carries: it must be "
                    "unlocked and equipped"},
        BrokenAsset{"no assault weapon", [](json& a) { a["assault"] = json::array(); },
                    "weapons.json: (top): assault needs at least one weapon: a fresh player carries its first entry"}),
    test::BrokenAssetName);

}  // namespace
}  // namespace game
