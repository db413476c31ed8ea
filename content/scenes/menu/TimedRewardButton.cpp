/*
 * Builds the free cash button of the main menu and attaches the TimedRewards component that runs
 * it. The button, countdown text and "!" marker are created first because the component receives
 * pointers to them. When the component raises its claim event, the listener added here credits the
 * cash to the wallet.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/ShopSprites.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/rewards/TimedRewards.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

// TimedReward        beside the title: "Free 250" every 30 minutes, a countdown while it waits
//   Label, Timer     the prize and the time left
//   Ready            the "!" marker, shown while the prize is on offer
void BuildTimedRewardButton(World& world, GameObject& mainBody) {
    // The label is built from the same constant that the claim listener credits, so the promised
    // and the paid amount cannot drift apart.
    engine::Button& button = MakeWideIconButton(world, "TimedReward", mainBody, {{0, 1}, {526, -20}, {260, 70}},
                                                "Free " + std::to_string(kTimedRewardCash), CashCoinSprite(world),
                                                palette::Go, 22);
    GameObject& go = button.gameObject();
    engine::Text& label = *go.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    // The label moves to the top of the button to leave the lower part free for the countdown.
    label.alignment = TextAnchor::UpperCenter;
    engine::Text& timer = MakeText(world, "Timer", go, {{0.5f, 0}, {36, 6}, {190, 28}}, "", 18,
                                   TextAnchor::MiddleCenter, palette::Text);
    // The offset of 8 pushes the marker past the button's top-right corner. The temporary sprite
    // name lives until the whole statement ends, so its c_str() stays valid during the call.
    GameObject& ready = MakeImage(
                            world, "Ready", go, {{1, 1}, {8, 8}, {30, 30}}, engine::Color::white(),
                            BadgeSprite(world, "ready", engine::SpriteShape::Circle, palette::Accent, "!").c_str())
                            .gameObject();
    ready.GetComponent<engine::Image>()->raycastTarget = false;
    go.AddComponent<engine::CanvasGroup>();
    go.AddComponent<game::TimedRewards>([&](game::TimedRewards& t) {
        t.rwdKey = "TimedRewardTime";
        t.maxTime = kTimedRewardSeconds;
        t.btn_ClaimReward = &button;
        t.txtTimer = &timer;
        t.obj_PrizeAvailable = &ready;
        // The listener captures nothing, so it can outlive this function without holding on to any
        // local.
        t.ClaimRewardEvent.AddListener(
            [] { game::Wallet::Credit(game::GameConfiguration::gameCashKey, kTimedRewardCash); });
    });
}

}  // namespace content::menu
