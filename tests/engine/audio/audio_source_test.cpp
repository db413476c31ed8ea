/*
 * Checks when an `AudioSource` counts as playing and where its time stands, for the main clip and
 * for one-shots played over it. Tests start a sound, step the world in frames of 0.125 s and look
 * just before and just after the expected end; the test clips mostly last 1 s, which is 8 frames.
 * Later tests cover enabling, destruction, fields and operations reached by name, and the clip
 * lookup of `AudioSystem`.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine::test {
namespace {

/// Steps whole frames of kDt.
void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
}

/// Frames of kDt until `seconds` have passed (the first frame at which they have).
int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kDt - 1e-9)); }

struct EndCase {
    int samples;
    int rate;
    float pitch;
};

class PlayingEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(PlayingEnds, OnceTheClipLengthOverThePitchHasPassed) {
    const EndCase c = GetParam();
    World world;
    AudioSource& source = NewSource(world, ToneClip(c.samples, c.rate));
    source.pitch = c.pitch;
    // Moves the clock off zero first, so an end time that ignored the moment of `Play` would show.
    Frames(world, 1);
    source.Play();
    // One second at pitch 1.5 lasts 0.667 s, or 5.33 frames, so the end is seen at frame 6 and the
    // source still plays at frame 5. `FramesFor` takes off a tiny amount before rounding up, so
    // that a length of exactly 8 frames does not become 9 through rounding.
    const int frames = FramesFor(static_cast<double>(c.samples) / c.rate / c.pitch);
    Frames(world, frames - 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(LengthsAndPitches, PlayingEnds,
                         ::testing::Values(EndCase{100, 100, 1}, EndCase{100, 100, 2}, EndCase{100, 100, 0.5f},
                                           EndCase{22050, 22050, 1.5f}, EndCase{300, 100, 1},
                                           EndCase{11025, 44100, 1}));

// `second` is declared before `source` because the source is built from it, and `world` before
// both so that it is destroyed last. `SetUp` steps a frame to start away from time zero.
class SourcePlayback : public ::testing::Test {
protected:
    World world;
    ClipRef second = ToneClip(100, 100);  // 1 s
    AudioSource& source = NewSource(world, second);
    void SetUp() override { Frames(world, 1); }
};

TEST_F(SourcePlayback, ALoopingClipNeverEndsAndItsTimeWrapsWithinTheClip) {
    source.loop = true;
    source.Play();
    // Five whole passes and two frames, which leaves the time at 0.25 s.
    Frames(world, 8 * 5 + 2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 2 * kDt);
}

TEST_F(SourcePlayback, TurningLoopOffLetsTheCurrentPassFinish) {
    source.loop = true;
    source.Play();
    // Two frames into the second pass leave six: still playing after five more, over after the
    // sixth.
    Frames(world, 8 + 2);  // into the second pass
    source.loop = false;
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 5);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, StopEndsItAtOnceAndRewinds) {
    source.Play();
    Frames(world, 3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(SourcePlayback, PauseHoldsThePositionAndUnPauseCarriesOnFromIt) {
    source.Play();
    Frames(world, 2);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Longer than the whole clip, so time that ran on during the pause would end it.
    Frames(world, 20);
    EXPECT_FLOAT_EQ(source.time(), 2 * kDt);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // 2 frames before the pause and 5 after make 7 of 8; the next one ends the clip.
    Frames(world, 5);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, PlayOnAPausedSourceResumesButOnAPlayingOneRestarts) {
    source.Play();
    Frames(world, 2);
    source.Pause();
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 2 * kDt);
    Frames(world, 1);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    // Three frames had been played before the restart, so without it the clip would have ended by
    // now.
    Frames(world, 7);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SourcePlayback, UnPauseAndPauseDoNothingToASourceThatIsNotPaused) {
    source.UnPause();
    EXPECT_FALSE(source.isPlaying());
    // Pausing a stopped source leaves nothing behind that could hold back the next `Play`.
    source.Pause();
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SourcePlayback, SoundGoesOnInRealTimeWhileTheGameIsPausedByTimeScale) {
    world.setTimeScale(0);
    source.Play();
    // Sound follows real frame time, so the 1 s clip ends after 8 frames even with the game's time
    // scale at 0.
    Frames(world, 8);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, TheListenersPauseHoldsEverySourceWhichStillCountsAsPlaying) {
    source.Play();
    Frames(world, 2);
    AudioListener::setPause(true);
    Frames(world, 20);
    // Unlike the source's own `Pause`, the listener's leaves `isPlaying` true. The position is
    // held all the same, and 2 + 6 frames complete the clip.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 2 * kDt);
    AudioListener::setPause(false);
    Frames(world, 6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, AssigningAnotherClipStopsTheMainClipButTheSameClipDoesNot) {
    source.Play();
    Frames(world, 1);
    source.clip = second;
    EXPECT_TRUE(source.isPlaying());
    // Equal samples and an equal name, but a new clip object: it is the object that decides, not
    // its content.
    source.clip = ToneClip(100, 100);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, APitchChangeAppliesFromWhereTheClipIsWhenItIsMade) {
    source.Play();
    Frames(world, 4);  // half way
    // The first 0.5 s keep the old pitch. The other half at pitch 2 takes 0.25 s, which is two
    // frames.
    source.pitch = 2;
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    Frames(world, 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);  // the other half took a quarter second
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, PitchZeroHoldsThePositionAndPitchIsCappedAtThree) {
    source.pitch = 0;
    source.Play();
    Frames(world, 100);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.pitch = 10;
    source.Play();
    // At the cap of 3 the clip lasts 0.333 s, or 2.67 frames, and ends at the third. A true pitch
    // of 10 would end it within the first frame.
    Frames(world, FramesFor(1.0 / 3) - 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SourcePlayback, SetTimeSeeksAPlayingClipAndPlacesTheStartOfAStoppedOne) {
    // The position set on a stopped source is kept for the next `Play`, which leaves 0.25 s, or
    // two frames.
    source.setTime(0.75f);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    source.Play();
    Frames(world, 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);  // a finished clip starts over
    source.setTime(0.5f);
    Frames(world, 3);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
    // A time past the end is brought back to the clip length.
    source.setTime(7.0f);
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
}

TEST_F(SourcePlayback, PlayWithoutAClipPlaysNothing) {
    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

class OneShots : public SourcePlayback {
protected:
    // Two frames long, which makes it easy to end before or after the main clip.
    ClipRef quarter = ToneClip(25, 100);  // 0.25 s
};

TEST_F(OneShots, LeaveTheClipAloneAndNeverStartTheMainClip) {
    source.PlayOneShot(quarter);
    EXPECT_EQ(source.clip, second);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    // The time is that of the main clip, so a one-shot leaves it at 0 while `isPlaying` is true.
    EXPECT_EQ(source.time(), 0.0f);
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, NeitherShortenNorLengthenTheMainClip) {
    source.Play();
    Frames(world, 2);
    source.PlayOneShot(quarter);
    // The one-shot ran from frame 2 to frame 4; at frame 7 the main clip is still going and it
    // ends at frame 8 as usual.
    Frames(world, 5);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, KeepTheSourcePlayingAfterItsMainClipEnds) {
    source.clip = quarter;
    source.Play();
    source.PlayOneShot(second);
    // The main clip ended at frame 2, while the one-shot lasts until frame 8.
    Frames(world, 7);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);  // the main clip is over
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, OverlapAndEachEndsOnItsOwnTime) {
    source.PlayOneShot(second);
    Frames(world, 6);
    source.PlayOneShot(quarter);
    // The long one ran from frame 0 to 8 and the short one from 6 to 8, so both are over here. In
    // the second round the later sound still has six frames to go when the earlier one ends.
    Frames(world, 2);  // the first has ended, the second just now
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(second);
    Frames(world, 6);
    source.PlayOneShot(second);
    Frames(world, 2);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(OneShots, FollowThePitchAndPauseOfTheirSource) {
    source.pitch = 2;
    // At pitch 2 the 1 s one-shot takes four frames: one before the pause, two after it and the
    // last one below. The ten paused frames do not count.
    source.PlayOneShot(second);
    Frames(world, 1);
    source.Pause();
    Frames(world, 10);
    source.UnPause();
    Frames(world, 2);
    EXPECT_TRUE(source.isPlaying());
    Frames(world, 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, EndWithStop) {
    source.Play();
    source.PlayOneShot(second);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, WithoutAClipAreALoggedErrorAndPlayNothing) {
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(world.log().contains("PlayOneShot was called with no clip on 'speaker'"));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OneShots, BeyondTheLimitDropTheOldest) {
    source.PlayOneShot(ToneClip(500, 100));  // 5 s: would outlast all the others
    for (int i = 0; i < AudioSource::kMaxOneShots; ++i) source.PlayOneShot(quarter);
    // The voice count changes with a render, so one block has to be mixed before it is read.
    Render(world, 32);
    EXPECT_EQ(world.system<AudioSystem>().mixer().voiceCount(), static_cast<std::size_t>(AudioSource::kMaxOneShots));
    Frames(world, 2);
    // The count alone would not tell which sound was dropped. Two frames end the short ones, so
    // silence now shows that the 5 s one is gone.
    EXPECT_FALSE(source.isPlaying());
}

TEST(SourceActivation, ADisabledSourceRefusesToPlayWithAWarning) {
    World world;
    AudioSource& source = NewSource(world, ToneClip(100, 100));
    source.setEnabled(false);
    source.Play();
    source.PlayOneShot(ToneClip(10, 100));
    EXPECT_FALSE(source.isPlaying());
    // One warning each for `Play` and `PlayOneShot`.
    EXPECT_EQ(world.log().count("Can not play a disabled audio source"), 2u);
}

TEST(SourceActivation, DeactivatingTheObjectStopsEverySound) {
    World world;
    AudioSource& source = NewSource(world, ToneClip(100, 100));
    source.Play();
    source.PlayOneShot(ToneClip(100, 100));
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST(SourceActivation, PlayOnAwakePlaysTheClipEachTimeTheSourceIsEnabled) {
    World world;
    auto& go = world.CreateObject("speaker");
    // Does not use `NewSource`, which turns `playOnAwake` off; here it keeps its default, and the
    // clip is set before the source wakes.
    AudioSource& source = go.AddComponent<AudioSource>([](AudioSource& s) { s.clip = ToneClip(100, 100); });
    EXPECT_TRUE(source.isPlaying());
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    AudioSource& silent = NewSource(world, ToneClip(100, 100));
    EXPECT_FALSE(silent.isPlaying());
}

TEST(SourceActivation, ADestroyedSourceIsDroppedByTheSystem) {
    World world;
    AudioSource& source = NewSource(world, ToneClip(100, 100));
    source.Play();
    world.Destroy(&source.gameObject());
    // `source` refers to a destroyed component from here on and must not be used; the check goes
    // through the world instead.
    Frames(world, 2);
    EXPECT_EQ(Rms(world), 0.0f);
}

TEST(SourceFields, TheClipReadsAsItsNameAndIsSetByLibraryNameThroughTheInspectionTable) {
    World world;
    AudioSource& source = NewSource(world, nullptr);
    // `Fields` hands each field to the visitor, which keeps the reference with the wanted name.
    // That reference stays tied to the source, so setting it changes `source.clip` directly.
    struct Finder : FieldVisitor {
        std::string wanted;
        std::optional<FieldRef> found;
        void visitField(std::string_view name, const FieldRef& ref) override {
            if (name == wanted) found = ref;
        }
    } finder;
    finder.wanted = "clip";
    source.Fields(finder);
    ASSERT_TRUE(finder.found);
    ASSERT_TRUE(finder.found->set(Value("reload")));
    EXPECT_EQ(source.clip->name, "reload");
    EXPECT_EQ(finder.found->get().describe(), Value("reload").describe());
}

TEST(SourceFields, PlayAndPlayOneShotAreOperationsReachableByName) {
    World world;
    AudioSource& source = NewSource(world, world.system<AudioSystem>().clip("button_click"));
    EXPECT_EQ(source.callOperation("Play", {}), CallStatus::Ok);
    EXPECT_TRUE(source.isPlaying());
    // Without this, the main clip would still be playing and hide whether the one-shot started.
    source.Stop();
    // The clip is given by name and turned into a library clip by the call; the second value is
    // the volume scale.
    Value args[] = {Value("coin"), Value(0.5f)};
    EXPECT_EQ(source.callOperation("PlayOneShot", args), CallStatus::Ok);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip->name, "button_click");
}

TEST(AudioSystemClips, AnUnknownNameIsALoggedErrorAndGivesNone) {
    World world;
    EXPECT_EQ(world.system<AudioSystem>().clip("kazoo"), nullptr);
    EXPECT_TRUE(world.log().contains("Unknown audio clip 'kazoo'"));
    // Both lookups give the same shared clip, not two copies of it.
    EXPECT_EQ(world.system<AudioSystem>().clip("coin"), SoundLibrary::shared().find("coin"));
}

}  // namespace
}  // namespace engine::test
