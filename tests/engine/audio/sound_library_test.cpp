/*
 * Checks the clips a SoundLibrary synthesises, reading them through the shared instance and, for
 * repeatability, against a second one built on the spot. Lookups by name cover presence, level and
 * loop seams, while walks over clips() cover unique names, equal samples and distinctness. For
 * distinctness, BandEnergy feeds FingerprintOf, which reduces a clip to ratios and a duration, and
 * Difference turns two fingerprints into one distance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/SoundLibrary.h"

namespace engine::test {
namespace {

const char* const kGameSounds[] = {
    "shot_pistol",   "shot_smg",     "shot_rifle",  "shot_shotgun",   "shot_sniper",    "shot_machinegun",
    "shot_blaster",  "dry_click",    "reload",      "pump",           "bolt",           "ready",
    "switch",        "button_click", "popup",       "zombie_groan_1", "zombie_groan_2", "zombie_groan_3",
    "zombie_attack", "zombie_death", "player_hurt", "player_hurt_2",  "step_walk",      "step_run",
    "step_crouch",   "step_climb",   "jump",        "land",           "wave_warning",   "rank_up",
    "level_won",     "level_lost",   "music_1",     "music_2",        "explosion",      "grenade_throw",
    "melee_swing",   "pickup",       "coin",
};

// Each of these names also stands in kGameSounds, so the first test covers its presence and level.
const char* const kLoops[] = {"step_walk",    "step_run", "step_crouch", "step_climb",
                              "wave_warning", "music_1",  "music_2"};

TEST(SoundLibrary, HasEverySoundTheGamePlaysWithSoundInIt) {
    const SoundLibrary& library = SoundLibrary::shared();
    for (const char* name : kGameSounds) {
        ClipRef clip = library.find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.0f) << name;
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(SoundLibrary, NamesAreUniqueAndUnknownNamesFindNothing) {
    std::set<std::string> names;
    for (const ClipRef& clip : SoundLibrary::shared().clips())
        EXPECT_TRUE(names.insert(clip->name).second) << clip->name;
    EXPECT_EQ(SoundLibrary::shared().find("shot_bazooka"), nullptr);
}

TEST(SoundLibrary, SynthesisGivesTheSameBytesEveryTime) {
    SoundLibrary again;
    const auto& a = SoundLibrary::shared().clips();
    const auto& b = again.clips();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->name, b[i]->name);
        // Compares the floats exactly, with no tolerance, so two syntheses may not differ even by
        // rounding.
        EXPECT_EQ(a[i]->samples(), b[i]->samples()) << a[i]->name;
    }
}

TEST(SoundLibrary, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    for (const char* name : kLoops) {
        ClipRef clip = SoundLibrary::shared().find(name);
        ASSERT_NE(clip, nullptr) << name;
        // A seam jump would be a step far larger than neighbouring samples ever make.
        float largestStep = 0;
        for (std::size_t i = 1; i < clip->samples().size(); ++i)
            largestStep = std::max(largestStep, std::fabs(clip->samples()[i] - clip->samples()[i - 1]));
        // Wrapping from the last sample to the first may step no further than the clip does
        // inside: with inner steps up to 0.05, ending at 0.04 and starting at 0.01 passes.
        EXPECT_LE(std::fabs(clip->samples().front() - clip->samples().back()), largestStep) << name;
    }
}

// A coarse fingerprint of a sound: how its energy spreads over octave bands (its colour), how
// its loudness goes over its duration in 16 slices (its shape), and how long it lasts.
struct Fingerprint {
    static constexpr int kBands = 7;
    static constexpr int kSlices = 16;
    std::array<double, kBands> colour{};  // fractions of the energy, summing to 1
    std::array<double, kSlices> shape{};  // relative to the loudest slice
    double seconds = 0;
};

// A band-pass biquad (constant peak gain), one octave wide.
double BandEnergy(const AudioClip& clip, double centreHz) {
    const double w = 2 * 3.14159265358979 * centreHz / clip.sampleRate;
    // The centre must lie strictly between 0 and half the sample rate, where sin(w) is positive;
    // the highest centre used, 6400 Hz, needs a rate above 12800.
    const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 * w / std::sin(w));
    // Dividing by a0 here saves it in the loop. The b1 coefficient of this filter is zero, so y
    // has no x1 term.
    const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, energy = 0;
    for (float x : clip.samples()) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        energy += y * y;
    }
    return energy;
}

Fingerprint FingerprintOf(const AudioClip& clip) {
    Fingerprint f;
    double total = 0;
    // Centres double from 100 Hz to 6400 Hz. The inner assignment stores the band, then its value
    // is added to the total.
    for (int b = 0; b < Fingerprint::kBands; ++b) total += f.colour[b] = BandEnergy(clip, 100.0 * (1 << b));
    for (double& c : f.colour) c /= total;
    const std::size_t n = clip.samples().size();
    double loudest = 0;
    for (int k = 0; k < Fingerprint::kSlices; ++k) {
        // Multiplying before dividing makes neighbouring slices meet without gap or overlap: 100
        // samples split at 0, 6, 12 and so on to 93 and 100.
        std::size_t from = n * k / Fingerprint::kSlices, to = n * (k + 1) / Fingerprint::kSlices;
        double energy = 0;
        for (std::size_t i = from; i < to; ++i) energy += clip.samples()[i] * clip.samples()[i];
        // The floor of 1 covers clips under 16 samples, where some slices are empty.
        f.shape[k] = std::sqrt(energy / std::max<std::size_t>(to - from, 1));
        loudest = std::max(loudest, f.shape[k]);
    }
    for (double& s : f.shape) s /= loudest;
    f.seconds = clip.lengthSeconds();
    return f;
}

/// 0 for the same sound; about 0.3 for a sound a third longer, half an octave brighter, or
/// with its loudness envelope a third different on average.
double Difference(const Fingerprint& a, const Fingerprint& b) {
    double colour = 0, shape = 0;
    for (int k = 0; k < Fingerprint::kBands; ++k) colour += std::fabs(a.colour[k] - b.colour[k]);
    for (int k = 0; k < Fingerprint::kSlices; ++k) shape += std::fabs(a.shape[k] - b.shape[k]);
    // Halving keeps the colour part within 1, since two sets of fractions differ by at most 2 in
    // total. The logarithm weighs a duration ratio equally both ways: 1.5 times longer or shorter
    // gives 0.405.
    return colour / 2 + shape / Fingerprint::kSlices + std::fabs(std::log(a.seconds / b.seconds));
}

TEST(SoundLibrary, EverySoundIsShapedOrColouredDifferentlyFromEveryOther) {
    const auto& clips = SoundLibrary::shared().clips();
    std::vector<Fingerprint> prints;
    prints.reserve(clips.size());
    for (const ClipRef& c : clips) prints.push_back(FingerprintOf(*c));
    // Visits each pair once, as Difference is symmetric. A length ratio of 1.5 alone is just
    // enough to pass 0.4.
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_GT(Difference(prints[i], prints[j]), 0.4) << clips[i]->name << " vs " << clips[j]->name;
}

}  // namespace
}  // namespace engine::test
