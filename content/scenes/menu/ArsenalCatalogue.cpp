/*
 * Turns a hand-written table of weapon ids, store numbers and prices into the records the weapon
 * shop works with. Damage, clip and range are looked up in the weapon profiles by id, then four
 * upgrade steps are derived from those stats and the price. While weapons are added, their
 * category collects the highest top-step values as the scale for its bars. The records are built
 * anew on each call, so the profiles have to be available by then.
 */
#include "content/scenes/menu/ArsenalCatalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/economy/Profiles.h"

namespace content::menu {

namespace {

using game::PurchaseType;

struct Authored {
    const char* id;
    /// Stored under "selectedWeapon"; the first-run default 13 is the smg every player owns.
    int storeIndex;
    // False for smg and pistol, the two entries with a price of 0.
    bool purchaseable;
    PurchaseType type;
    int price;
};

struct AuthoredCategory {
    const char* name;
    std::vector<Authored> weapons;
};

constexpr int kSteps = 4;

// Rounds to the nearest whole number, so Grow(20, 0.15f) gives 23.
int Grow(int base, float fraction) { return static_cast<int>(std::lround(static_cast<float>(base) * (1 + fraction))); }

// Steps of 15 % damage, 12.5 % clip and 10 % range each; the first three for cash, the last,
// the biggest, for gold.
std::vector<game::WeaponUpgrades> Steps(const game::WeaponProfile& p, int price) {
    std::vector<game::WeaponUpgrades> steps;
    for (int k = 1; k <= kSteps; ++k) {
        game::WeaponUpgrades s;
        s.upgradeCount = std::to_string(k);
        const bool gold = k == kSteps;
        s.purchaseType = gold ? PurchaseType::Gold : PurchaseType::Cash;
        // Integer division throughout. A price of 1200 gives 300, 600 and 900 cash, then 10 + 6 =
        // 16 gold. The floor of 150 matters for prices below 600.
        s.upgradePrice = gold ? 10 + price / 200 : std::max(150, price / 4) * k;
        // Steps grow from the base stat and do not compound: step 4 is 60 % above the profile's
        // damage.
        s.weaponDamage = Grow(p.damage, 0.15f * k);
        // Small clips would be lost to rounding: a clip of 2 grows to 2.25 and back to 2. The
        // first operand makes sure a step adds at least one round, here 3.
        s.weaponClipSize = std::max(p.ammo + k, Grow(p.ammo, 0.125f * k));
        s.weaponRange = Grow(p.range, 0.1f * k);
        steps.push_back(s);
    }
    return steps;
}

}  // namespace

std::vector<game::WeaponCategory> ArsenalCatalogue() {
    static const AuthoredCategory authored[] = {
        {"Assault",
         {{"smg", 13, false, PurchaseType::Cash, 0},
          {"rifle", 14, true, PurchaseType::Cash, 1200},
          {"shotgun", 15, true, PurchaseType::Cash, 1800},
          {"m64C", 16, true, PurchaseType::Gold, 40},
          {"slugger", 17, true, PurchaseType::Cash, 4000}}},
        {"Sniper", {{"sniper", 18, true, PurchaseType::Cash, 1500}, {"marksman", 19, true, PurchaseType::Gold, 30}}},
        {"Pistols",
         {{"pistol", 10, false, PurchaseType::Cash, 0},
          {"akimbo", 11, true, PurchaseType::Cash, 1000},
          {"magnum", 12, true, PurchaseType::Cash, 2200}}},
    };
    std::vector<game::WeaponCategory> categories;
    for (const AuthoredCategory& c : authored) {
        game::WeaponCategory& category = categories.emplace_back();
        category.weaponCategory = c.name;
        for (const Authored& a : c.weapons) {
            const game::WeaponProfile* p = game::Profiles::Get().weapon(a.id);
            // A weapon without a profile is left out, while its category stays in the list.
            if (!p) continue;
            game::WeaponAttributes w;
            w.weaponName = a.id;
            w.displayName = p->weaponName;
            w.weaponDamage = p->damage;
            w.weaponClipSize = p->ammo;
            w.weaponRange = p->range;
            w.weaponIndex = a.storeIndex;
            w.isWeaponPurchaseable = a.purchaseable;
            w.purchasingAttributes.purchaseType = a.type;
            w.purchasingAttributes.weaponPrice = a.price;
            // Steps expects a cash price, so gold prices are scaled by 100: 40 gold counts as
            // 4000. Cheap and free weapons count as 800, otherwise the smg's upgrades would be
            // priced from 0.
            w.weaponUpgrades = Steps(*p, a.type == PurchaseType::Gold ? a.price * 100 : std::max(a.price, 800));
            // The last step has the highest stats, as they rise with k. back() needs kSteps to be
            // at least 1.
            const game::WeaponUpgrades& top = w.weaponUpgrades.back();
            // A bar is full at the category's best fully upgraded weapon.
            category.max_WeaponDamage = std::max(category.max_WeaponDamage, top.weaponDamage);
            category.max_WeaponClip = std::max(category.max_WeaponClip, top.weaponClipSize);
            category.max_WeaponRange = std::max(category.max_WeaponRange, top.weaponRange);
            category.weapons.push_back(std::move(w));
        }
    }
    return categories;
}

}  // namespace content::menu
