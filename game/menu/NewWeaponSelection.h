#pragma once
// The weapon selection screen's panel: three category tabs, each with its list of weapon cards
// and its holder of weapon models, and the panel of the weapon on show: name, description, one
// bar per upgradable stat (its value, and lighter, its value after one more upgrade) with its
// upgrade button and fragment price, and the equip / unlock button.
//
//   unlock   cash and blueprints together through the wallet, or nothing; the unlock is the
//            weapon's ownership key (WeaponOwnership.h), so it outlives the run and the arsenal
//            sees it too.
//   equip    the equip keys (WeaponEquip.h), the record the level's weapon selector reads;
//            every profile's `isEquipped` follows them.
//   upgrade  one step of one stat for its fragment price; the new value is stored under the
//            stat's key, which the weapons read when a level builds them (ProfileStats.h).
//
// Refusals write "Not Enough Cash", "Not enough blueprints" or "Not Enough Fragments" to the log
// and charge nothing; the player sees the prices in red. Balances are read from the key store
// when shown and again after every frame in which it changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/ProfileRef.h"

namespace game {

class NewWeaponSelection : public engine::Component {
    ZED_COMPONENT(NewWeaponSelection)
public:
    /// One stat's bars: its value and, under it, its value after one more upgrade.
    struct Upgrades {
        std::string name;
        engine::Handle<engine::Image> baseBar;
        engine::Handle<engine::Image> nextBar;
    };

    static inline engine::Handle<NewWeaponSelection> instance;

    /// The cash and blueprints on show, which colour the unlock prices.
    int Cash = 0;
    int BP = 0;
    /// The weapon on show.
    WeaponProfileRef previousProfile;
    /// The weapon this panel last equipped.
    WeaponProfileRef currentlyEquipped;
    engine::Handle<engine::Text> nameText, description;
    /// The unlock prices, shown while the weapon on show is locked.
    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::GameObject> lockedPanel, lockedImage;
    int previousCategoryClick = 0;
    /// Tab pictures.
    engine::Sprite selected, unselected;
    std::vector<engine::Handle<engine::Button>> categoryButtons;
    std::vector<engine::Handle<engine::Text>> buttonText;
    /// Per category: its card list, and the holder whose child i is the model of weaponIndex i.
    std::vector<engine::Handle<engine::GameObject>> weapon_Scroll, weaponsHolder;
    /// Per stat, in `weaponStats` order.
    std::vector<Upgrades> upgradeBars;
    std::vector<engine::Handle<engine::Button>> upgradeButtons;
    std::vector<engine::Handle<engine::Text>> upgradeText, fragmentText;
    std::vector<engine::Handle<engine::GameObject>> fullyUpgraded;
    /// Per stat: a mark on its bar's track at the stat's cap.
    std::vector<engine::Handle<engine::RectTransform>> capMarks;
    /// The label over the equip and unlock buttons, which share a place.
    engine::Handle<engine::Text> btnText;
    engine::Handle<engine::Text> cashText, blueprintsText;
    engine::Handle<engine::Button> equipButton, unlockButton;

    /// Shows tab `index` with its cards and models, and its first weapon unless the weapon on
    /// show is one of them.
    void OnClickCategory(int index);
    /// Shows `profile`: its model, name, description, stats and prices.
    void SelectWeapon(const WeaponProfileRef& profile);
    /// Equips the weapon on show in its slot; a locked one is unlocked instead.
    void EquipWeapon();
    void UnlockWeapon();
    /// One more upgrade of stat `index` of the weapon on show.
    void UpgradeWeapon(int index);

    void Awake() override;
    void Start() override;
    /// The equip / unlock state of the weapon on show.
    void Update() override;
    /// A change to the key store (a purchase in the arsenal, a reward) refreshes the panel.
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// What SelectWeapon shows, without its analytics event (a refresh is no new choice).
    void ShowWeapon(const WeaponProfileRef& profile);
    void ShowStat(int index);
    void ShowModel(const WeaponProfile& profile);
    void ColourPrices();
    void ReadBalances();
    uint64_t seenRevision_ = 0;
};

/// The category (tab) of a weapon: 0 assault, 1 sniper, 2 pistols.
int WeaponCategoryOf(const WeaponProfile& profile);

}  // namespace game
