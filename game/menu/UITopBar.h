#pragma once
// The bar over the money screens: the player's picture, name and level with its XP bar, and
// the cash and gold balances, whose buttons open the store. It shows what the key store holds:
// it reads again after every frame in which the store changed, counting balances to their new
// value, so a payout or an outside write shows without a screen having to ask.
//
// The level shown is the one the profile's thresholds give for the stored "playerXP" (the same
// the level results pay by and zones unlock by); "playerLevel" is the mission count the results
// panel keeps, which this bar never writes.
//
// With the development controls on, key X grants experience (GrantDevelopmentExperience). Its
// cash count starts from 300 and ends on the stored balance, never on a made-up figure.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menu/CountAnimation.h"
#include "game/menu/PlayerProfile.h"

namespace game {

class UITopBar : public engine::Component {
    ZED_COMPONENT(UITopBar)
public:
    static inline engine::Handle<UITopBar> Instance;

    engine::Handle<engine::Button> btn_UserProfile, btn_Cash, btn_Gold;
    engine::Handle<engine::Image> img_LevelBar, img_ProfilePic;
    engine::Handle<engine::Text> txt_UserLevelValue, txt_UserName, txt_Fragments, txt_Blueprints;
    engine::Handle<engine::Text> txt_UserCashInHand, txt_UserGoldInHand, txt_maxXP, txt_currentXP;
    engine::Handle<engine::Slider> scroll_bar;
    /// The profile pictures by index (the profile screen's icons).
    std::vector<engine::Sprite> profilePics;
    /// The thresholds the level is read from (the menu's player profile asset).
    PlayerProfile profile;

    /// Gold as last read from the key store.
    int x = 0;
    /// Seconds a balance takes to count to its new value.
    float offset = 0.3f;
    float levelMaxValue = 0, levelCurrentValue = 0;
    CountAnimation cashCount, goldCount;

    /// Reads name, picture, level, XP and balances again.
    void Init();
    /// Counts `txtCom` from `curVal` to `tarVal`.
    void UpdateValue(int curVal, int tarVal, engine::Handle<engine::Text> txtCom);
    static bool IsApproximately(int a, int b, float tolerance);
    /// Opens the store on category `index`.
    void OnStore(int index);
    void OnProfile();
    /// Back one screen; on the main screen, asks before quitting.
    void OnBack();
    /// Picture `index`, clamped into the list; none when there are no pictures.
    engine::Sprite GetProfilePic(int index) const;
    void InitProfilePic();
    /// Development key X: 3 … 12 experience, and the cash counted again from 300.
    void GrantDevelopmentExperience();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ShowBalance(CountAnimation& count, const engine::Handle<engine::Text>& text, int balance);
    void ShowLevel();

    uint64_t seenRevision_ = 0;
    bool shown_ = false;
};

}  // namespace game
