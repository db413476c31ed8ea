/*
 * Builds the achievements page and gives a manager component what it needs to fill it. The page
 * frame comes first, then an empty scrolling list, then the manager on the page body with the
 * table of goals, the list's content object and a factory that makes one row widget per call. No
 * row is made while the page is built; rows appear when the factory is called. The factory holds
 * the world by reference, so the world has to outlive the manager.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>
#include <vector>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/rewards/AchievementsManager.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;
using game::AchievementRewardType;
using game::AchievementType;

namespace {

// The list view is 40 wider than a row, which is the room the two side paddings of 20 take up.
constexpr float kRowWidth = 960, kRowHeight = 86;

// A row is done once its counter is above the target, so the texts say "more than".
const std::vector<game::AchievementSingle>& Entries() {
    using R = AchievementRewardType;
    using A = AchievementType;
    // Each entry holds the text, reward currency, counted event, reward amount and target. The
    // text spells out the target by hand, so change both together: with a target of 25 the row is
    // done at the 26th kill. Two entries may count the same event with different targets, as the
    // 25 and 250 zombie rows do.
    static const std::vector<game::AchievementSingle> entries = {
        {"Kill more than 25 zombies", R::Cash, A::ZombieKilled, 300, 25},
        {"Land more than 10 headshots", R::Cash, A::Headshot, 400, 10},
        {"Blow up more than 3 barrels", R::Cash, A::Barrel, 300, 3},
        {"Set off more than 5 grenades", R::Cash, A::Grenade, 300, 5},
        {"Buy more than 2 perk levels", R::Gold, A::SimpleUpgrades, 5, 2},
        {"Upgrade weapons more than 3 times", R::Cash, A::WeaponUpgrade, 500, 3},
        {"Buy more than 1 weapon", R::Gold, A::WeaponBuy, 5, 1},
        {"Start more than 5 stage levels", R::Cash, A::SimpleLevel, 400, 5},
        {"Start more than 2 bonus levels", R::Gold, A::BonusLevel, 5, 2},
        {"Start more than 2 survival levels", R::Gold, A::SurvivalLevel, 5, 2},
        {"Get past rank 3", R::Gold, A::Rank, 10, 3},
        {"Kill more than 250 zombies", R::Gold, A::ZombieKilled, 15, 250},
        {"Land more than 100 headshots", R::Gold, A::Headshot, 15, 100},
    };
    return entries;
}

/// The scrolling list; its content grows with the rows.
GameObject& List(World& world, GameObject& body) {
    GameObject& view = MakeImage(world, "List", body, {{0.5f, 0.5f}, {0, 0}, {kRowWidth + 40, 530}}, palette::Panel,
                                 sprites::Panel)
                           .gameObject();
    // Clips rows to the view; without it a list taller than 530 would draw over the rest of the
    // page.
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = world.CreateObject("Content", &view);
    // Anchors and pivot all sit at the top left, so the content grows downwards from the top of
    // the view. The height of 0 is a placeholder that the size fitter replaces.
    auto& rect = content.AddComponent<engine::RectTransform>([](engine::RectTransform& t) {
        t.anchorMin = t.anchorMax = t.pivot = {0, 1};
        t.sizeDelta = {kRowWidth + 40, 0};
    });
    content.AddComponent<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
        g.padding = {20, 20, 16, 16};
        g.spacing = 10;
    });
    // Takes the height from the layout group. With all 13 entries as rows that is 13 * 86 + 12 *
    // 10 + 32 = 1270, so 740 lies beyond the 530 view and has to be scrolled to.
    content.AddComponent<engine::ContentSizeFitter>(
        [](engine::ContentSizeFitter& f) { f.verticalFit = engine::FitMode::PreferredSize; });
    view.AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &rect;
        s.horizontal = false;
        s.scrollSensitivity = 60;
    });
    return content;
}

// Lays out one row and binds its widgets to the item component. Texts that depend on the
// achievement stay blank here; `gold` and `cash` are sprite names, both handed over so the item
// can show either currency.
game::AchievementItem& Row(World& world, GameObject& content, const std::string& gold, const std::string& cash) {
    GameObject& row = MakeImage(world, "Row", content, {{0, 1}, {}, {kRowWidth, kRowHeight}}, palette::Choice,
                                sprites::Button)
                          .gameObject();
    // The row's background takes no pointer hits and leaves them to what lies behind it.
    row.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text& text = MakeText(world, "Text", row, {{0, 1}, {24, -12}, {620, 34}}, "", 22, TextAnchor::MiddleLeft);
    engine::Slider& bar = MakeProgressSlider(world, "Progress", row, {{0, 0}, {24, 18}, {460, 16}}, palette::Go);
    // Count is right-aligned and ends at 570, the slash fills 574 to 588 and Total starts at 590,
    // so the three texts read as one "12 / 25" whatever the number of digits.
    engine::Text& count = MakeText(world, "Count", row, {{0, 0}, {490, 12}, {80, 28}}, "0", 19, TextAnchor::MiddleRight,
                                   palette::MutedText);
    engine::Text& total = MakeText(world, "Total", row, {{0, 0}, {590, 12}, {70, 28}}, "", 19, TextAnchor::MiddleLeft,
                                   palette::MutedText);
    MakeText(world, "Slash", row, {{0, 0}, {574, 12}, {14, 28}}, "/", 19, TextAnchor::MiddleCenter, palette::MutedText);
    engine::Button& claim = MakeButton(world, "Claim", row, {{1, 0.5f}, {-20, 0}, {200, 60}}, "", palette::Go, 22);
    // Claiming starts disabled, so a fresh row cannot be clicked before its progress is known.
    claim.interactable = false;
    engine::Image& icon = MakeImage(world, "RewardIcon", claim.gameObject(), {{0, 0.5f}, {20, 0}, {34, 34}},
                                    engine::Color::white(), cash.c_str());
    icon.raycastTarget = false;
    return row.AddComponent<game::AchievementItem>([&](game::AchievementItem& item) {
        item.goldImage = engine::Sprite(gold);
        item.cashImage = engine::Sprite(cash);
        item.achievmt_txt = &text;
        item.sldr = &bar;
        item.countTxt = &count;
        item.totalTxt = &total;
        item.claimReward = &claim;
        // Relies on the button having a child named "Label" with a Text on it; the result of Find
        // is used unchecked.
        item.claimLabel = claim.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
        item.rewardImg = &icon;
    });
}

}  // namespace

engine::GameObject& BuildAchievementsScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Achievements, "ACHIEVEMENTS");
    GameObject& body = *parts.body;
    GameObject& content = List(world, body);
    // The two glyph sprites are made once here and their names are shared by all rows.
    const std::string gold = GlyphSprite(world, "G");
    const std::string cash = GlyphSprite(world, "$");
    body.AddComponent<game::AchievementsManager>([&](game::AchievementsManager& m) {
        m.achievements = Entries();
        m.content = &content;
        // The factory is called after this function has returned, so the sprite names are captured
        // by value.
        m.item_achievement = [&world, gold, cash](GameObject& parent) -> game::AchievementItem& {
            return Row(world, parent, gold, cash);
        };
    });
    return body;
}

}  // namespace content::menu
