#pragma once
// The item store's authored catalogue: categories in display order, each with the items it
// sells. Every item adds its quantity to one key-store counter when bought.
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/economy/PurchaseType.h"

namespace game {

struct SubCategoryAttributes {
    std::string itemName;
    PurchaseType purchaseType = PurchaseType::Cash;
    /// Amount added to `itemKey` on purchase.
    int itemQuantity = 0;
    engine::Sprite itemSprite;
    int itemPrice = 0;
    std::string itemKey;
};

struct StoreCategory {
    /// The category's name; also how its list is found.
    std::string category;
    engine::Sprite sprSelected;
    engine::Sprite sprUnSelected;
    /// Shown on every tile of the category.
    engine::Sprite sprCategoryIcon;
    bool haveSubCategories = false;
    std::vector<SubCategoryAttributes> subCategories;
};

/// The category whose selection opens the arsenal instead of a list.
inline constexpr const char* kGunsCategory = "Guns";

}  // namespace game
