#pragma once
// The perk shop: eight perks, one level at a time for cash, one shared price list (entry L is
// the price of going from level L to L + 1). A perk needs more cash than its price. A perk whose
// level has reached the end of the list shows as maxed and sells nothing.
//
// Levels and balances are read from the key store when a button acts, never from what the panel
// showed, and a purchase goes through the wallet: it charges and delivers in one call or does
// neither.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UpgradesPanel : public engine::Component {
    ZED_COMPONENT(UpgradesPanel)
public:
    static inline const std::string kMaxedText = "MAX";

    engine::Handle<engine::Button> Upgrade_btn;
    engine::Handle<engine::Text> upgrade_cash;
    /// Perk titles, by perk number.
    std::vector<std::string> titles;
    std::vector<int> prices;
    engine::Handle<engine::Text> title_txt, desc_txt;
    /// The level line of each perk card, by perk number ("Lv.2", or "MAX").
    std::vector<engine::Handle<engine::Text>> cardLevels;
    int selectedUpgradeIndex = 0;
    int upgradeLevel = 0;

    /// The text a perk shows at level k.
    static std::string Description(int perk, int k);
    /// The perk's stored level (0 when absent or negative).
    static int StoredLevel(int perk);
    /// Whether the price list has a price for going up from `level`.
    bool HasPriceAt(int level) const;

    void onItemClick(int i);
    void UpgradeClick();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Show(int perk);
    void ShowCardLevels();
    /// What the perk's next level brings besides the level itself.
    static void ApplyExtraEffect(int perk, int levelBefore);
};

}  // namespace game
