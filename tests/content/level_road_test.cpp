// The road into a level on the real menu scene: the zone map, its entry prices, weapon
// selection's Play and the bonus and survival buttons, each start reaching the stand-in
// gameplay scene through the loading overlay. Taps go through the UI system's dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/LegacyAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/MapSettings.h"
#include "game/menu/NewLevelController.h"
#include "game/menu/UIMain.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIPopup.h"
#include "game/menu/ZoneEntryPass.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::UIScreenType;

// Both prefixes end in a slash so that a child's name can be appended. At least one operand has to
// be wrapped in std::string, because two char pointers cannot be added.
constexpr const char* kMap = "/MainCanvas/LevelSelection/Body/Map/";
constexpr const char* kSide = "/MainCanvas/LevelSelection/Body/SidePanel/";
// Zone 1 ("Yard") as the shipped zone table authors it.
constexpr int kYardLevelXP = 130;  // player level 3
// The zone has two alternative prices: cash together with travel points, or gold alone.
constexpr int kYardCash = 400, kYardTravelPoints = 4, kYardGold = 10;

// Fixture for the whole road. Tests prepare the store, walk the menu by taps, then compare store
// keys, visible texts and the active screen. World, dispatcher and network counters come from the
// base class.
class LevelRoad : public test::StartupAndMenuWorld {
protected:
    void SetUp() override { StartGame(); }

    // The fatal assertion leaves only this helper, not the calling test, so one undelivered tap
    // can bring further failures after it. The first reported path is the one to look at.
    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    // Half a second of game time, enough for the panel clips to run out. Checks on a clip or a
    // loading overlay under way must come before it.
    void Settle() { world.StepSeconds(0.5f); }
    void TapAndSettle(const std::string& path) {
        Tap(path);
        Settle();
    }
    // Goes straight to the store the game uses, so an expectation sees what was saved rather than
    // what a label shows. Where absence itself matters, tests ask GameConfiguration::HasKey
    // instead.
    int Key(const std::string& key) { return world.store().getInt(key); }
    void SetKey(const std::string& key, int value) { world.store().setInt(key, value); }
    /// Comes back to the menu, as after a level, so the map reads the store afresh.
    void ReopenMenu() {
        // Scene 1 is the menu and scene 2 the gameplay scene. Since this loads the scene again,
        // pointers to its objects should be fetched after the call, as LevelRoadClips::SetUp does.
        world.LoadScene(1);
        Settle();
    }
    game::UIManager& manager() { return *game::UIManager::Instance(); }
    // Passing true includes inactive objects, so the controller is found while the map screen is
    // closed. The result is dereferenced unchecked, so this is for use in the menu scene only.
    game::NewLevelController& map() { return *world.FindObjectOfType<game::NewLevelController>(true); }
    UIScreenType screen() { return manager().GetActiveScreenType(); }
    // A missing object fails the test but does not stop it, and reads as an empty text. The path
    // must name the object that carries the Text itself, not its parent.
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = world.FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Text>()->text : "";
    }
    // A wrong path is reported as a failure as well as returning false; otherwise
    // EXPECT_FALSE(Shown(...)) would pass on a misspelt name.
    bool Shown(const std::string& path) {
        engine::GameObject* go = world.FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
    // Empty when no popup is up, so comparing with a refusal's text also proves that the popup is
    // showing.
    std::string PopupText() { return manager().isPopupShown() ? manager().popup->description->text : ""; }
    bool Loading() { return world.loadingScene(); }

    // Expects the main screen to be active, since it taps a button there. Call it after StartGame
    // or ReopenMenu, not from another screen.
    void OpenMap() {
        TapAndSettle("/MainCanvas/Main/Body/Panel/PlayStage");
        ASSERT_EQ(screen(), UIScreenType::LevelSelection);
    }
    /// From the main screen to `zone`'s side panel.
    void OpenZone(int zone) {
        OpenMap();
        TapAndSettle(kMap + std::string("Zone") + std::to_string(zone));
    }
    /// A player who has reached zone 1's level, with `cash`, `travel` points and `gold`.
    void PlayerForYard(int cash, int travel, int gold) {
        // The keys go in before the menu is reopened, because the map takes its state from the
        // store when it opens.
        SetKey("playerXP", kYardLevelXP);
        SetKey("dollars", cash);
        SetKey("travel_Points", travel);
        SetKey("goldBar", gold);
        ReopenMenu();
    }
    // Taps without settling, so that the caller can still catch the loading overlay before the
    // next scene takes over.
    void PlayFromWeaponSelection() { Tap("/MainCanvas/WeaponSelection/Body/Play"); }
};

// ---- the map ------------------------------------------------------------------------------

TEST_F(LevelRoad, ZoneZeroIsOpenAndZoneOneShowsTheLevelItNeeds) {
    // Nothing is written to the store first, so this is the map of a new player: zone 0 open, zone
    // 1 short of its level.
    OpenMap();
    EXPECT_FALSE(Shown(kMap + std::string("Zone0/Picture/LockCover")));
    EXPECT_EQ(TextAt(kMap + std::string("Zone0/Progress")), "0 / 5");
    EXPECT_TRUE(Shown(kMap + std::string("Zone1/Picture/LockCover")));
    EXPECT_EQ(TextAt(kMap + std::string("Zone1/Progress")), "Needs level 3");

    // Tapping a locked zone still opens the side panel, with the requirement laid over it. Only
    // the stored selection must stay untouched.
    TapAndSettle(kMap + std::string("Zone1"));
    EXPECT_TRUE(Shown(kSide + std::string("Locked")));
    EXPECT_EQ(TextAt(kSide + std::string("Locked/Requirement")), "Player level 3 required to unlock this zone.");
    EXPECT_FALSE(game::GameConfiguration::HasKey("current_zone")) << "a locked zone is not selected";

    TapAndSettle(kMap + std::string("Zone0"));
    EXPECT_FALSE(Shown(kSide + std::string("Locked")));
    EXPECT_EQ(TextAt(kSide + std::string("Title")), "Street");
    EXPECT_EQ(TextAt(kSide + std::string("Entry")), "Free entry");
    EXPECT_EQ(TextAt(kSide + std::string("NextLevel")), "Level 1 of 5");
}

TEST_F(LevelRoad, ALockedZoneIsNeverChargedNorSelected) {
    // Gold, cash and travel points are all plentiful and the player's level is left alone, so the
    // level is the only thing that can cause the refusal.
    SetKey("goldBar", 500);
    SetKey("dollars", 50000);
    SetKey("travel_Points", 500);
    ReopenMenu();
    OpenZone(2);
    // Its controls sit under the locked panel; called directly they refuse all the same.
    map().OpenLevelPanel();
    // True and false choose between the two ways of paying; both are tried so that neither gets
    // past the lock.
    map().PurchaseTime(true);
    map().PurchaseTime(false);
    map().SelectLevel();
    Settle();
    EXPECT_EQ(Key("goldBar"), 500);
    EXPECT_EQ(Key("dollars"), 50000);
    EXPECT_EQ(Key("travel_Points"), 500);
    EXPECT_FALSE(game::ZoneEntryPass::Held(2));
    EXPECT_FALSE(game::GameConfiguration::HasKey("current_zone"));
    EXPECT_EQ(screen(), UIScreenType::LevelSelection);
}

TEST_F(LevelRoad, AWonLevelShowsItsProgressOnTheMap) {
    // A level's key is the zone number, "current_level" and the level's index from zero. The
    // separate "zone0" key holds a count, so two won levels mean indices 0 and 1 and a count of 2.
    SetKey("0current_level0", 1);
    SetKey("0current_level1", 1);
    SetKey("zone0", 2);
    ReopenMenu();
    OpenZone(0);
    EXPECT_EQ(TextAt(kMap + std::string("Zone0/Progress")), "2 / 5");
    EXPECT_EQ(TextAt(kSide + std::string("CompletionText")), "40% Zone Completion");
    // Two of five levels give 0.4 on the bar and 40% in the text, and the next level is 2 + 1 = 3.
    EXPECT_FLOAT_EQ(map().sidePanelCompletionFill->fillAmount(), 0.4f);
    EXPECT_EQ(TextAt(kSide + std::string("NextLevel")), "Level 3 of 5");

    // Indices 0 and 1 are still in the store from the first half, so only 2 to 4 are added. With a
    // count of 5, the next level would be 6 of 5; the panel must stop at 5.
    for (int level = 2; level < 5; ++level) SetKey("0current_level" + std::to_string(level), 1);
    SetKey("zone0", 5);
    ReopenMenu();
    OpenZone(0);
    EXPECT_EQ(TextAt(kMap + std::string("Zone0/Progress")), "Zone Completed");
    EXPECT_EQ(TextAt(kSide + std::string("CompletionText")), "Zone Completed");
    EXPECT_EQ(TextAt(kSide + std::string("NextLevel")), "Level 5 of 5") << "a finished zone replays its last level";
}

TEST_F(LevelRoad, TheMapLeansTowardTheStoredZoneAndReadsAStoredZoneOutOfRangeAsTheNearest) {
    // Looks the map up on every call, because the scene is loaded again between readings. The
    // substr drops the trailing slash of kMap to name the map itself.
    const auto mapX = [&] {
        return world.FindByPath(std::string(kMap).substr(0, std::string(kMap).size() - 1))
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    };
    const auto* settings = world.FindObjectOfType<game::MapSettings>(true);
    ASSERT_NE(settings, nullptr);
    // The positions are copied as numbers before the first reopening, so nothing later depends on
    // the settings object found here.
    const float leanFirst = settings->startPosition.front().x, leanLast = settings->startPosition.back().x;
    // With equal positions the expected shift would be zero, and a map that never moved would
    // pass.
    ASSERT_NE(leanFirst, leanLast);
    Settle();  // past the menu's first frame
    const float atFirst = mapX();
    // 4 is the last zone and 9 lies past the end; both must give the same lean. The shift from
    // zone 0's reading is compared, so the map's own base position in the scene cancels out.
    for (int stored : {4, 9}) {
        SetKey("current_zone", stored);
        ReopenMenu();
        EXPECT_FLOAT_EQ(mapX() - atFirst, leanLast - leanFirst) << "stored zone " << stored;
    }
    SetKey("current_zone", -3);
    ReopenMenu();
    EXPECT_FLOAT_EQ(mapX(), atFirst);
}

TEST_F(LevelRoad, AZoneChosenOnTheMapIsWhereTheMapGlidesWhenThePlayerComesBack) {
    PlayerForYard(0, 0, kYardGold);
    const auto* settings = world.FindObjectOfType<game::MapSettings>(true);
    ASSERT_NE(settings, nullptr);
    OpenZone(1);
    // A plain reference is enough here, because the menu scene is not reloaded between this line
    // and the end of the test.
    auto& map = *world.FindByPath(std::string(kMap).substr(0, std::string(kMap).size() - 1))
                     ->GetComponent<engine::RectTransform>();
    const float from = map.anchoredPosition.x;
    // The goal is worked out from where the map stands for zone 0, moved by the distance between
    // the two zones' authored positions.
    const float to = from + settings->startPosition[1].x - settings->startPosition[0].x;
    ASSERT_NE(from, to);
    TapAndSettle(kSide + std::string("Play"));
    TapAndSettle(kSide + std::string("Price/PayGold"));
    // Paying is what stores the zone; without that there would be no new place to glide to.
    ASSERT_EQ(Key("current_zone"), 1);
    TapAndSettle("/MainCanvas/WeaponSelection/Header/Back");
    ASSERT_EQ(screen(), UIScreenType::LevelSelection);
    // Under way, each frame a step of frame time x 0.5 of what is left.
    const float under = map.anchoredPosition.x;
    // The two bounds tell a glide from a standstill and from a jump: some of the way is gone, yet
    // more than a tenth is left. Half a second at this rate leaves about exp(-0.25), or 0.78, of
    // the distance.
    EXPECT_LT(std::abs(under - to), std::abs(from - to));
    EXPECT_GT(std::abs(under - to), 0.1f * std::abs(from - to));
    // Twelve seconds at a rate of 0.5 leave about exp(-6), a quarter of one percent, well inside
    // the 2% tolerance. The glide only approaches its goal, so an exact comparison would not do.
    world.StepSeconds(12);
    EXPECT_NEAR(map.anchoredPosition.x, to, 0.02f * std::abs(from - to));
}

// ---- the side panel's and the zone button's clips --------------------------------------------

class LevelRoadClips : public LevelRoad {
protected:
    // The player's level opens zone 1 and leaves zone 2 locked. The panel is looked up after the
    // reopening, and its rest position is read before any zone is tapped, while no clip has moved
    // it.
    void SetUp() override {
        LevelRoad::SetUp();
        SetKey("playerXP", kYardLevelXP);
        ReopenMenu();
        OpenMap();
        panelRect = world.FindByPath(kSidePanel, true)->GetComponent<engine::RectTransform>();
        panelRest = panelRect->anchoredPosition;
    }
    engine::RectTransform& Button(int zone) {
        return *world.FindByPath(kMap + std::string("Zone") + std::to_string(zone), true)
                    ->GetComponent<engine::RectTransform>();
    }
    engine::LegacyAnimation& PanelClips() { return *map().sidePanel; }
    // The controller's list is indexed by zone number, the same number that ends the button's
    // name.
    engine::LegacyAnimation& ButtonClips(int zone) { return *map().levelList[zone].zone_Button->anim; }
    float PanelAlpha() { return panelRect->GetComponent<engine::CanvasGroup>()->alpha; }
    // One single frame, for looking at a clip just after it starts or stops, where Settle would
    // run past it.
    void Frame() { world.Step(kFrame); }

    static constexpr const char* kSidePanel = "/MainCanvas/LevelSelection/Body/SidePanel";
    engine::RectTransform* panelRect = nullptr;
    engine::Vector2 panelRest;
};

TEST_F(LevelRoadClips, ATappedZoneSlidesThePanelInFromTheRightAndBobsUntilAnotherZoneIsTapped) {
    const engine::Vector2 zone0Rest = Button(0).anchoredPosition;
    // A bare tap and one frame, so the clip is caught near its start: far to the right and less
    // than half opaque.
    Tap(kMap + std::string("Zone0"));
    Frame();
    EXPECT_TRUE(PanelClips().IsPlaying("PanelIn"));
    EXPECT_GT(panelRect->anchoredPosition.x, panelRest.x + 100) << "still off to the right";
    EXPECT_LT(PanelAlpha(), 0.5f);

    world.StepSeconds(0.5f);
    EXPECT_FALSE(PanelClips().IsPlaying("PanelIn"));
    // The clip has to end exactly on the rest pose, since any remainder would leave the panel
    // shifted, faded or scaled for as long as it is open.
    EXPECT_EQ(panelRect->anchoredPosition, panelRest);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1);
    EXPECT_EQ(panelRect->transform().localScale(), engine::Vector3::one());
    EXPECT_TRUE(ButtonClips(0).IsPlaying("upDown"));
    float highest = zone0Rest.y;
    // Samples the height over 90 frames and keeps the peak, because the height at one chosen frame
    // could fall anywhere in the bob. The comma steps a frame after each reading.
    for (int frame = 0; frame < 90; ++frame, Frame()) highest = std::max(highest, Button(0).anchoredPosition.y);
    EXPECT_GT(highest, zone0Rest.y + 4) << "the selected zone does not bob";
    EXPECT_EQ(Button(0).anchoredPosition.x, zone0Rest.x);

    // A locked zone is selected all the same; the one before comes to rest at its own size.
    Tap(kMap + std::string("Zone2"));
    Frame();
    EXPECT_TRUE(PanelClips().IsPlaying("PanelIn")) << "the panel comes in again for the new zone";
    EXPECT_FALSE(ButtonClips(0).IsPlaying("upDown"));
    EXPECT_TRUE(ButtonClips(2).IsPlaying("upDown"));
    // The old button's clip has already stopped by now; its resting position and both buttons'
    // scales are checked one frame later.
    Frame();
    EXPECT_EQ(Button(0).anchoredPosition, zone0Rest);
    EXPECT_EQ(Button(0).transform().localScale(), map().unselectedButtonScale);
    EXPECT_EQ(Button(2).transform().localScale(), map().selectedButtonScale);
}

TEST_F(LevelRoadClips, ClosingThePanelSlidesItOutTakingNoTapsThenHidesItAndRestsTheZone) {
    const engine::Vector2 zone0Rest = Button(0).anchoredPosition;
    TapAndSettle(kMap + std::string("Zone0"));
    Tap(kSide + std::string("Close"));
    Frame();
    EXPECT_TRUE(PanelClips().IsPlaying("PanelOut"));
    EXPECT_TRUE(Shown(kSidePanel)) << "still sliding away";
    // Goes to the dispatcher directly, because Tap would fail the test on the undelivered tap that
    // is wanted here.
    EXPECT_FALSE(ui.TapObject(kSide + std::string("Play")).delivered()) << "a sliding panel takes no taps";
    EXPECT_EQ(screen(), UIScreenType::LevelSelection);
    EXPECT_FALSE(ButtonClips(0).IsPlaying("upDown"));

    world.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(kSidePanel)) << "PanelOut hides the panel at its end";
    EXPECT_FALSE(PanelClips().IsPlaying("PanelOut"));
    EXPECT_EQ(Button(0).anchoredPosition, zone0Rest);
    EXPECT_EQ(Button(0).transform().localScale(), map().unselectedButtonScale);

    // Opened again it comes in from the right to its place, whole and clickable.
    TapAndSettle(kMap + std::string("Zone0"));
    // The previous clip ended with the panel away and hidden, so this shows that PanelIn restores
    // everything PanelOut changed.
    EXPECT_EQ(panelRect->anchoredPosition, panelRest);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1);
    // Zone 0 is free, so Play leads directly to weapon selection with no price in between.
    TapAndSettle(kSide + std::string("Play"));
    EXPECT_EQ(screen(), UIScreenType::WeaponSelection);
}

// ---- paying for a zone --------------------------------------------------------------------

struct ShortCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    int cash, travel, gold;
    // The button's object name below Price, appended to the path as it stands.
    const char* payButton;
    const char* warning;
};

class ShortOfMoney : public LevelRoad, public ::testing::WithParamInterface<ShortCase> {};

// After the refusal all three balances are compared with their starting values, so a partial
// charge, such as cash taken before travel points are found short, would show.
TEST_P(ShortOfMoney, ShowsWhatIsMissingAndSpendsNothing) {
    const ShortCase& c = GetParam();
    PlayerForYard(c.cash, c.travel, c.gold);
    OpenZone(1);
    TapAndSettle(kSide + std::string("Play"));
    ASSERT_TRUE(Shown(kSide + std::string("Price")));
    TapAndSettle(kSide + std::string("Price/") + c.payButton);
    EXPECT_EQ(TextAt(kSide + std::string("Price/Warning")), c.warning);
    EXPECT_EQ(Key("dollars"), c.cash);
    EXPECT_EQ(Key("travel_Points"), c.travel);
    EXPECT_EQ(Key("goldBar"), c.gold);
    EXPECT_FALSE(game::ZoneEntryPass::Held(1));
    EXPECT_EQ(screen(), UIScreenType::LevelSelection);
}

// Each case is short by exactly one unit of one currency: 3 travel points of 4, 399 cash of 400, 9
// gold of 10. The other half of the cash price is well covered, so the warning must name the right
// one.
INSTANTIATE_TEST_SUITE_P(Yard, ShortOfMoney,
                         ::testing::Values(ShortCase{"TravelPoints", 5000, kYardTravelPoints - 1, 0, "PayCash",
                                                     "Not Enough Travel Points"},
                                           ShortCase{"Cash", kYardCash - 1, 100, 0, "PayCash", "Not Enough Cash"},
                                           ShortCase{"Gold", 5000, 100, kYardGold - 1, "PayGold", "Not Enough Gold"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRoad, TheCashPriceTakesExactlyTheCashAndTravelPointsAndLeadsToWeaponSelection) {
    // The odd amounts make the remainders telling: 407 - 400 leaves 7 cash, 6 - 4 leaves 2 travel
    // points, and the 3 gold must not be touched.
    PlayerForYard(kYardCash + 7, kYardTravelPoints + 2, 3);
    OpenZone(1);
    TapAndSettle(kSide + std::string("Play"));
    TapAndSettle(kSide + std::string("Price/PayCash"));
    EXPECT_EQ(Key("dollars"), 7);
    EXPECT_EQ(Key("travel_Points"), 2);
    EXPECT_EQ(Key("goldBar"), 3);
    EXPECT_TRUE(game::ZoneEntryPass::Held(1));
    EXPECT_EQ(Key("current_zone"), 1);
    EXPECT_EQ(screen(), UIScreenType::WeaponSelection);
}

TEST_F(LevelRoad, PayingGoldTakesThePriceOnceAndTheLevelStartsFromWeaponSelection) {
    // With no cash or travel points only gold can pay: 15 - 10 leaves 5.
    PlayerForYard(0, 0, kYardGold + 5);
    OpenZone(1);
    TapAndSettle(kSide + std::string("Play"));
    TapAndSettle(kSide + std::string("Price/PayGold"));
    EXPECT_EQ(Key("goldBar"), 5);
    ASSERT_EQ(screen(), UIScreenType::WeaponSelection);

    PlayFromWeaponSelection();
    // Read straight after the tap, before any frame is stepped, so the start has to begin loading
    // within the tap itself.
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Key("LevelType"), 0);
    EXPECT_EQ(Key("current_zone"), 1);
    EXPECT_EQ(Key("simpleCont"), 1);
    EXPECT_FALSE(game::ZoneEntryPass::Held(1)) << "the start uses up the entry it paid for";
    EXPECT_NE(StepUntilScene(2), -1);
    // Compared again once the level is up, to show that neither the start nor the load charges a
    // second time.
    EXPECT_EQ(Key("goldBar"), 5);
}

TEST_F(LevelRoad, BackingOutOfWeaponSelectionKeepsThePaymentForTheNextVisit) {
    // Exactly one entry's worth of gold, so a second charge could not be met and the later visit
    // can only succeed on the payment already held.
    PlayerForYard(0, 0, kYardGold);
    OpenZone(1);
    TapAndSettle(kSide + std::string("Play"));
    TapAndSettle(kSide + std::string("Price/PayGold"));
    ASSERT_EQ(screen(), UIScreenType::WeaponSelection);
    TapAndSettle("/MainCanvas/WeaponSelection/Header/Back");
    EXPECT_EQ(screen(), UIScreenType::LevelSelection);
    ReopenMenu();  // even across a new opening of the menu

    OpenZone(1);
    EXPECT_EQ(TextAt(kSide + std::string("Entry")), "Entry paid");
    TapAndSettle(kSide + std::string("Play"));
    EXPECT_EQ(screen(), UIScreenType::WeaponSelection) << "no second price";
    EXPECT_EQ(Key("goldBar"), 0);
    PlayFromWeaponSelection();
    EXPECT_NE(StepUntilScene(2), -1);
}

TEST_F(LevelRoad, WeaponSelectionOpenedFromMainCannotStartAnUnpaidZone) {
    PlayerForYard(0, 0, 0);
    // Writes the selection directly and so skips the map, where the price is asked. The player's
    // level is high enough, which leaves the missing payment as the only ground for refusal.
    SetKey("current_zone", 1);
    TapAndSettle("/MainCanvas/Main/Body/Navigation/NavWeapons");
    ASSERT_EQ(screen(), UIScreenType::WeaponSelection);
    PlayFromWeaponSelection();
    Settle();
    EXPECT_EQ(PopupText(), "Pay this zone's entry on the map before you play.");
    EXPECT_FALSE(Loading());
    // A refused start must leave the level keys alone, not write them first and then stop.
    EXPECT_EQ(Key("simpleCont"), 0);
    EXPECT_FALSE(game::GameConfiguration::HasKey("LevelType"));

    // The header's way to the map, where the entry is paid, and back.
    manager().DismissPopup();
    Settle();
    TapAndSettle("/MainCanvas/WeaponSelection/Header/ZoneMap");
    EXPECT_EQ(screen(), UIScreenType::LevelSelection);
    // Back returns to the screen the map was opened from, here weapon selection and not the main
    // screen.
    TapAndSettle("/MainCanvas/LevelSelection/Header/Back");
    EXPECT_EQ(screen(), UIScreenType::WeaponSelection);
}

TEST_F(LevelRoad, AStoredZoneOutOfRangeIsReadAsTheNearestZoneAndStillChecked) {
    // Zone 9 is past the end and is read as the last zone, which needs level 15. Reading it as
    // zone 0 would have let the player in.
    SetKey("current_zone", 9);
    TapAndSettle("/MainCanvas/Main/Body/Navigation/NavWeapons");
    PlayFromWeaponSelection();
    Settle();
    EXPECT_EQ(PopupText(), "Player level 15 required to unlock this zone.");
    EXPECT_FALSE(Loading());

    // Changed while weapon selection is already open and without reopening the menu, so Play must
    // read the stored zone at the moment it is pressed.
    SetKey("current_zone", -4);
    manager().DismissPopup();
    Settle();
    PlayFromWeaponSelection();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Key("current_zone"), 0) << "the zone played is the zone checked";
}

TEST_F(LevelRoad, NoStartLowersAZonesStoredProgress) {
    // The count says 3 while only one level key is set, so the two disagree on purpose. The panel
    // follows the count, 3 + 1 = 4, and the start must not pull the count down to match the keys.
    SetKey("zone0", 3);
    SetKey("0current_level0", 1);
    ReopenMenu();
    OpenZone(0);
    EXPECT_EQ(TextAt(kSide + std::string("NextLevel")), "Level 4 of 5");
    TapAndSettle(kSide + std::string("Play"));
    PlayFromWeaponSelection();
    EXPECT_NE(StepUntilScene(2), -1);
    EXPECT_EQ(Key("zone0"), 3);
    EXPECT_EQ(Key("current_zone"), 0);
}

TEST_F(LevelRoad, TheStageStartAsksTheFacadeForAnInterstitialAndTheOtherStartsDoNot) {
    // An ad has to be ready beforehand, or the counter would stay at zero whatever the start asked
    // for. The bonus start's test primes in the same way and expects zero.
    PrimeInterstitial();
    OpenZone(0);
    TapAndSettle(kSide + std::string("Play"));
    PlayFromWeaponSelection();
    EXPECT_EQ(net.stats().interstitialsShown, 1);
}

struct PlayControl {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // They call the handlers directly, so no button needs to be on screen.
    void (*press)();
};

class OtherPlayControls : public LevelRoad, public ::testing::WithParamInterface<PlayControl> {};

TEST_P(OtherPlayControls, StartThroughTheStageChecksAndKeys) {
    // The level is sufficient and the purse empty, so the first press meets an unpaid zone 1 and
    // must be refused.
    PlayerForYard(0, 0, 0);
    SetKey("current_zone", 1);
    GetParam().press();
    EXPECT_FALSE(Loading()) << "no free replay of a paid zone";
    manager().DismissPopup();
    SetKey("current_zone", 0);
    // A leftover mode from an earlier start; the stage start has to overwrite it with 0 and not
    // carry it along.
    SetKey("LevelType", 2);
    GetParam().press();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Key("LevelType"), 0);
    EXPECT_NE(StepUntilScene(2), -1) << "the overlay's load was started, not only shown";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, OtherPlayControls,
    ::testing::Values(PlayControl{"PanelPlay", [] { game::UIManager::Instance()->OnButtonClick("Play"); }},
                      PlayControl{
                          "MainOnPlay",
                          [] { game::UIManager::Instance()->world().FindObjectOfType<game::UIMain>()->OnPlay(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- bonus and survival -------------------------------------------------------------------

struct ModeCase {
    const char* name;
    const char* button;
    const char* unlockKey;
    // Gold before the tap; goldAfter is what must remain, which equals this amount when the start
    // is refused.
    int gold;
    int levelType;  // -1: refused
    int goldAfter;
    // Read only for refused cases, so the accepted ones leave it empty.
    const char* refusal;
};

class ModeStarts : public LevelRoad, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeStarts, NeedTheirUnlockAndTheirGoldAndTakeTheirPrice) {
    const ModeCase& c = GetParam();
    SetKey(c.unlockKey, 1);
    SetKey("goldBar", c.gold);
    // A value none of these starts writes, so a refusal that touched the key would be noticed.
    SetKey("LevelType", 7);
    ReopenMenu();
    Tap(std::string("/MainCanvas/Main/Body/") + c.button);
    Settle();
    EXPECT_EQ(Key("goldBar"), c.goldAfter);
    if (c.levelType < 0) {
        EXPECT_EQ(PopupText(), c.refusal);
        EXPECT_EQ(manager().popup->title->text, "Mission Locked");
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Key("LevelType"), 7);
        return;
    }
    EXPECT_EQ(Key("LevelType"), c.levelType);
    EXPECT_NE(world.activeScene(), 1) << "the overlay has loaded the level";
    EXPECT_EQ(world.activeScene(), 2);
}

// The gold needed and the gold taken differ: survival asks for 50 and takes 30, bonus asks for 70
// and takes 50, so both leave 20. One coin less is refused and costs nothing.
INSTANTIATE_TEST_SUITE_P(MainScreen, ModeStarts,
                         ::testing::Values(ModeCase{"SurvivalAt50", "PlaySurvival", "survivalAvailLevel", 50, 2, 20,
                                                    ""},
                                           ModeCase{"SurvivalAt49", "PlaySurvival", "survivalAvailLevel", 49, -1, 49,
                                                    "You Need 50 Coins To Unlock."},
                                           ModeCase{"BonusAt70", "PlayBonus", "bonusAvailLevel", 70, 1, 20, ""},
                                           ModeCase{"BonusAt69", "PlayBonus", "bonusAvailLevel", 69, -1, 69,
                                                    "You Need 70 Coins To Unlock."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRoad, LockedModesRefuseWhateverTheGold) {
    SetKey("goldBar", 1000);
    // Three of the five stage levels are done, so 2 are missing. The bonus count is not set and
    // reads as none of 8.
    SetKey("survivalLevel", 3);
    ReopenMenu();
    Tap("/MainCanvas/Main/Body/PlaySurvival");
    Settle();
    EXPECT_EQ(PopupText(), "Complete 2 More Stage Levels To Unlock.");
    // The first refusal is dismissed before the other button is tapped, so the next text read
    // belongs to the bonus mode.
    manager().DismissPopup();
    Settle();
    Tap("/MainCanvas/Main/Body/PlayBonus");
    Settle();
    EXPECT_EQ(PopupText(), "Complete 8 More Stage Levels To Unlock.");
    EXPECT_EQ(Key("goldBar"), 1000);
    EXPECT_FALSE(Loading());
}

TEST_F(LevelRoad, TheBonusStartCountsItselfAndUsesUpItsUnlock) {
    PrimeInterstitial();
    SetKey("bonusAvailLevel", 1);
    SetKey("goldBar", 200);
    ReopenMenu();
    Tap("/MainCanvas/Main/Body/PlayBonus");
    // Checked right after the tap with no frame stepped: the count goes from 0 to 1 and the unlock
    // from 1 to 0 within the press itself.
    EXPECT_EQ(Key("bonus"), 1);
    EXPECT_EQ(Key("bonusAvailLevel"), 0);
    EXPECT_EQ(net.stats().interstitialsShown, 0);
}

TEST_F(LevelRoad, ModeButtonsShowTheirLocksAndProgress) {
    SetKey("survivalLevel", 3);
    SetKey("bonusLevel", 6);
    ReopenMenu();
    EXPECT_EQ(TextAt("/MainCanvas/Main/Body/PlaySurvival/Lock/Progress"), "3 / 5");
    EXPECT_EQ(TextAt("/MainCanvas/Main/Body/PlayBonus/Lock/Progress"), "6 / 8");
    EXPECT_TRUE(Shown("/MainCanvas/Main/Body/PlaySurvival/Lock"));
    EXPECT_TRUE(Shown("/MainCanvas/Main/Body/PlayBonus/Lock"));

    // The counts stay at 3 and 6, below their goals of 5 and 8, yet the locks must go: they follow
    // the unlock keys, not the progress.
    SetKey("survivalAvailLevel", 1);
    SetKey("bonusAvailLevel", 1);
    ReopenMenu();
    EXPECT_FALSE(Shown("/MainCanvas/Main/Body/PlaySurvival/Lock"));
    EXPECT_FALSE(Shown("/MainCanvas/Main/Body/PlayBonus/Lock"));
}

}  // namespace
}  // namespace content
