/*
 * Takes one chest at a time from presentation through opening to payout, with currentChestType and
 * isOpened deciding which taps count. Present clears the screen and shows the closed chest,
 * OnOpenBox starts the routine that draws the gift and reveals it in stages, and OnCollectReward
 * pays it and clears the screen again. The gift is fixed at the opening, but the wallet and the
 * stock change only at the collect, so a reset in between drops the gift and keeps the chest.
 * Apart from this cycle, Update refreshes the stock counts whenever the store's revision changes.
 */
#include "game/rewards/UIChestBoxScreen.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/DevelopmentControls.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/UITopBar.h"
#include "game/rewards/ChestStock.h"

namespace game {

namespace {
// Switches only the image component; the object under it stays active.
void SetDrawn(engine::Handle<engine::Image>& image, bool on) {
    if (image) image->setEnabled(on);
}
void SetShown(engine::Handle<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}
}  // namespace

void UIChestBoxScreen::Awake() {
    // Must come before ResetScreen below, which could not hide the chest while its image is unset.
    if (chestBox && !img_ChestBox) img_ChestBox = chestBox->GetComponent<engine::Image>();
    // The click listeners outlive this call, so they keep copies of the handle and the action and
    // test the handle before they use it.
    engine::Handle<UIChestBoxScreen> self(this);
    auto wire = [&](engine::Handle<engine::Button>& button, auto action) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) action(*self.get());
            });
    };
    wire(btn_TapToOpenBox, [](UIChestBoxScreen& s) { s.OnOpenBox(); });
    wire(btn_CollectReward, [](UIChestBoxScreen& s) { s.OnCollectReward(); });
    wire(btn_SilverChest, [](UIChestBoxScreen& s) { s.PresentEarnedChest(ChestType::Silver); });
    wire(btn_GoldenChest, [](UIChestBoxScreen& s) { s.PresentEarnedChest(ChestType::Golden); });
    // Hidden from the first frame on, so the veil never covers the menu before Start.
    ResetScreen();
}

// A chest presented between Awake and Start is cleared by this second reset.
void UIChestBoxScreen::Start() { ResetScreen(); }

void UIChestBoxScreen::Update() {
    if (DevelopmentControls::Enabled()) {
        if (input().GetKeyDown(engine::KeyCode::S)) InitChestScreen(ChestType::Silver);
        if (input().GetKeyDown(engine::KeyCode::G)) InitChestScreen(ChestType::Golden);
    }
    // The angle is computed afresh from the level time, so no error builds up: it swings between
    // -6 and 6, and one full swing takes 2π / 5, about 1.26 seconds.
    if (chestMoving_ && !isOpened && chestBox) {
        // A waiting chest rocks on its base.
        const float angle = 6.0f * std::sin(time().timeSinceLevelLoad * 5.0f);
        chestBox->transform().setLocalEulerAngles(engine::Vector3(0, 0, angle));
    }
    // seenRevision_ starts at the largest uint64_t, so the first Update normally fills in the
    // counts without a change in the store.
    if (store().revision() != seenRevision_) ShowStockCounts();
}

void UIChestBoxScreen::ShowStockCounts() {
    seenRevision_ = store().revision();
    const int silver = ChestStock::Count(ChestType::Silver), golden = ChestStock::Count(ChestType::Golden);
    if (txt_SilverChests) txt_SilverChests->text = "x" + std::to_string(silver);
    if (txt_GoldenChests) txt_GoldenChests->text = "x" + std::to_string(golden);
    // With 2 silver and 0 golden chests the texts read "x2" and "x0", and only the silver button
    // can be pressed.
    if (btn_SilverChest) btn_SilverChest->interactable = silver > 0;
    if (btn_GoldenChest) btn_GoldenChest->interactable = golden > 0;
}

ChestGift UIChestBoxScreen::GetRandomGift(ChestType chest) {
    return DrawChestGift(chest, world().presentationRandom());
}

void UIChestBoxScreen::ResetScreen() {
    chestMoving_ = false;
    // Ends a reveal still in progress and a pending Enable; otherwise they would show a gift or
    // start the rocking on a screen already cleared.
    StopAllCoroutines();
    CancelInvoke("Enable");
    for (auto* image :
         {&img_Background, &img_Ribbon, &img_ChestBox, &img_gift, &img_Tittle, &img_StarBurst, &img_BgCount})
        SetDrawn(*image, false);
    if (txt_RewardCount) txt_RewardCount->setEnabled(false);
    if (txt_Tittle) txt_Tittle->setEnabled(false);
    SetShown(btn_TapToOpenBox, false);
    SetShown(btn_CollectReward, false);
    if (chestBox) chestBox->transform().setLocalEulerAngles(engine::Vector3());
    currentChestType = ChestType::None;
    isOpened = false;
    fromStock_ = false;
    giftReward = {};
}

void UIChestBoxScreen::SetScreenAccordingSilverChest() {
    if (img_Tittle) img_Tittle->sprite = spr_SilverChestTittle;
    if (img_ChestBox) img_ChestBox->sprite = spr_SilverChest;
    if (txt_Tittle) txt_Tittle->text = "SILVER CHEST";
}

void UIChestBoxScreen::SetScreenAccordingGoldenChest() {
    if (img_Tittle) img_Tittle->sprite = spr_GoldenChestTittle;
    if (img_ChestBox) img_ChestBox->sprite = spr_GoldenChest;
    if (txt_Tittle) txt_Tittle->text = "GOLDEN CHEST";
}

void UIChestBoxScreen::Present(ChestType chest, bool fromStock) {
    // Has to come first, since it clears the chest type and the stock flag set below. It also
    // discards a chest already on show, with its gift unpaid.
    ResetScreen();
    currentChestType = chest;
    fromStock_ = fromStock;
    if (chest == ChestType::Silver) SetScreenAccordingSilverChest();
    else if (chest == ChestType::Golden) SetScreenAccordingGoldenChest();
    for (auto* image : {&img_Background, &img_Ribbon, &img_Tittle, &img_ChestBox}) SetDrawn(*image, true);
    if (txt_Tittle) txt_Tittle->setEnabled(true);
    // The tap button appears at once, so the chest may be opened before this fires. Opened after
    // 0.4 seconds, it still gets chestMoving_ at 1 second, but isOpened keeps Update from rocking
    // it.
    Invoke("Enable", kEnableDelay);
    SetShown(btn_TapToOpenBox, true);
}

void UIChestBoxScreen::InitChestScreen(ChestType chest) { Present(chest, false); }

void UIChestBoxScreen::PresentEarnedChest(ChestType chest) {
    GameConfiguration::PlayButtonSound();
    // Only checks the stock. The chest is taken in OnCollectReward, so leaving the screen unopened
    // costs nothing.
    if (ChestStock::Count(chest) <= 0) {
        log().info("No chest of that kind to open");
        return;
    }
    Present(chest, true);
}

void UIChestBoxScreen::Enable() { chestMoving_ = true; }

void UIChestBoxScreen::OnOpenBox() {
    if (isOpened || currentChestType == ChestType::None) return;
    SetShown(btn_TapToOpenBox, false);
    StartCoroutine(OpenRoutine());
}

engine::Routine UIChestBoxScreen::OpenRoutine() {
    isOpened = true;
    // Drawn before the first wait, so a collect during the reveal already has its gift. The burst
    // follows at 0.2 seconds, the gift at 0.5, the amount and the collect button at 0.6.
    giftReward = GetRandomGift(currentChestType);
    // isOpened is already true, so Update no longer turns the chest and it stays upright.
    if (chestBox) chestBox->transform().setLocalEulerAngles(engine::Vector3());
    co_await engine::Wait::Seconds(0.2f);
    SetDrawn(img_StarBurst, true);
    co_await engine::Wait::Seconds(0.3f);
    const bool cash = giftReward.key == GameConfiguration::gameCashKey;
    if (img_gift) img_gift->sprite = cash ? spr_Cash : spr_Gold;
    if (img_BgCount) img_BgCount->sprite = cash ? spr_CashBg : spr_GoldBg;
    SetDrawn(img_gift, true);
    SetDrawn(img_BgCount, true);
    co_await engine::Wait::Seconds(0.1f);
    if (txt_RewardCount) {
        txt_RewardCount->setEnabled(true);
        if (UITopBar* bar = UITopBar::Instance.get()) bar->UpdateValue(0, giftReward.amount, txt_RewardCount);
        else txt_RewardCount->text = std::to_string(giftReward.amount);
    }
    SetShown(btn_CollectReward, true);
}

void UIChestBoxScreen::OnCollectReward() {
    // ResetScreen clears isOpened at the end, so a second collect pays nothing.
    if (!isOpened) return;
    GameConfiguration::PlayButtonSound();
    const ChestGift gift = giftReward;
    // Refers to the local copy of the gift, so it must run before this method returns.
    auto pay = [&gift] { Wallet::Credit(gift.key, gift.amount); };
    if (fromStock_) {
        if (!Wallet::Purchase({{ChestStock::KeyOf(currentChestType), 1}}, pay))
            log().warning("The chest is no longer in stock; nothing paid");
    } else {
        pay();
    }
    if (UITopBar* bar = UITopBar::Instance.get()) bar->Init();
    ResetScreen();
}

void UIChestBoxScreen::Fields(engine::FieldVisitor& v) {
    v.field("currentChestType", currentChestType);
    v.field("isOpened", isOpened);
    v.field("giftKey", giftReward.key);
    v.field("giftAmount", giftReward.amount);
    // These operations can run while the matching button is hidden, which is why the handlers
    // check the state themselves.
    v.op("InitChestScreen", this, &UIChestBoxScreen::InitChestScreen);
    v.op("PresentEarnedChest", this, &UIChestBoxScreen::PresentEarnedChest);
    v.op("OnOpenBox", this, &UIChestBoxScreen::OnOpenBox);
    v.op("OnCollectReward", this, &UIChestBoxScreen::OnCollectReward);
    v.op("ResetScreen", this, &UIChestBoxScreen::ResetScreen);
    v.op("Enable", this, &UIChestBoxScreen::Enable);
}

}  // namespace game
