// The gameplay HUD while a level runs, in the real gameplay scene: the start, the first warning,
// pause, sound, sensitivity and the shield.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameConfiguration.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/services/AdsManager.h"
#include "tests/game/gameplay/HudScene.h"

namespace game::test {
namespace {

using HudRunning = HudScene;

// The banner is put up first so that the HUD has something to hide. After that the checks bracket
// two moments: the waves between 0.45 s and 0.55 s, the cover between 2.45 s and 2.55 s. The
// cover's two seconds count from the waves' start, not from the level's.
TEST_F(HudRunning, TheLevelStartsBehindTheCoverTheWavesHalfASecondInTheCoverGoneTwoSecondsLater) {
    net.displayBanner();
    Play(0);
    EXPECT_FALSE(net.isBannerVisible()) << "the HUD hides the banner";
    EXPECT_TRUE(Hud().loadingSampleScrn->activeSelf());
    world.StepSeconds(0.45f);
    EXPECT_FALSE(Waves().gameObject().activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(Waves().gameObject().activeSelf());
    world.StepSeconds(1.9f);
    EXPECT_TRUE(Hud().loadingSampleScrn->activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(Hud().loadingSampleScrn->activeSelf());
}

TEST_F(HudRunning, TheFirstWarningShowsFiveSecondsInWithTheWaveAndTheLevelsWaveCount) {
    // The second and third arguments are zero-based zone and level, the same indices used for
    // zoneInfo below.
    Play(0, 1, 2);
    world.StepSeconds(4.85f);
    EXPECT_FALSE(Hud().warningImg->activeSelf());
    world.StepSeconds(0.25f);
    ASSERT_TRUE(Hud().warningImg->activeSelf());
    // Read from the scene's own level data, so retuning the level does not break the test.
    const int waves = Waves().zoneInfo[1].levels[2].waves;
    EXPECT_EQ(Hud().LevelText->text, "WAVE  1/" + std::to_string(waves));
    // Source 1 is the channel for effects. The warning sound has to loop there because it lasts as
    // long as the warning is shown.
    const engine::AudioSource* effect = SoundManager::instance->sources[1].get();
    EXPECT_EQ(effect->clip, SoundManager::instance->warning_snd);
    EXPECT_TRUE(effect->loop);
}

// Pause freezes the game's timers; the facade removes its ad loader on real time all the same.
TEST_F(HudRunning, PauseFreezesWavesRoutinesAndTheShieldWhileTheAdLoaderGoesOnRealTime) {
    Play(0);
    StartFight();
    SetKey("shield", 1);
    Hud().onClickShield();
    // Baselines taken before the pause. Spawn count and game time must stand still until the
    // resume, while the interstitial count must grow by exactly one.
    const int spawned = Waves().zombies_spawned;
    const float gameTime = world.time().time;
    const int shown = interstitialsShown();

    TapWidget("PauseButton");
    EXPECT_TRUE(Hud().pausePnl->activeSelf());
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_EQ(interstitialsShown(), shown + 1) << "the pause asks for an interstitial";
    // The test supplies its own loader prefab, a bare object, so what is measured is just when the
    // facade removes it.
    Ads().AdLoader = engine::Prefab{"AdLoader",
                                    [](engine::World& w) -> engine::GameObject& { return w.CreateObject("AdLoader"); }};
    Ads().ShowAdLoader();
    ASSERT_TRUE(Ads().LoaderObj);

    // The time scale is 0 here, so these steps advance real time alone: the loader is still there
    // at 1.9 s and gone at 2.1 s.
    world.StepSeconds(1.9f);
    EXPECT_TRUE(Ads().LoaderObj);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Ads().LoaderObj) << "removed 2 s of real time after the show";
    // Together with the 2.1 s above that makes over 14 s of real time, longer than both the 5 s
    // wait of the warning and the 10 s wait of the shield. Either one would have ended if it ran
    // on real time.
    world.StepSeconds(12);
    EXPECT_EQ(Waves().zombies_spawned, spawned);
    EXPECT_FALSE(Hud().warningImg->activeSelf()) << "the first warning waits in game time";
    EXPECT_TRUE(Hud().shieldImage->activeSelf()) << "the shield's 10 s wait in game time";
    EXPECT_FLOAT_EQ(world.time().time, gameTime);

    TapWidget("ResumeButton");
    EXPECT_FALSE(Hud().pausePnl->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1);
    // The shield was raised just before the pause, so nearly all of its 10 s is left: it is still
    // up 9.8 s after the resume and gone at 10.1 s. Zombies spawning again shows that the waves
    // resumed too.
    world.StepSeconds(9.8f);
    EXPECT_TRUE(Hud().shieldImage->activeSelf());
    EXPECT_GT(Waves().zombies_spawned, spawned);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(Hud().shieldImage->activeSelf());
}

TEST_F(HudRunning, MutingSilencesAtOnceAndSurvivesARestartOfTheLevel) {
    Play(0);
    StartFight();
    TapWidget("PauseButton");
    TapWidget("SoundButton");
    // The key holds the muted state, so 1 means silent and 0 means audible, the reverse of what
    // its name suggests.
    EXPECT_EQ(Key("Sound"), 1);
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 0);
    EXPECT_EQ(Hud().soundsImg->sprite, Hud().soundOff);
    EXPECT_EQ(world.log().count("sound Called"), 1u);
    // Keys differ by case: "Sound" is the mute and "sound" is another entry, which has to stay at
    // 0 here.
    EXPECT_EQ(Key("sound"), 0) << "the button click's own key is another one";

    // As a fresh run of the game would have it.
    world.system<engine::AudioSystem>().setMasterVolume(1);
    // The handle refers to the HUD from before the restart. With the volume raised to 1 above, the
    // silence found after the reload can only come from the new HUD applying the stored key.
    engine::Handle<ZombieUIManager> old = &Hud();
    TapWidget("RestartButton");
    ASSERT_TRUE(StepUntilReloaded(old));
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 0);
    EXPECT_EQ(Hud().soundsImg->sprite, Hud().soundOff);

    // The same handler turns the sound back on, and key, master volume and picture must change
    // together.
    Hud().soundsBtnOnClick();
    EXPECT_EQ(Key("Sound"), 0);
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 1);
    EXPECT_EQ(Hud().soundsImg->sprite, Hud().soundOn);
}

TEST_F(HudRunning, ASensitivitySetInOneLevelIsTheSlidersValueAndTheLookInTheNext) {
    Play(0);
    // Confirms that nothing is stored before the default is looked at, otherwise the value 2 could
    // come from an earlier write.
    ASSERT_FALSE(GameConfiguration::HasKey("Sensitivity"));
    EXPECT_EQ(Hud().sens_sldr->value(), 2) << "2 when none is stored";
    EXPECT_EQ(Hud().sens_val->text, "2");
    EXPECT_FALSE(GameConfiguration::HasKey("Sensitivity")) << "showing the default stores nothing";

    // In the real scene moving the slider is enough: the HUD's handler runs through the slider's
    // wiring, without the direct call that the small fixture needs.
    Hud().sens_sldr->setValue(3.5f);
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("Sensitivity"), 3.5f);
    EXPECT_EQ(Hud().sens_val->text, "3.5");

    engine::Handle<ZombieUIManager> old = &Hud();
    Hud().Retry();
    ASSERT_TRUE(StepUntilReloaded(old));
    // The reloaded HUD has to take the stored 3.5 over the default, inside the slider's range of 1
    // to 6.
    EXPECT_FLOAT_EQ(Hud().sens_sldr->value(), 3.5f);
    EXPECT_FLOAT_EQ(Hud().sens_sldr->minValue(), 1);
    EXPECT_FLOAT_EQ(Hud().sens_sldr->maxValue(), 6);
    EXPECT_EQ(Hud().sens_val->text, "3.5");
}

TEST_F(HudRunning, AStoredSensitivityOutsideTheSliderIsShownAndUsedAsTheSliderHoldsIt) {
    // 9 lies above the slider's maximum of 6. The slider holds 6 and the text follows the slider,
    // but the stored key keeps its 9, because setting up the HUD must not count as a change by the
    // player.
    GameConfiguration::SetFloatGameKeyValue("Sensitivity", 9);
    Play(0);
    EXPECT_FLOAT_EQ(Hud().sens_sldr->value(), 6);
    EXPECT_EQ(Hud().sens_val->text, "6");
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("Sensitivity"), 9) << "only the player's change stores";
}

TEST_F(HudRunning, WithNoShieldTheButtonDoesNothing) {
    SetKey("shield", 0);
    Play(0);
    StartFight();
    TapWidget("ShieldButton");
    EXPECT_FALSE(Hud().shieldImage->activeSelf());
    // 1e9 is the health the player has in the running fight, and a refused press must leave it
    // alone.
    EXPECT_EQ(Player().hitpoints, 1e9f);
    EXPECT_EQ(Hud().shieldNum_txt->text, "x0");
}

TEST_F(HudRunning, AShieldTakesTheBlowsForTenSecondsThenThePreviousHealthReturns) {
    SetKey("shield", 1);
    Play(0);
    EXPECT_EQ(Hud().shieldNum_txt->text, "x1");
    StartFight();
    playercontroller& player = Player();
    // Set after the fight has begun, to a value that can be told apart from the usual health when
    // it returns.
    player.hitpoints = 640;

    TapWidget("ShieldButton");
    EXPECT_EQ(Key("shield"), 0);
    EXPECT_EQ(Hud().shieldNum_txt->text, "x0");
    EXPECT_FALSE(Hud().shield->interactable);
    EXPECT_TRUE(Hud().shieldImage->activeSelf());
    EXPECT_FALSE(player.healthtext->gameObject().activeSelf());
    // Two blows of 500 add up to 1000, more than the 640 the player had, so without the shield the
    // level would be lost. The 2 s between them are long enough for the failure panel to appear,
    // which takes half a second after a loss.
    player.ApplyDamage1(500, false);
    world.StepSeconds(2);
    EXPECT_FALSE(Hud().gameFailPnl->activeSelf());
    player.ApplyDamage1(500, false);

    // With the 2 s above this makes 10.1 s, just past the shield's 10 s. Picture, health, health
    // text and button all have to return together.
    world.StepSeconds(8.1f);
    EXPECT_FALSE(Hud().shieldImage->activeSelf());
    EXPECT_FLOAT_EQ(player.hitpoints, 640) << "blows under the shield are forgotten";
    EXPECT_TRUE(player.healthtext->gameObject().activeSelf());
    EXPECT_TRUE(Hud().shield->interactable);

    // The button works again after the shield has ended, but the stock is 0, so the press must
    // change nothing.
    TapWidget("ShieldButton");
    EXPECT_FALSE(Hud().shieldImage->activeSelf()) << "the only shield is used up";
}

TEST_F(HudRunning, TheShieldDoesNotRestartWhileItIsUp) {
    SetKey("shield", 2);
    Play(0);
    // Passes the half second after which the HUD switches the waves on.
    world.StepSeconds(0.6f);
    Player().hitpoints = 300;
    Hud().onClickShield();
    world.StepSeconds(4);
    // Pressed 4 s into the running shield. The key stays at 1, so the second shield is neither
    // spent nor started.
    Hud().onClickShield();
    EXPECT_EQ(Key("shield"), 1);
    // 4 s and 6.1 s make 10.1 s from the first press. Had the second press restarted the wait, the
    // shield would have lasted until 14 s and still be up here.
    world.StepSeconds(6.1f);
    EXPECT_FLOAT_EQ(Player().hitpoints, 300);
    EXPECT_FALSE(Hud().shieldImage->activeSelf());
}

// Each round strikes one blow, checks that the flash shows a picture from the player's list, then
// waits for it to go. The names are collected so that the end of the test can see whether they
// varied.
TEST_F(HudRunning, ABlowFlashesOneOfTheClawPicturesUntilItsClipEnds) {
    Play(0);
    StartFight();
    engine::Image& flash = *Player().painflashtexture;
    const std::vector<std::string>& claws = Player().claws;
    // With fewer than two pictures the check for variety at the end could not hold.
    ASSERT_GE(claws.size(), 2u);
    for (const std::string& claw : claws) {
        const engine::SpriteDef* picture = world.system<engine::UISystem>().sprites().Find(claw);
        // Must stop here when a name has no sprite, since the next line reads through the pointer.
        ASSERT_NE(picture, nullptr) << claw;
        EXPECT_GE(picture->strokes.size(), 3u) << claw << " has its scratches";
    }
    std::set<std::string> shown;
    for (int blow = 0; blow < 12; ++blow) {
        Player().ApplyDamage1(5, false);
        world.Step(kFrame);
        EXPECT_TRUE(flash.gameObject().activeSelf());
        EXPECT_NE(std::find(claws.begin(), claws.end(), flash.sprite.name), claws.end()) << flash.sprite.name;
        shown.insert(flash.sprite.name);
        // 0.4 s outlasts the flash, so each blow begins with it hidden and has to switch it on
        // again.
        world.StepSeconds(0.4f);
        EXPECT_FALSE(flash.gameObject().activeSelf());
    }
    // Twelve blows make a chance failure unlikely: with two equally likely, independent picks, all
    // twelve would match once in 2048 runs.
    EXPECT_GT(shown.size(), 1u) << "blows show different pictures";
}

}  // namespace
}  // namespace game::test
