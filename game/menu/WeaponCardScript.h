#pragma once
// One weapon's card in a category's list on the weapon selection screen: its number, name and
// picture, with a padlock while it is locked and a mark while it is equipped. Tapping the card
// shows the weapon in the panel (NewWeaponSelection).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ProfileRef.h"

namespace game {

class WeaponCardScript : public engine::Component {
    ZED_COMPONENT(WeaponCardScript)
public:
    WeaponProfileRef profile;
    engine::Handle<engine::Text> weaponName;
    /// Shows the profile's `weaponImage` when set.
    engine::Handle<engine::Image> weaponImage;
    /// `weaponIndex` + 1.
    engine::Handle<engine::Text> weaponNumber;
    engine::Handle<engine::Button> cardButton;
    engine::Handle<engine::GameObject> lockedMark, equippedMark;

    /// Shows the card's weapon in the panel.
    void OnClickCard();

    void Awake() override;
    /// Loads the weapon's stored stat values and shows its name, picture and number.
    void Start() override;
    /// The padlock and equipped marks follow the profile's flags.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
