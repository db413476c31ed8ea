/*
 * Checks the sound that reaches the stereo output, by rendering blocks and measuring their level.
 * The fixture tests go through a world, where source and listener settings become gains for each
 * voice; the last group feeds voices straight to a `Mixer` and checks single samples. Rendering
 * moves the voices forward and lets gains glide, so the order and size of the renders are part of
 * each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine::test {
namespace {

// One second of a tone with amplitude 0.25, at the usual 44100 Hz. The source does not start by
// itself, so each test decides when it is first heard.
class Mixing : public ::testing::Test {
protected:
    World world;
    AudioSource& source = NewSource(world, ToneClip(44100, 44100, 0.25f));
};

TEST_F(Mixing, APlayingSourceIsHeardAndNothingPlayingIsSilence) {
    EXPECT_EQ(Rms(world), 0.0f);
    source.Play();
    // A sine of amplitude A has a root mean square of A / √2, here about 0.177.
    EXPECT_NEAR(Rms(world), 0.25f / std::sqrt(2.0f), 0.01f);
}

struct Silencer {
    const char* what;
    std::function<void(World&, AudioSource&)> apply;
};

class Silenced : public Mixing, public ::testing::WithParamInterface<Silencer> {};

// No block is rendered between `Play` and the change, so there is no earlier gain to glide down
// from and the level can be compared with exactly 0.
TEST_P(Silenced, RendersSilenceWhileTheSourceStillPlays) {
    source.loop = true;
    source.Play();
    GetParam().apply(world, source);
    EXPECT_EQ(Rms(world), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Silenced,
    ::testing::Values(Silencer{"master volume 0", [](World&, AudioSource&) { AudioListener::setVolume(0); }},
                      Silencer{"muted", [](World&, AudioSource& s) { s.mute = true; }},
                      Silencer{"volume 0", [](World&, AudioSource& s) { s.volume = 0; }},
                      Silencer{"pitch 0", [](World&, AudioSource& s) { s.pitch = 0; }},
                      Silencer{"stopped", [](World&, AudioSource& s) { s.Stop(); }},
                      Silencer{"paused", [](World&, AudioSource& s) { s.Pause(); }},
                      Silencer{"listener paused", [](World&, AudioSource&) { AudioListener::setPause(true); }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "master
        // volume 0" becomes "mastervolume0".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Mixing, VolumeAndMasterVolumeScaleTheLevel) {
    source.Play();
    float full = Rms(world);
    source.volume = 0.5f;
    AudioListener::setVolume(0.5f);
    Rms(world);  // a gain change glides over one block
    // The two volumes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Rms(world) / full, 0.25f, 0.01f);
    AudioListener::setVolume(7);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(Mixing, OverlappingOneShotsAddUp) {
    ClipRef tone = ToneClip(44100, 44100, 0.25f);
    source.PlayOneShot(tone);
    float one = Rms(world);
    // Clears the first one-shot, which would otherwise be the third voice in the next measurement.
    source.Stop();
    source.PlayOneShot(tone);
    // Both copies start in the same block and so run in step, which makes their amplitudes add to
    // exactly twice one. Copies out of step would partly cancel.
    source.PlayOneShot(tone, 1.0f);
    EXPECT_NEAR(Rms(world) / one, 2.0f, 0.02f);
}

TEST_F(Mixing, AVoiceCarriesOnFromOneBlockToTheNext) {
    // Two half blocks render the same samples as one whole block.
    source.Play();
    std::vector<float> first = Render(world, 300);
    std::vector<float> second = Render(world, 300);
    first.insert(first.end(), second.begin(), second.end());
    // A separate world has a mixer of its own, so the twin starts the same clip from its beginning
    // instead of carrying on.
    World other;
    AudioSource& twin = NewSource(other, source.clip);
    twin.Play();
    std::vector<float> whole = Render(other, 600);
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_FLOAT_EQ(first[i], whole[i]) << i;
}

TEST_F(Mixing, PanStereoSendsTheSoundToOneSide) {
    source.panStereo = -1;
    source.Play();
    std::vector<float> out = Render(world, 2048);
    EXPECT_GT(ChannelRms(out, 0), 0.1f);
    // At full left the right channel gets a gain of 0, not just a low one.
    EXPECT_EQ(ChannelRms(out, 1), 0.0f);
}

class Spatial : public Mixing {
protected:
    // The source loops because each `At` call uses up 2560 frames, and a measurement must not run
    // into the end of the clip.
    void SetUp() override {
        world.CreateObject("ears").AddComponent<AudioListener>();  // at the origin, looking along +z
        source.spatialBlend = 1;
        source.loop = true;
        source.Play();
    }
    // Moves the source and returns the level there. The first 512 frames are thrown away since
    // they still glide from the gains of the previous position.
    std::vector<float> At(const Vector3& position) {
        source.transform().setPosition(position);
        Render(world, 512);  // let the gains settle
        return Render(world, 2048);
    }
};

TEST_F(Spatial, ASourceToTheListenersRightIsLouderOnTheRight) {
    std::vector<float> out = At({3, 0, 0});
    EXPECT_GT(ChannelRms(out, 1), 2 * ChannelRms(out, 0));
}

TEST_F(Spatial, LogarithmicRolloffHalvesTheLevelWhenTheDistanceDoubles) {
    float near = ChannelRms(At({0, 0, 4}), 0);
    float far = ChannelRms(At({0, 0, 8}), 0);
    // The level goes with one over the distance, so 8 against 4 gives 0.5.
    EXPECT_NEAR(far / near, 0.5f, 0.01f);
}

TEST_F(Spatial, LinearRolloffIsSilentAtTheMaximumDistance) {
    source.rolloffMode = AudioRolloffMode::Linear;
    // 20 is half way and still audible; 41 lies just past the maximum, where the gain is exactly
    // 0.
    source.maxDistance = 40;
    EXPECT_GT(ChannelRms(At({0, 0, 20}), 0), 0.05f);
    EXPECT_EQ(ChannelRms(At({0, 0, 41}), 0), 0.0f);
}

TEST_F(Spatial, WithoutAListenerEverySourcePlaysAsPlain2D) {
    // The reference is taken close to the listener, where distance takes nothing off the level.
    // Once the listener is gone, a source 100 away has to match it.
    float atTheEars = ChannelRms(At({0, 0, 0.5f}), 0);
    world.Destroy(world.Find("ears"));
    world.Step(kDt);
    EXPECT_NEAR(ChannelRms(At({0, 0, 100}), 0), atTheEars, 0.01f);
}

TEST(MixerVoices, PitchTwoPlaysTheClipInHalfTheFrames) {
    Mixer mixer(1000);
    ClipRef clip = MakeClip("ones", 1000, std::vector<float>(400, 0.5f));
    // The mixer runs at the clip's own rate, so at pitch 2 each output frame moves two samples and
    // 400 samples last 200 frames: frame 199 still sounds and frame 200 is silent. Indices are
    // doubled because left and right alternate.
    MixerVoice voice{1, clip, 0, 2.0f, false, 1, 1};
    std::vector<float> out(std::size_t{2} * 400);
    mixer.render({&voice, 1}, out);
    EXPECT_FLOAT_EQ(out[std::size_t{2} * 199], 0.5f);
    EXPECT_FLOAT_EQ(out[std::size_t{2} * 200], 0.0f);
}

TEST(MixerVoices, ALoopingVoiceWrapsAndANewVoiceStartsWhereItIsToldTo) {
    Mixer mixer(100);
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[static_cast<std::size_t>(i)] = i / 100.0f;
    ClipRef clip = MakeClip("ramp", 100, ramp);
    // Starting at 0.5 s means sample 50 at 100 Hz. Frame 49 then reads sample 99, the last one,
    // and frame 50 wraps to sample 0.
    MixerVoice voice{7, clip, 0.5, 1.0f, true, 1, 1};
    std::vector<float> out(std::size_t{2} * 60);
    mixer.render({&voice, 1}, out);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[std::size_t{2} * 49], 0.99f);
    EXPECT_FLOAT_EQ(out[std::size_t{2} * 50], 0.0f);
}

TEST(MixerVoices, VoicesLeftOutOfARenderAreForgotten) {
    Mixer mixer(100);
    ClipRef clip = MakeClip("c", 100, std::vector<float>(100, 0.5f));
    MixerVoice voice{1, clip, 0, 1, false, 1, 1};
    std::vector<float> out(20);
    mixer.render({&voice, 1}, out);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    // A voice lives in the mixer as long as each render lists it; an empty list drops its position
    // too.
    mixer.render({}, out);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace engine::test
