#pragma once
// The arsenal's authored data: categories of weapons, each weapon's base stats, price and
// upgrade steps. Its persistent state is the weapon store keys (WeaponStoreKeys.h).
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/economy/PurchaseType.h"

namespace game {

/// Authored on prices; the arsenal sells nothing for videos.
struct WatchVideoAttributes {
    bool isItemAvaiableOnRewardedVideo = false;
    int totalVideosCount = 0;
};

struct WeaponPurchaseable {
    PurchaseType purchaseType = PurchaseType::Cash;
    int weaponPrice = 0;
    WatchVideoAttributes watchVideo;
};

/// One upgrade step: the weapon's stats after it (absolute values, not increments).
struct WeaponUpgrades {
    std::string upgradeCount;
    PurchaseType purchaseType = PurchaseType::Cash;
    int upgradePrice = 0;
    int weaponDamage = 0;
    int weaponClipSize = 0;
    int weaponRange = 0;
    WatchVideoAttributes watchVideo;
};

struct WeaponAttributes {
    /// Display name and the weapon's identifier in the store keys.
    std::string weaponName;
    /// The caption shown on the tile (the identifier is lower-case, e.g. "m64C").
    std::string displayName;
    engine::Sprite weaponIcon;
    int weaponDamage = 0;
    int weaponClipSize = 0;
    int weaponRange = 0;
    /// Stored under "selectedWeapon" when the weapon is chosen.
    int weaponIndex = 0;
    bool isWeaponPurchaseable = true;
    bool isWeaponUpgradeable = true;
    WeaponPurchaseable purchasingAttributes;
    std::vector<WeaponUpgrades> weaponUpgrades;
    int weaponLevel = 0;
};

struct WeaponCategory {
    std::string weaponCategory;
    int max_WeaponDamage = 1;
    int max_WeaponClip = 1;
    int max_WeaponRange = 1;
    std::vector<WeaponAttributes> weapons;
};

}  // namespace game
