// The real game from the menu into its levels: every level kind starts from the menu,
// the menu's sound and sensitivity settings hold in the level, and what the profile screen
// stores survives a restart of the game on the same save file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/store/OpenKeyStore.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"
#include "tests/app/window/RealGameWorld.h"
#include "tests/engine/store/TempDir.h"

namespace zedtest {
namespace {

// One way into a level: the test name, the RealGameWorld method that plays there from the menu,
// and the level type the game should have stored by then.
struct Start {
    const char* name;
    ::testing::AssertionResult (RealGameWorld::*play)();
    int levelType;
};

class EveryLevelKind : public ::testing::TestWithParam<Start> {};

TEST_P(EveryLevelKind, StartsFromTheMenu) {
    RealGameWorld game;
    // Calls the method the parameter points to on this test's own game; each case starts from a
    // fresh one.
    ASSERT_TRUE((game.*GetParam().play)());
    EXPECT_EQ(game::GameConfiguration::GetIntegerGameKeyValue("LevelType"), GetParam().levelType);
    game.world.StepSeconds(3);
    EXPECT_TRUE(game::ZombieUIManager::instance) << "the level's HUD is up";
}

// The step that loads the level's scene is followed by that scene's first drawn frame, before
// any of its components has started: the cover must already lie over it then.
TEST_P(EveryLevelKind, ItsSceneLoadsUnderTheLoadingCover) {
    RealGameWorld game;
    ASSERT_TRUE((game.*GetParam().play)());
    engine::GameObject* cover = game.world.FindByPath("/HUD/LoadingCover", true);
    ASSERT_NE(cover, nullptr);
    // Asserted before any further step, because the play call returns with the level's scene just
    // loaded.
    EXPECT_TRUE(cover->activeInHierarchy()) << "the level's first frame is drawn uncovered";
    game.world.StepSeconds(0.5f);
    EXPECT_TRUE(cover->activeInHierarchy()) << "the cover stays while the waves start";
    game.world.StepSeconds(3);
    // By now 3.5 seconds have been stepped since the load: covered at 0.5, clear at 3.5.
    EXPECT_FALSE(cover->activeInHierarchy()) << "the cover lifts once the level is ready";
}

// The last argument turns each case's name into the test's suffix, such as
// StartsFromTheMenu/Bonus. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Menu, EveryLevelKind,
                         ::testing::Values(Start{"Stage", &RealGameWorld::PlayFirstStage, 0},
                                           Start{"Bonus", &RealGameWorld::PlayBonus, 1},
                                           Start{"Survival", &RealGameWorld::PlaySurvival, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuSettingsInTheLevel, MutedInTheMenuTheLevelStartsMutedWithTheMenusSensitivity) {
    RealGameWorld game;
    engine::World& world = game.world;
    ASSERT_TRUE(game.StepUntilScene(1));
    engine::UISystem& ui = world.system<engine::UISystem>();
    ASSERT_TRUE(ui.TapObject("NavSettings").delivered());
    world.StepSeconds(1);
    ASSERT_TRUE(ui.TapObject("/MainCanvas/Settings/Body/Sound").delivered());
    // Set on the slider directly instead of by a drag, so the exact 4.5 can be looked for on the
    // level's own slider later.
    game::UIManager::Instance()->sensitivitySlider->setValue(4.5f);
    ASSERT_TRUE(ui.TapObject("/MainCanvas/Settings/Header/Back").delivered());
    world.StepSeconds(1);

    // The level is entered from the same running game, so the settings have to carry over from the
    // menu's scene to the level's.
    ASSERT_TRUE(game.PlayBonus());
    world.StepSeconds(1);
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 0);
    game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
    ASSERT_NE(hud, nullptr);
    // Muting must show on the HUD as well as in the mixer, so the button's picture is compared
    // with the muted one.
    EXPECT_EQ(hud->soundsImg->sprite, hud->soundOff);
    EXPECT_FLOAT_EQ(hud->sens_sldr->value(), 4.5f);
}

TEST(ProfileOnTheSaveFile, ANameAndAnIconSurviveARestart) {
    engine::test::TempDir dir;
    const std::filesystem::path save = dir.path() / "save.db";
    {
        // Declared before the game so that it is destroyed after it; the store was opened with
        // this log.
        engine::Log log;
        RealGameWorld game(1, engine::OpenKeyStore(save, log).store);
        engine::World& world = game.world;
        ASSERT_TRUE(game.StepUntilScene(1));
        engine::UISystem& ui = world.system<engine::UISystem>();
        ASSERT_TRUE(ui.TapObject("/MainCanvas/TopBar/ProfileButton").delivered());
        world.StepSeconds(1);
        ASSERT_TRUE(ui.TapObject("/MainCanvas/UserProfile/Body/Icons/Icon2").delivered());
        // TypeText names no target, so the tap on the field is what directs the text there.
        ASSERT_TRUE(ui.TapObject("/MainCanvas/UserProfile/Body/NameField").delivered());
        ui.TypeText("Dallas");
        ui.Submit();
        world.Step(RealGameWorld::kFrame);
        // The first game quits and is destroyed at the end of this block, before the second one
        // opens the same file.
        world.Quit();
    }
    engine::Log log;
    RealGameWorld again(2, engine::OpenKeyStore(save, log).store);
    ASSERT_TRUE(again.StepUntilScene(1));
    again.world.StepSeconds(1);
    game::UITopBar* bar = game::UITopBar::Instance.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->txt_UserName->text, "Dallas");
    // The tapped object was Icon2, so the picture at index 2 is expected.
    EXPECT_EQ(bar->img_ProfilePic->sprite, bar->profilePics[2]);
}

}  // namespace
}  // namespace zedtest
