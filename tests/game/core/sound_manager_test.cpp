/*
 * Checks how the sound manager shares two audio sources on its own object: the first carries
 * looping music, the second one effect at a time. Music starts by itself at the first step, while
 * effects play on request. Both respect the store key "Sound", where 1 means muted.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/SoundManager.h"

namespace game {
namespace {

engine::ClipRef Tone(const char* name, float seconds) {
    // The length is samples per second times seconds, so 4 seconds make 88200 samples.
    return engine::MakeClip(name, 22050, std::vector<float>(static_cast<std::size_t>(22050 * seconds), 0.1f));
}

struct SoundManagerTest : ::testing::Test {
    engine::World world;
    SoundManager* manager = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effect = nullptr;

    void Build() {
        engine::World::BuildScope scope(world);
        auto& go = world.CreateObject("SoundManager");
        // Neither source may start on its own, so that a playing source can only be the manager's
        // doing.
        music = &go.AddComponent<engine::AudioSource>([](auto& s) { s.playOnAwake = false; });
        effect = &go.AddComponent<engine::AudioSource>([](auto& s) { s.playOnAwake = false; });
        // The sources are added before the manager, music first; the tests rely on that order to
        // know which channel is which.
        manager = &go.AddComponent<SoundManager>();
        manager->sounds = {Tone("music_1", 4), Tone("music_2", 4), Tone("level_won", 1), Tone("level_lost", 1)};
    }
};

TEST_F(SoundManagerTest, MusicStartsAtTheFirstFrameOnTheMusicChannelLooping) {
    Build();
    ASSERT_EQ(manager->sources.size(), 2u);
    world.Step(0.016f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    // Either music track is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(music->clip == manager->sounds[0] || music->clip == manager->sounds[1]);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(SoundManagerTest, WithSoundMutedNoMusicStartsAndNoEffectPlays) {
    world.store().setInt("Sound", 1);
    Build();
    world.Step(0.016f);
    EXPECT_FALSE(music->isPlaying());
    manager->PlaySound(manager->sounds[2], false, 1);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(SoundManagerTest, StopBgMusicStopsATrackStartedBeforeMuting) {
    Build();
    world.Step(0.016f);
    world.store().setInt("Sound", 1);
    manager->StopBGMusic();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, ASecondEffectCutsTheFirst) {
    Build();
    world.Step(0.016f);
    manager->PlaySound(manager->sounds[2], true, 0.4f);
    // The second call replaces the clip, the loop flag and the volume on the one effect source,
    // taking it from looping at 0.4 to a single play at 1.
    manager->PlaySound(manager->sounds[3], false, 1);
    EXPECT_EQ(effect->clip, manager->sounds[3]);
    EXPECT_FALSE(effect->loop);
    EXPECT_FLOAT_EQ(effect->volume, 1);
    // The second effect lasts 1 second, so after 1.1 it must have ended; had the first one's loop
    // survived, the source would still be playing.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(effect->isPlaying()) << "the looping first effect did not survive";
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace game
