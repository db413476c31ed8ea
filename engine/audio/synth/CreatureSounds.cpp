// Voices: a frequency-modulated saw (the throat) through two band-passes (the vowel), with a
// little breath noise. Each groan has its own pitch contour, vibrato and vowel.
#include <cstdint>

#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine::synth {
namespace {

struct Voice {
    float seconds;
    float attack, release;
    /// Pitch over time, in Hz.
    float (*pitch)(float t);
    float vibratoHz, vibratoDepth;
    /// Frequency-modulation roughness: modulator ratio and depth (0 for a clean throat).
    float fmRatio, fmDepth;
    float formant1, formant2;
    float breath;
    std::uint32_t seed;
};

std::vector<float> Speak(const Voice& v) {
    Buffer b(v.seconds);
    Oscillator throat(Wave::Saw);
    Oscillator vibrato(Wave::Sine);
    Oscillator rough(Wave::Sine);
    Bandpass vowel1(v.formant1, 0.3f);
    Bandpass vowel2(v.formant2, 0.4f);
    Noise noise(v.seed);
    Lowpass breath(1800);
    b.addSpan(0, v.seconds, [&](float t) {
        float hz = v.pitch(t) * (1.0f + v.vibratoDepth * vibrato.next(v.vibratoHz));
        hz *= 1.0f + v.fmDepth * rough.next(hz * v.fmRatio);
        float source = throat.next(hz) + breath(noise.next()) * v.breath;
        float shape = t < v.attack ? t / v.attack : (t > v.seconds - v.release ? (v.seconds - t) / v.release : 1.0f);
        return (vowel1(source) + 0.6f * vowel2(source)) * shape;
    });
    return b.finish(0.85f);
}

std::vector<float> Groan1() {
    return Speak(
        {1.3f, 0.15f, 0.4f, [](float t) { return Glide(95, 70, t, 1.3f); }, 5, 0.03f, 0.5f, 0.05f, 450, 900, 0.3f, 41});
}

std::vector<float> Groan2() {
    // Rises and falls: a questioning moan.
    auto contour = [](float t) { return t < 0.7f ? Glide(80, 120, t, 0.7f) : Glide(120, 75, t - 0.7f, 0.9f); };
    return Speak({1.6f, 0.2f, 0.5f, contour, 7, 0.04f, 0.5f, 0.08f, 600, 1300, 0.6f, 42});
}

std::vector<float> Groan3() {
    // A short, higher "ooo" that wobbles widely and quickly around one pitch.
    auto contour = [](float t) { return 150.0f * (1.0f + 0.2f * std::sin(kTwoPi * 4.0f * t)); };
    return Speak({0.9f, 0.08f, 0.25f, contour, 4, 0.02f, 1.0f, 0.04f, 380, 800, 0.2f, 43});
}

std::vector<float> ZombieAttack() {
    // A snarl: higher, rough and short, with a burst of breath.
    return Speak({0.55f, 0.02f, 0.3f, [](float t) { return Glide(180, 140, t, 0.55f); }, 9, 0.05f, 1.5f, 0.6f, 900,
                  1700, 2.0f, 44});
}

std::vector<float> ZombieDeath() {
    // A long fall in pitch with a gurgle (a fast amplitude flutter) as it dies away.
    auto contour = [](float t) { return Glide(140, 45, t, 1.5f); };
    std::vector<float> s = Speak({1.5f, 0.05f, 0.9f, contour, 3, 0.05f, 0.5f, 0.15f, 500, 1000, 0.5f, 45});
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        s[i] *= 0.65f + 0.35f * std::sin(kTwoPi * 12.0f * t);
    }
    return s;
}

std::vector<float> PlayerHurt() {
    // A human "ugh": clean, higher, an open vowel and a quick fall.
    return Speak(
        {0.4f, 0.01f, 0.25f, [](float t) { return Glide(260, 180, t, 0.4f); }, 6, 0.02f, 0, 0, 700, 1200, 0.15f, 46});
}

std::vector<float> PlayerHurt2() {
    // A shorter, lower "oof" through the teeth.
    return Speak(
        {0.28f, 0.01f, 0.18f, [](float t) { return Glide(210, 150, t, 0.3f); }, 5, 0.04f, 0, 0, 550, 1000, 0.2f, 47});
}

}  // namespace

RecipeList CreatureRecipes() {
    return {
        {"zombie_groan_1", Groan1},      {"zombie_groan_2", Groan2},    {"zombie_groan_3", Groan3},
        {"zombie_attack", ZombieAttack}, {"zombie_death", ZombieDeath}, {"player_hurt", PlayerHurt},
        {"player_hurt_2", PlayerHurt2},
    };
}

}  // namespace engine::synth
