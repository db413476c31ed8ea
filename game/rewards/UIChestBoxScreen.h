#pragma once
// The chest screen: presents a silver or golden chest, opens it on a tap with a short staged
// reveal and a counting number, and pays the gift when the player collects it.
//
// Chests come from the player's stock (ChestStock: earned in play); the stock's chest and its
// gift change hands in one Wallet purchase at the collect, so a chest is never lost and never
// pays twice. Keys S and G present a free chest only with the development controls on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/ChestGift.h"
#include "game/rewards/ChestType.h"

namespace game {

class UIChestBoxScreen : public engine::Component {
    ZED_COMPONENT(UIChestBoxScreen)
public:
    static constexpr float kEnableDelay = 1.0f;

    /// The chest's own object; its image is `img_ChestBox`.
    engine::Handle<engine::GameObject> chestBox;
    engine::Handle<engine::Image> img_ChestBox, img_Background, img_gift, img_Ribbon, img_Tittle, img_StarBurst,
        img_BgCount;
    engine::Handle<engine::Text> txt_RewardCount, txt_Tittle;
    engine::Handle<engine::Button> btn_TapToOpenBox, btn_CollectReward;
    /// The menu's controls that present an earned chest, and the counts beside them.
    engine::Handle<engine::Button> btn_SilverChest, btn_GoldenChest;
    engine::Handle<engine::Text> txt_SilverChests, txt_GoldenChests;

    engine::Sprite spr_SilverChest, spr_GoldenChest, spr_SilverChestTittle, spr_GoldenChestTittle;
    engine::Sprite spr_Cash, spr_Gold, spr_CashBg, spr_GoldBg;

    ChestGift giftReward;
    bool isOpened = false;
    ChestType currentChestType = ChestType::None;

    /// Presents `chest` for free (the development keys and tests).
    void InitChestScreen(ChestType chest);
    /// Presents one of the player's earned chests; none in stock: nothing happens.
    void PresentEarnedChest(ChestType chest);
    void OnOpenBox();
    void OnCollectReward();
    ChestGift GetRandomGift(ChestType chest);
    void ResetScreen();
    /// The chest starts moving (a second after it is presented).
    void Enable();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine OpenRoutine();
    void SetScreenAccordingSilverChest();
    void SetScreenAccordingGoldenChest();
    void ShowStockCounts();
    void Present(ChestType chest, bool fromStock);

    bool fromStock_ = false;
    bool chestMoving_ = false;
    uint64_t seenRevision_ = ~uint64_t{0};
};

}  // namespace game
