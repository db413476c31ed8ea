/*
 * Checks how audio clips are made, how long they last and how a clip field is read and written as
 * a `Value`. Clips come either from ready samples or from a function that runs on first use, and
 * in both cases the length follows from sample count and rate. Clip fields travel by name, which
 * is looked up in the shared `SoundLibrary` when set.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"

namespace engine::test {
namespace {

struct LengthCase {
    std::size_t samples;
    int rate;
};

class ClipLength : public ::testing::TestWithParam<LengthCase> {};

// 330750 samples at 22050 Hz give 15 s, and an empty clip gives 0. The double and the float length
// are checked separately, as each rounds in its own way.
TEST_P(ClipLength, IsTheSampleCountOverTheSampleRate) {
    const LengthCase c = GetParam();
    ClipRef clip = MakeClip("c", c.rate, std::vector<float>(c.samples, 0.1f));
    EXPECT_DOUBLE_EQ(clip->lengthSeconds(), static_cast<double>(c.samples) / c.rate);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / static_cast<float>(c.rate));
}

INSTANTIATE_TEST_SUITE_P(Counts, ClipLength,
                         ::testing::Values(LengthCase{0, 22050}, LengthCase{22050, 22050}, LengthCase{11025, 22050},
                                           LengthCase{44100, 44100}, LengthCase{1, 8000}, LengthCase{330750, 22050}));

TEST(AudioClipMaking, ANonPositiveSampleRateFallsBackTo22050) {
    ClipRef clip = MakeClip("c", 0, std::vector<float>(22050));
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 1.0);
}

// Counts runs of the synthesizer. It is atomic because the first use may happen on any of the
// threads below, and global because `CountedTone` is passed as a plain function and cannot
// capture.
std::atomic<int> synthesized{0};
std::vector<float> CountedTone() {
    ++synthesized;
    return std::vector<float>(11025, 0.25f);
}

TEST(AudioClipMaking, ASynthesizedClipIsMadeOnceAndOnlyWhenFirstUsed) {
    synthesized = 0;
    ClipRef clip = MakeSynthesizedClip("tone", 22050, &CountedTone);
    EXPECT_EQ(clip->name, "tone");
    // Reading the name does not count as use, so nothing has been synthesized yet.
    EXPECT_EQ(synthesized, 0);
    std::vector<std::thread> players;
    players.reserve(4);
    // Four threads race for the first use, and each must see the finished length: 11025 / 22050 =
    // 0.5 s. The count checked at the end shows that one of them did the work for the rest.
    for (int i = 0; i < 4; ++i) players.emplace_back([&] { EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 0.5); });
    for (std::thread& t : players) t.join();
    EXPECT_EQ(clip->samples(), std::vector<float>(11025, 0.25f));
    EXPECT_EQ(synthesized, 1);
}

TEST(AudioClipField, ReadsAsTheClipsNameAndNoneWhenEmpty) {
    ClipRef clip = MakeClip("thud", 22050, {0.5f});
    EXPECT_EQ(FieldTraits<ClipRef>::get(clip).describe(), Value("thud").describe());
    EXPECT_TRUE(FieldTraits<ClipRef>::get(nullptr).isNone());
}

TEST(AudioClipField, AcceptsALibraryNameAndNoneButRefusesUnknownNamesAndOtherTypes) {
    ClipRef field = MakeClip("mine", 22050, {0.5f});
    // A second handle to the same clip, to show that a refused set leaves the field as it was.
    ClipRef original = field;
    EXPECT_FALSE(FieldTraits<ClipRef>::set(field, Value("no_such_sound")));
    EXPECT_FALSE(FieldTraits<ClipRef>::set(field, Value(3)));
    EXPECT_EQ(field, original);

    ASSERT_TRUE(FieldTraits<ClipRef>::set(field, Value("shot_pistol")));
    EXPECT_EQ(field, SoundLibrary::shared().find("shot_pistol"));
    ASSERT_TRUE(FieldTraits<ClipRef>::set(field, Value()));
    EXPECT_EQ(field, nullptr);
}

}  // namespace
}  // namespace engine::test
