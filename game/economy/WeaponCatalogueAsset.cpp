/*
 * Turns the JSON weapon asset into a WeaponCatalogue, or into an error at the first list that
 * fails. Each entry passes three stages in order: ReadProfile fills it and tests it alone,
 * CheckListPlace compares it with its list, and CatalogueChecks compares it with the entries
 * accepted before it. The JsonReader carries the failure state between the stages, so each one
 * starts only after a failed() test. A profile enters the catalogue only when all its checks have
 * passed.
 */
#include "game/economy/WeaponCatalogueAsset.h"

#include <algorithm>

#include "engine/core/JsonReader.h"
#include "game/economy/FirstUse.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game {

namespace {

using engine::JsonReader;

constexpr int kMaxAmount = 1'000'000;
constexpr int kMaxPrice = 100'000'000;
// Bounds both stat maxima and the upgrade factor, which are fractions of a base value: a damage
// stat of 1 doubles the damage.
constexpr float kMaxFraction = 100.0f;

void ReadNonEmpty(const JsonReader& r, const char* key, std::string& out) {
    r.read(key, out);
    // The emptiness test runs only while the reader has not failed, so a field that could not be
    // read is not reported a second time as empty.
    if (!r.failed() && out.empty()) r.fail(std::string(key) + " must not be empty");
}

void ReadStat(const JsonReader& r, WeaponProfile::Stats& s) {
    ReadNonEmpty(r, "name", s.name);
    r.readInRange("maxStatValue", s.maxStatValue, 0.0f, kMaxFraction);
    // The range above starts at 0, so a maximum of exactly 0 needs its own test.
    if (!r.failed() && s.maxStatValue <= 0.0f) return r.fail("maxStatValue must be above 0");
    // The maximum just read is the upper bound here, so it must be read first: with a maximum of
    // 0.5, a current value of 0.6 is out of range.
    r.readInRange("currentStatValue", s.currentStatValue, 0.0f, s.maxStatValue, false);
    r.readInRange("fragmentsToUpgrade", s.fragmentsToUpgrade, 0, kMaxAmount);
}

// Reads the fields one by one, then tests the rules that concern the profile as a whole. Those
// rules wait for the failed() test so that they judge only values that were really read.
void ReadProfile(const JsonReader& r, WeaponProfile& p) {
    ReadNonEmpty(r, "id", p.id);
    ReadNonEmpty(r, "controllerClass", p.controllerClass);
    ReadNonEmpty(r, "model", p.model);
    ReadNonEmpty(r, "fireSound", p.fireSound);
    r.readInRange("weaponIndex", p.weaponIndex, 0, kMaxAmount);
    ReadNonEmpty(r, "weaponName", p.weaponName);
    r.read("weaponDescription", p.weaponDescription);
    r.read("weaponImage", p.weaponImage.name);
    r.read("isPrimary", p.isPrimary);
    r.read("isSniper", p.isSniper);
    r.readInRange("upgradeFactor", p.upgradeFactor, 0.0f, kMaxFraction);
    if (!r.failed() && p.upgradeFactor <= 0.0f) return r.fail("upgradeFactor must be above 0, or upgrades add nothing");
    r.readInRange("fragmentsUpgradeFactor", p.fragmentsUpgradeFactor, 0, kMaxAmount);
    r.readInRange("damage", p.damage, 0, kMaxAmount);
    r.readInRange("range", p.range, 1, kMaxAmount);
    r.readInRange("ammo", p.ammo, 1, kMaxAmount);
    r.read("isUnlocked", p.isUnlocked);
    r.read("isEquipped", p.isEquipped);
    r.readInRange("cashToUnlock", p.cashToUnlock, 0, kMaxPrice);
    r.readInRange("blueprintsToUnlock", p.blueprintsToUnlock, 0, kMaxAmount);
    // The stat is added before it is read, so a bad one stays in the vector; that does no harm
    // because the caller drops the whole profile on failure.
    r.forEach("weaponStats", [&](const JsonReader& s, std::size_t) { ReadStat(s, p.weaponStats.emplace_back()); });
    if (r.failed()) return;
    if (std::find(kWeaponControllerClasses.begin(), kWeaponControllerClasses.end(), p.controllerClass) ==
        kWeaponControllerClasses.end())
        return r.fail("controllerClass \"" + p.controllerClass +
                      "\" is not a weapon controller (genericShooter, machinegun, sniper, shotgun, blaster, "
                      "akimboShooter)");
    // Gameplay reads stats 0 to 2 by position, and statValue answers 0 for a missing one, so a
    // short list would otherwise go unnoticed in play.
    if (p.weaponStats.size() < static_cast<std::size_t>(WeaponProfile::kGameplayStats))
        return r.fail("weaponStats needs at least 3 stats (damage, reload speed, clip size), has " +
                      std::to_string(p.weaponStats.size()));
    if (p.isEquipped && !p.isUnlocked) return r.fail("isEquipped is set on a weapon that is not unlocked");
}

// Where the profile's list puts it: its position, its slot and its class must agree with it.
void CheckListPlace(const JsonReader& r, const WeaponProfile& p, WeaponList list, std::size_t position) {
    // The equip keys store weaponIndex, so if entry 2 claimed index 1, IsEquippedByKeys would
    // report it and entry 1 as equipped together.
    if (p.weaponIndex != static_cast<int>(position))
        return r.fail("weaponIndex " + std::to_string(p.weaponIndex) + " must equal its position " +
                      std::to_string(position) + " in the list");
    const bool primary = list != WeaponList::Pistols;
    if (p.isPrimary != primary)
        return r.fail(std::string("isPrimary must be ") + (primary ? "true" : "false") + " in the " +
                      std::string(WeaponListName(list)) + " list");
    if (p.isSniper != (list == WeaponList::Sniper))
        return r.fail(std::string("isSniper must be ") + (list == WeaponList::Sniper ? "true" : "false") + " in the " +
                      std::string(WeaponListName(list)) + " list");
}

// Uniqueness rules across the whole asset. One instance serves all three lists, so a pistol can
// clash with a sniper weapon. A claim gives back an empty string when the value is new, and
// otherwise the label of the entry that took it first.
struct CatalogueChecks {
    FirstUse ids, names, keys;
    std::string equippedPrimary, equippedSecondary;

    void check(const JsonReader& r, const WeaponProfile& p, const std::string& entry) {
        if (auto first = ids.claim(p.id, entry); !first.empty())
            return r.fail("id \"" + p.id + "\" is already used by " + first);
        if (auto first = names.claim(p.weaponName, entry); !first.empty())
            return r.fail("weaponName \"" + p.weaponName + "\" is already used by " + first);
        // Distinct ids are not enough, because the suffixes are joined directly: ids "smg" and
        // "smgclip" differ, yet the clip key of the first is the owned key of the second.
        const std::string storeKeys[] = {WeaponStoreKeys::Owned(p.id), WeaponStoreKeys::Damage(p.id),
                                         WeaponStoreKeys::Clip(p.id), WeaponStoreKeys::Range(p.id),
                                         WeaponStoreKeys::UpgradeLevel(p.id)};
        for (const auto& key : storeKeys)
            if (!claimKey(r, key, entry + " store key")) return;
        // Stat keys share one set with the store keys, since both name entries in the key store.
        // Names are joined without a separator too, so weapon "AB" with stat "C" and weapon "A"
        // with stat "BC" would both use "ABC".
        for (std::size_t i = 0; i < p.weaponStats.size(); ++i)
            if (!claimKey(r, p.StatKey(static_cast<int>(i)), entry + " stat key")) return;
        if (!p.isEquipped) return;
        // Assault and sniper weapons compete for the same primary slot, so one equipped weapon is
        // allowed across both lists. The string keeps that entry's label for the error message.
        std::string& slot = p.isPrimary ? equippedPrimary : equippedSecondary;
        if (!slot.empty())
            return r.fail("isEquipped is already set on " + slot + " in the " +
                          (p.isPrimary ? "primary" : "secondary") + " slot");
        slot = entry;
    }

    bool claimKey(const JsonReader& r, const std::string& key, const std::string& owner) {
        auto first = keys.claim(key, owner);
        if (first.empty()) return true;
        // The owner label ends in "store key" or "stat key", so the message reads like: is also
        // the assault[0] stat key.
        r.fail("key \"" + key + "\" is also the " + first);
        return false;
    }
};

}  // namespace

engine::Result<WeaponCatalogue> ReadWeaponCatalogue(const nlohmann::json& asset, const std::string& source) {
    JsonReader top(asset, source);
    WeaponCatalogue catalogue;
    CatalogueChecks checks;
    for (WeaponList list : kWeaponLists) {
        const std::string listName(WeaponListName(list));
        top.forEach(listName, [&](const JsonReader& r, std::size_t i) {
            const std::string entry = listName + "[" + std::to_string(i) + "]";
            WeaponProfile p;
            ReadProfile(r, p);
            if (!r.failed()) CheckListPlace(r, p, list, i);
            // Claims are made only for a profile that has passed the earlier stages, so a
            // half-read entry cannot occupy ids or keys.
            if (!r.failed()) checks.check(r, p, entry);
            if (r.failed()) return;
            // A fresh player has no equip keys, so the selector carries the first entries.
            if (i == 0 && list != WeaponList::Sniper && !(p.isUnlocked && p.isEquipped))
                return r.fail("the first " + listName +
                              " weapon is what a fresh player carries: it must be "
                              "unlocked and equipped");
            catalogue.list(list).push_back(std::move(p));
        });
        // This must come before the emptiness test: a list whose first entry was rejected is empty
        // too, and its real error would be followed by a misleading one.
        if (top.failed()) break;
        // The sniper list may be empty because PrimaryListFor chooses the assault list unless the
        // stored class is exactly "sniper".
        if (list != WeaponList::Sniper && catalogue.list(list).empty())
            top.fail(listName + " needs at least one weapon: a fresh player carries its first entry");
    }
    if (top.failed()) return engine::Result<WeaponCatalogue>::Error(top.error());
    return catalogue;
}

engine::Result<WeaponCatalogue> LoadWeaponCatalogue(const std::filesystem::path& file) {
    auto parsed = engine::LoadJsonFile(file);
    if (!parsed) return engine::Result<WeaponCatalogue>::Error(parsed.error());
    return ReadWeaponCatalogue(*parsed, file.filename().string());
}

}  // namespace game
