// The HUD's small companions and the parts of ZombieUIManager that need no scene: the looks it
// sets, the pain flash, the self-removing component, the loot box registration, the rank sound.
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/AnimationSounds.h"
#include "game/gameplay/DamageTexture.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/autodestroy.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "tests/FrameTime.h"

namespace game::test {
namespace {

using engine::GameObject;

// Fixture with a player that turns sideways, a camera below it that tilts, and a HUD canvas
// holding a slider and a value text. The HUD is handed just the slider and the text. It has to
// find the player itself, which the first test checks through hud->player. The raw pointers refer
// to components that live in the world, so they are valid only as long as the world and those
// objects are.
struct Looks : ::testing::Test {
    engine::World world{engine::WorldConfig{.seed = 3, .store = {}}};
    playerrotate* horizontal = nullptr;
    camerarotate* vertical = nullptr;
    engine::Slider* slider = nullptr;
    ZombieUIManager* hud = nullptr;

    void Build() {
        // The scope spans the whole hierarchy and closes when Build returns, before the first step
        // of a test.
        engine::World::BuildScope build(world);
        GameObject& player = world.CreateObject("playerController");
        horizontal = &player.AddComponent<playerrotate>();
        vertical = &world.CreateObject("MainCamera", &player).AddComponent<camerarotate>();
        GameObject& canvas = world.CreateObject("HUD");
        slider = &world.CreateObject("Slider", &canvas).AddComponent<engine::Slider>();
        auto& value = world.CreateObject("Value", &canvas).AddComponent<engine::Text>();
        hud = &canvas.AddComponent<ZombieUIManager>([&](ZombieUIManager& m) {
            m.sens_sldr = slider;
            m.sens_val = &value;
        });
    }
};

TEST_F(Looks, BothLooksStartAtTheStoredSensitivityAndFollowTheSlider) {
    // Stored before Build, so the value is in place when the HUD starts.
    GameConfiguration::SetFloatGameKeyValue("Sensitivity", 4.5f);
    Build();
    world.Step(kFrame);
    EXPECT_EQ(hud->player.get(), horizontal);
    EXPECT_FLOAT_EQ(horizontal->normalSens, 4.5f);
    EXPECT_FLOAT_EQ(vertical->normalSens, 4.5f);

    slider->setValue(1.5f);
    // The fixture connects no slider callback, so the handler is called by hand after the value
    // has changed. One call has to reach both looks, the stored key and the text.
    hud->SensitivityChange();
    EXPECT_FLOAT_EQ(horizontal->normalSens, 1.5f);
    EXPECT_FLOAT_EQ(vertical->normalSens, 1.5f);
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("Sensitivity"), 1.5f);
    EXPECT_EQ(hud->sens_val->text, "1.5");
}

TEST_F(Looks, WithNothingStoredBothLooksUseTwo) {
    Build();
    world.Step(kFrame);
    // The fallback has to agree in three places: both looks and the text, which shows a whole
    // number without decimals.
    EXPECT_FLOAT_EQ(horizontal->normalSens, 2);
    EXPECT_FLOAT_EQ(vertical->normalSens, 2);
    EXPECT_EQ(hud->sens_val->text, "2");
}

TEST(DamageTextureTest, TheFlashsClipEventHidesIt) {
    engine::World world;
    GameObject& flash = world.CreateObject("PainFlash");
    flash.AddComponent<DamageTexture>();
    flash.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "PainFlash";
        clip->length = 0.3f;
        // The event sits exactly on the clip's end, 0.3 s of 0.3 s, so it must still fire as the
        // clip finishes. It names its handler by string, and DamageTexture on the same object
        // answers it; renaming that method without the clip's event would leave the flash on
        // screen.
        clip->events.push_back({0.3f, "TurnOffDamageTexture", {}});
        a.clip = clip;
    });
    // 0.25 s lies before the event and the further 0.1 s makes 0.35 s, just after it.
    world.StepSeconds(0.25f);
    EXPECT_TRUE(flash.activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(flash.activeSelf());
}

TEST(AutodestroyTest, RemovesOnlyItselfASecondAfterItsCreation) {
    engine::World world;
    GameObject& go = world.CreateObject("Spark");
    go.AddComponent<autodestroy>();
    // The checks stand at 0.9 s and 1.1 s, on both sides of the one second delay.
    world.StepSeconds(0.9f);
    EXPECT_NE(go.GetComponent<autodestroy>(), nullptr);
    world.StepSeconds(0.2f);
    EXPECT_EQ(go.GetComponent<autodestroy>(), nullptr);
    // The object itself must outlive its component: the lookup by name still finds the same one.
    EXPECT_EQ(world.Find("Spark"), &go);
}

TEST(GetLootBoxRewardTest, TheFirstToStartIsTheInstanceAndAGoneOneMakesRoom) {
    engine::World world;
    auto& first = world.CreateObject("HUD").AddComponent<GetLootBoxReward>();
    auto& second = world.CreateObject("Other").AddComponent<GetLootBoxReward>();
    // Both components start in this step, and the one created first keeps the instance.
    world.Step(kFrame);
    EXPECT_EQ(GetLootBoxReward::Instance.get(), &first);
    world.Destroy(&first.gameObject());
    // Lets the removal go through before the next one is created. The second component does not
    // move up by itself in the meantime, so the place is free for the third when it starts.
    world.Step(kFrame);
    auto& third = world.CreateObject("Reloaded").AddComponent<GetLootBoxReward>();
    world.Step(kFrame);
    EXPECT_EQ(GetLootBoxReward::Instance.get(), &third);
    (void)second;
}

TEST(AnimationSoundsTest, TheRankSoundPlaysOnceOnTheScreensOwnSource) {
    engine::World world;
    GameObject& manager = world.CreateObject("SoundManager");
    // The manager gets two sources, and neither plays on awake. The sound under test must come
    // from the screen's own source, not from one of these.
    for (int i = 0; i < 2; ++i)
        manager.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    manager.AddComponent<SoundManager>(
        [](SoundManager& m) { m.rankSound = engine::SoundLibrary::shared().find("rank_up"); });
    GameObject& screen = world.CreateObject("LevelUpScreen");
    auto& source = screen.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    auto& sounds = screen.AddComponent<AnimationSounds>();
    world.Step(kFrame);
    // Silent before the call, so the playing state checked below can only come from PlayRankSound.
    EXPECT_FALSE(source.isPlaying());
    sounds.PlayRankSound();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.loop);
}

}  // namespace
}  // namespace game::test
