#pragma once
// The profile screen (UserProfile): the player's name, typed into a field, and a picture
// chosen from a row of icons. Both are stored ("playerName", "profileIcon") and shown by the
// top bar. A typed name is cleaned (PlayerName.h) before it is stored; one that cleans to
// nothing is refused with a message and the stored name stays. A stored icon index outside the
// row shows as the nearest icon.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class ItemProfileIcon;

class UIProfile : public engine::Component {
    ZED_COMPONENT(UIProfile)
public:
    engine::Handle<engine::InputField> input_PlayerName;
    engine::Handle<engine::Image> img_UserProfile;
    engine::Handle<engine::Button> btn_Back;
    engine::Handle<engine::Text> txt_userRank;
    /// In index order.
    std::vector<engine::Handle<ItemProfileIcon>> itemProfile;

    /// Shows the stored name in the field's placeholder and the player's level.
    void Init();
    /// The name field's edit ended.
    void OnNameChanged();
    void OnBack();
    /// Shows `picture` large, stores `index` (clamped into the row) and ticks that icon.
    void ChangeIcon(engine::Sprite picture, int index);
    /// The picture of icon `index`, clamped into the row; none when there are no icons.
    engine::Sprite GetProfileIcon(int index) const;
    /// The stored icon index, clamped into the row.
    int StoredIcon() const;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
