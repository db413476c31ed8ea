// Losing the window's focus pauses a level being played, on the real gameplay scene, headless.
#include <gtest/gtest.h>

#include "app/window/FocusPause.h"
#include "game/gameplay/ZombieUIManager.h"
#include "tests/app/window/RealGameWorld.h"

namespace zedtest {
namespace {

class FocusPause : public ::testing::Test {
protected:
    RealGameWorld game;
    // Bound to a member of `game`, so it must stay declared after it.
    engine::World& world = game.world;
};

TEST_F(FocusPause, MidLevelThePausedGameStopsItsClock) {
    ASSERT_TRUE(game.PlayFirstStage());
    world.StepSeconds(3);
    // Shows the clock was running, so the zero below comes from the pause.
    ASSERT_GT(world.time().timeScale, 0);
    EXPECT_TRUE(app::PauseRunningLevel(world));
    EXPECT_EQ(world.time().timeScale, 0);
    const float before = world.time().timeSinceLevelLoad;
    world.StepSeconds(1);
    // The world is still stepped, but a time scale of 0 adds nothing to level time, so exact
    // equality holds.
    EXPECT_EQ(world.time().timeSinceLevelLoad, before) << "the level's clock stands still";
    EXPECT_FALSE(app::PauseRunningLevel(world)) << "already paused";
}

TEST_F(FocusPause, ALevelShowingItsResultIsLeftAlone) {
    ASSERT_TRUE(game.PlayFirstStage());
    world.StepSeconds(3);
    game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
    ASSERT_NE(hud, nullptr);
    // Holds the addresses of the HUD's panel references, so each can be checked for null before it
    // is used.
    for (auto* panel : {&hud->gameCmpltPnl, &hud->bonusGameCmpltPnl, &hud->gameFailPnl}) {
        ASSERT_TRUE(*panel);
        SCOPED_TRACE((*panel)->name());
        (*panel)->SetActive(true);
        EXPECT_FALSE(app::PauseRunningLevel(world));
        EXPECT_GT(world.time().timeScale, 0);
        (*panel)->SetActive(false);
    }
    hud->IsComplete = true;  // the loot box waits for its tap
    EXPECT_FALSE(app::PauseRunningLevel(world));
    hud->IsComplete = false;
    // Proves that the refusals above came from the panels and the flag, and not from a level that
    // could not be paused at all.
    EXPECT_TRUE(app::PauseRunningLevel(world)) << "with nothing showing it pauses";
}

TEST_F(FocusPause, OutsideALevelNothingPauses) {
    ASSERT_TRUE(game.StepUntilScene(1));
    EXPECT_FALSE(app::PauseRunningLevel(world));
    // A refused call must leave the time scale as it was.
    EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace zedtest
