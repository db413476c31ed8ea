/*
 * Builds the daily bonus screen: a row for day tiles, a time line, buttons to claim and close, and
 * three controls for moving the calendar by hand. The calendar and panel components both go on the
 * screen object, while the widgets go under the body. Widgets are created first because the panel
 * is then handed pointers to them, to the calendar and to the tile prefab. No tile is created and
 * no listener attached along the way; the panel gets the prefab, the row and the buttons instead.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>

#include "content/scenes/DailyRewardCalendar.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/DailyRewardsInterface.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// Shared by the tile and its background so that one covers the other exactly. The Days row is 240
// high, which leaves 4 units to spare over a tile's 236.
constexpr engine::Vector2 kTileSize{150, 236};

// DayTile            RectTransform, DailyRewardUI
//   Background       Image (imgBackground: green today, grey claimed, dark waiting)
//   Day, Description Text
//   Claimed          check icon (obj_ClaimedReward)
//   Collect          Button with its "Label" (btn_CollectReward)
engine::Prefab DayTileTemplate() {
    // The prefab holds a function, not a finished tile, so each run creates a new object with its
    // own children and its own set of pointers. The lambda captures nothing, so it can safely
    // outlive this call.
    return {
        "DayTile", [](World& world) -> GameObject& {
            GameObject& tile = world.CreateObject("DayTile");
            tile.AddComponent<engine::RectTransform>([](engine::RectTransform& t) { t.sizeDelta = kTileSize; });
            engine::Image& background = MakeImage(world, "Background", tile, {kCentre, {}, kTileSize}, palette::Choice,
                                                  sprites::Panel);
            background.raycastTarget = false;
            engine::Text& day = MakeText(world, "Day", tile, {{0.5f, 1}, {0, -12}, {140, 34}}, "", 24);
            engine::Text& description = MakeText(world, "Description", tile, {kCentre, {0, 6}, {136, 90}}, "", 17,
                                                 TextAnchor::MiddleCenter, palette::Text);
            engine::Image& claimed = MakeImage(world, "Claimed", tile, {{1, 1}, {-8, -8}, {30, 30}}, palette::Go,
                                               IconSprite(world, engine::SpriteIcon::Check).c_str());
            claimed.raycastTarget = false;
            engine::Button& collect = MakeButton(world, "Collect", tile, {{0.5f, 0}, {0, 12}, {126, 44}}, "",
                                                 palette::Track, 17);
            tile.AddComponent<game::DailyRewardUI>([&](game::DailyRewardUI& ui) {
                ui.imgBackground = &background;
                ui.txtDay = &day;
                ui.txtRewardDescription = &description;
                ui.obj_ClaimedReward = &claimed.gameObject();
                ui.btn_CollectReward = &collect;
                // The label is found by position, not by name: it must remain the first child of
                // what MakeButton creates, or txtButton will point at the wrong object or at null.
                ui.txtButton = collect.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
                ui.availableColor = palette::Go;
                ui.claimedColor = palette::Track;
                ui.waitingColor = palette::Choice;
            });
            return tile;
        }};
}

}  // namespace

// DailyBonus (screen)      DailyRewards (the calendar)
//   Body
//     Lead, Days (tiles), TimeDue, Claim, Close
//     DevControls          Reset, NextDay, NextHour (only with --dev-controls)
//   DailyRewardsInterface on the screen object
GameObject& BuildDailyBonusScreen(World& world, GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::DailyBonus, "DAILY BONUS");
    GameObject& body = *parts.body;
    // The calendar is added and passed to AuthorDailyRewards before the panel exists, and the
    // panel later receives the address of this same component.
    game::DailyRewards& calendar = parts.screen->AddComponent<game::DailyRewards>();
    AuthorDailyRewards(calendar);

    MakeText(world, "Lead", body, {{0.5f, 1}, {0, -24}, {1100, 34}},
             "Claim a reward every day. Miss two days and the week starts again at day 1.", 21,
             TextAnchor::MiddleCenter, palette::MutedText);
    GameObject& days = MakeElement(world, "Days", body, {{0.5f, 1}, {0, -80}, {1180, 240}});
    // At their authored width seven tiles take 7 * 150 + 6 * 12 = 1122 of the row's 1180 units. An
    // eighth would need 1284 and overrun it.
    days.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 12;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    engine::Text& timeDue = MakeText(world, "TimeDue", body, {{0.5f, 1}, {0, -340}, {900, 40}}, "", 26,
                                     TextAnchor::MiddleCenter, palette::Bonus);
    // Claim spans x -290 to -10 and Close 50 to 290, so the unequal buttons still reach equally
    // far from the centre.
    engine::Button& claim = MakeWideIconButton(world, "Claim", body, {{0.5f, 1}, {-150, -400}, {280, 76}}, "CLAIM",
                                               IconSprite(world, engine::SpriteIcon::Check), palette::Go, 28);
    engine::Button& close = MakeButton(world, "Close", body, {{0.5f, 1}, {170, -400}, {240, 76}}, "Close",
                                       palette::Choice, 26);

    // These controls are created whatever the command line says, so the panel's pointers to them
    // are set on every run. Offsets step by 140, leaving 10 units between buttons 130 wide.
    GameObject& dev = MakeElement(world, "DevControls", body, {{1, 0}, {-30, 20}, {420, 44}});
    engine::Button& reset = MakeButton(world, "Reset", dev, {{0, 0.5f}, {0, 0}, {130, 44}}, "Reset", palette::Track,
                                       17);
    engine::Button& nextDay = MakeButton(world, "NextDay", dev, {{0, 0.5f}, {140, 0}, {130, 44}}, "+1 day",
                                         palette::Track, 17);
    engine::Button& nextHour = MakeButton(world, "NextHour", dev, {{0, 0.5f}, {280, 0}, {130, 44}}, "+1 hour",
                                          palette::Track, 17);

    // Added last, since every pointer assigned here refers to something created above.
    parts.screen->AddComponent<game::DailyRewardsInterface>([&](game::DailyRewardsInterface& panel) {
        panel.dailyRewardTemplate = DayTileTemplate();
        panel.dailyRewardsGroup = &days;
        panel.txtTimeDue = &timeDue;
        panel.btnClaim = &claim;
        panel.btnClose = &close;
        panel.btnReset = &reset;
        panel.btnAdvanceDay = &nextDay;
        panel.btnAdvanceHour = &nextHour;
        panel.dailyRewards = &calendar;
    });
    return body;
}

}  // namespace content::menu
