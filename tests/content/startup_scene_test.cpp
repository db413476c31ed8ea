// The start-up scene: first-run defaults, the surviving services, and the way to the menu.
#include <gtest/gtest.h>

#include "content/scenes/StartupScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/DialogBox.h"
#include "game/menu/Loading.h"
#include "game/services/AdsManager.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::GameConfiguration;

// Runs the start-up scene, index 0, and follows it into the menu, index 1. Tests either load scene
// 0 and step frames themselves or call StartGame to arrive in the menu. From there they look at
// what outlived the scene change: the stored values, the service objects reached through their
// static instances, and the ad network's state in net.
class StartupScene : public test::StartupAndMenuWorld {};

TEST_F(StartupScene, ReachesTheMenuByItselfWithinAFewFramesAndTheDefaultsWritten) {
    world.LoadScene(0);
    EXPECT_EQ(world.activeSceneName(), "Startup");
    // StepUntilScene returns the number of frames it took, so this bounds the wait as well as
    // proving that no input is needed.
    EXPECT_LE(StepUntilScene(1), 5);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
    // The values expected in the store after a first run. A changed default has to be changed here
    // too; the key is streamed into the failure message to show which one differs.
    const std::pair<const char*, int> defaults[] = {{"default", 1}, {"defaultAch", 1},  {"dollars", 300},
                                                    {"goldBar", 5}, {"playerLevel", 1}, {"shield", 2},
                                                    {"grenade", 3}, {"rankReachKey", 1}};
    for (const auto& [key, value] : defaults) EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue(key), value) << key;
}

TEST_F(StartupScene, TheLoadingScreenShowsTheProgressOnItsWayToTheMenu) {
    world.LoadScene(0);
    auto* screen = world.FindObjectOfType<game::Loading>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->LoadingPercentage);
    ASSERT_TRUE(screen->LoadingFiller);
    EXPECT_EQ(screen->LoadingFiller->type, engine::ImageType::Filled);
    world.StepFrames(3);
    // The label and the filler must show the same progress, 60 % and 0.6, after three frames.
    // Scene 0 is still active then, so the screen pointer is still good: the loading screen goes
    // away with its scene.
    EXPECT_EQ(screen->LoadingPercentage->text, "60 %");
    EXPECT_FLOAT_EQ(screen->LoadingFiller->fillAmount(), 0.6f);
    EXPECT_EQ(world.activeScene(), 0);
}

TEST_F(StartupScene, AskingForTheMenuRequestsNoInterstitialEvenWithOneReady) {
    // An interstitial is made ready first; without one, a count of zero would prove nothing about
    // the request.
    PrimeInterstitial();
    StartGame();
    EXPECT_EQ(net.stats().interstitialsShown, 0);
}

TEST_F(StartupScene, TheKeyStoreComponentsAndTheAdFacadeSurviveIntoTheMenu) {
    StartGame();
    ASSERT_TRUE(GameConfiguration::instance);
    ASSERT_TRUE(game::Achievements::instance);
    ASSERT_TRUE(game::AdsManager::Instance);
    // The key store and the ad facade share one object, so they survive the scene change together.
    EXPECT_EQ(&GameConfiguration::instance->gameObject(), &game::AdsManager::Instance->gameObject());
    EXPECT_EQ(game::AdsManager::Instance->AppKey, std::string(kAdNetworkAppKey));
    EXPECT_NE(world.Find("ButtonClick"), nullptr);
    EXPECT_EQ(world.Find("LoadingScreen"), nullptr) << "the start-up loading screen went with its scene";
    // The facade gets this time to start the network and have an interstitial loaded before both
    // are checked.
    world.StepSeconds(1.5f);
    EXPECT_EQ(net.appKey(), std::string(kAdNetworkAppKey)) << "the facade started the network with the scene's key";
    EXPECT_TRUE(net.isInterstitialReady());
}

TEST_F(StartupScene, ComingBackToItLeavesOneSetOfServicesAndTheEarnedValues) {
    StartGame();
    GameConfiguration::SetIntegerGameKeyValue("dollars", 1234);
    // The address is remembered because loading the start-up scene again brings its own services;
    // the first object must be the one that remains.
    engine::GameObject* services = &GameConfiguration::instance->gameObject();
    world.LoadScene(0);
    EXPECT_EQ(StepUntilScene(1), 4);
    EXPECT_EQ(world.FindObjectsOfType<GameConfiguration>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::AdsManager>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::Achievements>().size(), 1u);
    EXPECT_EQ(&GameConfiguration::instance->gameObject(), services);
    // The earned 1234 must stand: writing the first-run defaults again would put dollars back to
    // 300.
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("dollars"), 1234);
}

TEST_F(StartupScene, TheAdLoaderTemplateShowsOneOverlayOnTheMenuCanvasWithoutAnError) {
    StartGame();
    game::AdsManager& ads = *game::AdsManager::Instance;
    const std::size_t mark = world.log().mark();
    ads.ShowAdLoader();
    // Remembered so that the second call can be shown to keep the same overlay instead of
    // replacing it.
    engine::GameObject* first = ads.LoaderObj.get();
    ads.ShowAdLoader();
    EXPECT_EQ(ads.LoaderObj.get(), first) << "one loader at a time";
    EXPECT_FALSE(world.log().contains("the template is empty", mark));
    // Needed besides the comparison above, which would also hold if both calls had produced
    // nothing.
    ASSERT_TRUE(ads.LoaderObj);
    EXPECT_EQ(ads.LoaderObj->transform().parent(), &ads.GetCanvas()->transform());
    auto* message = ads.LoaderObj->GetComponentInChildren<engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "Loading ad...");
}

TEST_F(StartupScene, TheDialogBoxTemplateFillsItsTextsAndAnswersOnceThroughItsButtons) {
    StartGame();
    game::AdsManager& ads = *game::AdsManager::Instance;
    const std::size_t mark = world.log().mark();
    engine::GameObject* made = world.Instantiate(ads.DialogBox, &ads.GetCanvas()->transform(), false);
    EXPECT_FALSE(world.log().contains("the template is empty", mark));
    ASSERT_NE(made, nullptr);
    auto* dialog = made->GetComponent<game::DialogBox>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->headingText && dialog->instructionText && dialog->bottomLineText);
    ASSERT_TRUE(dialog->positiveButton && dialog->negativeButton && dialog->displayImage);
    std::vector<std::string> answers;
    // Captures the list by reference, so the list has to outlive the click. Only the negative
    // answer is recorded, with the dialog's name, to show which callback ran.
    dialog->onNegative = [&](const std::string& name) { answers.push_back("no:" + name); };
    // The first argument is the name handed back with the answer. The fifth ends up in the
    // instruction text, and the empty sprite means that there is no picture to show.
    dialog->SetPopUpDetails("RateUsPopUp", "Will you Rate Us?", "Yes", "Later", "Tap YES to review.", engine::Sprite{},
                            "");
    world.StepFrames(1);
    EXPECT_EQ(dialog->headingText->text, "Will you Rate Us?");
    EXPECT_EQ(dialog->instructionText->text, "Tap YES to review.");
    EXPECT_EQ(dialog->negativeButton->GetComponentInChildren<engine::Text>()->text, "Later");
    EXPECT_FALSE(dialog->displayImage->gameObject().activeSelf()) << "no picture given";
    ASSERT_TRUE(dialog->negativeButton->Click());
    // Comparing the whole list also checks the number of answers: one click, one entry.
    EXPECT_EQ(answers, std::vector<std::string>{"no:RateUsPopUp"});
    // The dialog is looked for one frame after the click, which gives its removal time to take
    // effect.
    world.StepFrames(1);
    EXPECT_EQ(world.Find("RateUsPopUp"), nullptr) << "an answered dialog goes";
}

}  // namespace
}  // namespace content
