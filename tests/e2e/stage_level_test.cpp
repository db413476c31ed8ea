#include "E2eLevel.h"

#include "engine/core/Handle.h"
#include "game/core/GameScenes.h"
#include "game/menu/NewLevelController.h"
#include "game/menu/UIManager.h"

namespace app::e2e {
namespace {

TEST(StageLevel, TheBotWinsZoneZerosFirstLevelClaimsItsRewardsAndSavesTheProgress) {
    Played run = Play({.level = AutoplayLevel::Stage, .zone = 0, .seed = 1});
    const LevelOutcome& o = run.outcome;
    SCOPED_TRACE(DescribeOutcome(o));
    EXPECT_EQ(o.result, LevelResult::Won);
    EXPECT_TRUE(o.lootBoxShown);
    EXPECT_TRUE(o.completePanelShown);
    EXPECT_FALSE(o.failPanelShown);
    EXPECT_TRUE(o.backAtMenu);
    EXPECT_EQ(o.wave, o.waves);
    EXPECT_EQ(o.kills, o.totalZombies);
    EXPECT_LE(o.headshots, o.kills);
    // The claim pays at least level × 50 + 25 + 10 cash and 1 + 1 gold (the loot box's coin).
    EXPECT_GE(o.cashPaid, 85);
    EXPECT_GE(o.goldPaid, 2);
    // Going home from the completion panel keeps the level done and the next one chosen.
    EXPECT_EQ(run.world->store().getInt("zone0"), 1);
    EXPECT_EQ(run.world->store().getInt("0current_level0"), 1);

    // The menu it came home to shows the won level on the zone map.
    run.world->StepSeconds(0.5f);
    auto* map = run.world->FindObjectOfType<game::NewLevelController>(true);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->levelList[0].zone_Button);
    EXPECT_EQ(map->levelList[0].zone_Button->progressTxt->text, "1 / 5");
    map->OpenSidePanel(0);
    EXPECT_EQ(map->sidePanelCompletionText->text, "20% Zone Completion");
    EXPECT_EQ(map->nextLevelTxt->text, "Level 2 of 5");
}

TEST(StageLevel, TheMenuIsBuiltOnceForEachVisitOnTheWayToTheLevelAndBack) {
    // A build of the menu scene makes a new menu manager; a second build in one visit would
    // replace the one the visit began with.
    int visits = 0, menusBuilt = 0;
    int lastScene = -1;
    engine::Handle<game::UIManager> menu;
    const auto countVisitsAndBuilds = [&](engine::World& world) {
        const int scene = world.activeScene();
        if (scene == game::kMenuScene && lastScene != game::kMenuScene) ++visits;
        lastScene = scene;
        game::UIManager* now = game::UIManager::ExistingInstance();
        if (scene == game::kMenuScene && now && menu.get() != now) {
            ++menusBuilt;
            menu = now;
        }
    };
    Played run = Play({.level = AutoplayLevel::Stage, .zone = 0, .seed = 1, .watch = countVisitsAndBuilds});
    EXPECT_TRUE(run.outcome.backAtMenu);
    EXPECT_EQ(visits, 2) << "there, and back after the claim";
    EXPECT_EQ(menusBuilt, visits);
}

TEST(StageLevel, TheBotWinsALevelOfZoneTwoAndKillsTheSoldierSquadOnTheWay) {
    Played run = Play({.level = AutoplayLevel::Stage, .zone = 2, .seed = 1});
    const LevelOutcome& o = run.outcome;
    SCOPED_TRACE(DescribeOutcome(o));
    EXPECT_EQ(o.result, LevelResult::Won);
    EXPECT_TRUE(o.backAtMenu);
    // Soldiers are no part of the waves: every kill counted there is a zombie's.
    EXPECT_EQ(o.kills, o.totalZombies);
    EXPECT_EQ(o.soldiers, 3);
    EXPECT_EQ(o.soldiersKilled, o.soldiers);
}

TEST(StageLevel, APlayerWhoStandsStillLosesAndGetsTheFailurePanel) {
    Played run = Play({.level = AutoplayLevel::Stage, .zone = 0, .seed = 2, .player = Player::Idle});
    const LevelOutcome& o = run.outcome;
    SCOPED_TRACE(DescribeOutcome(o));
    EXPECT_EQ(o.result, LevelResult::Lost);
    EXPECT_TRUE(o.failPanelShown);
    EXPECT_FALSE(o.lootBoxShown);
    EXPECT_FALSE(o.completePanelShown);
    EXPECT_EQ(o.kills, 0);
    // The failure panel's consolation: 50 … 199 plus 50 … 149.
    EXPECT_GE(o.cashPaid, 100);
    EXPECT_LE(o.cashPaid, 348);
    EXPECT_EQ(run.world->store().getInt("zone0"), 0);
}

}  // namespace
}  // namespace app::e2e
