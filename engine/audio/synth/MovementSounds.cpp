// Footsteps are loops of two steps each (left, right) at the gait's pace, so a source can play
// them looping while the player moves. Steps are thuds of low-passed noise with a heel tick;
// ladder rungs ring like struck metal. Whooshes are band-passed noise sweeps.
#include <cstdint>

#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine::synth {
namespace {

struct Gait {
    float period;  // seconds per step
    float cutoff;
    float tau;
    float tick;  // level of the bright heel or sole contact
    float attack;
    std::uint32_t seed;
};

std::vector<float> Steps(const Gait& g) {
    Buffer b(2 * g.period, true);
    for (int step = 0; step < 2; ++step) {
        Noise noise(g.seed + static_cast<std::uint32_t>(step));
        Lowpass thud(g.cutoff * (step == 0 ? 1.0f : 0.85f));
        Highpass heel(3000);
        b.addSpan(step * g.period, 0.25f, [&](float t) {
            float n = noise.next();
            return thud(n) * 3.0f * AttackDecay(t, g.attack, g.tau) + heel(n) * g.tick * Decay(t, 0.008f);
        });
    }
    return b.finish(0.6f);
}

std::vector<float> Walk() { return Steps({0.5f, 500, 0.05f, 0.3f, 0.004f, 51}); }
std::vector<float> Run() { return Steps({0.3f, 900, 0.035f, 0.6f, 0.002f, 53}); }
std::vector<float> Crouch() { return Steps({0.7f, 300, 0.08f, 0.05f, 0.03f, 55}); }

std::vector<float> Climb() {
    Buffer b(1.0f, true);
    const float partials[] = {523, 1307, 2200};
    const float taus[] = {0.15f, 0.08f, 0.05f};
    for (int rung = 0; rung < 2; ++rung) {
        Noise noise(57 + static_cast<std::uint32_t>(rung));
        Oscillator a(Wave::Sine), c(Wave::Sine), d(Wave::Sine);
        Oscillator* ring[] = {&a, &c, &d};
        float detune = rung == 0 ? 1.0f : 1.06f;
        b.addSpan(rung * 0.5f, 0.4f, [&](float t) {
            float v = noise.next() * 0.5f * Decay(t, 0.004f);
            for (int k = 0; k < 3; ++k) v += ring[k]->next(partials[k] * detune) * Decay(t, taus[k]) / (k + 1);
            return v;
        });
    }
    return b.finish(0.55f);
}

/// Air moved by a limb or a throw: noise through a band sweeping up then down.
std::vector<float> Whoosh(float seconds, float lowHz, float highHz, float level, std::uint32_t seed) {
    Buffer b(seconds);
    Noise noise(seed);
    Bandpass band(lowHz, 0.8f);
    float peakAt = seconds * 0.4f;
    b.addSpan(0, seconds, [&](float t) {
        band.setCentre(t < peakAt ? Glide(lowHz, highHz, t, peakAt)
                                  : Glide(highHz, lowHz, t - peakAt, seconds - peakAt));
        float shape = std::sin(3.14159265f * t / seconds);
        return band(noise.next()) * shape * shape * level;
    });
    return b.finish(0.6f);
}

std::vector<float> Jump() {
    std::vector<float> air = Whoosh(0.3f, 400, 1500, 1, 61);
    // A short effort grunt on top of the rush of air.
    Oscillator throat(Wave::Saw);
    Bandpass vowel(650, 0.4f);
    for (std::size_t i = 0; i < air.size() && i < kRate / 8; ++i) {
        float t = static_cast<float>(i) / kRate;
        air[i] += vowel(throat.next(Glide(210, 170, t, 0.12f))) * 0.5f * AttackDecay(t, 0.01f, 0.04f);
    }
    return air;
}

std::vector<float> Land() {
    Buffer b(0.3f);
    Noise noise(62);
    Lowpass body(300);
    Highpass gear(2500);
    Oscillator thump(Wave::Sine);
    b.addSpan(0, 0.3f, [&](float t) {
        float n = noise.next();
        float rattle = t > 0.02f ? gear(n) * 0.4f * Decay(t - 0.02f, 0.03f) : 0.0f;
        return thump.next(Glide(90, 45, t, 0.1f)) * Decay(t, 0.06f) + body(n) * 2.0f * Decay(t, 0.05f) + rattle;
    });
    return b.finish(0.8f);
}

std::vector<float> GrenadeThrow() { return Whoosh(0.45f, 300, 1200, 1, 63); }
std::vector<float> MeleeSwing() { return Whoosh(0.28f, 800, 3000, 1, 64); }

}  // namespace

RecipeList MovementRecipes() {
    return {
        {"step_walk", Walk}, {"step_run", Run}, {"step_crouch", Crouch},         {"step_climb", Climb},
        {"jump", Jump},      {"land", Land},    {"grenade_throw", GrenadeThrow}, {"melee_swing", MeleeSwing},
    };
}

}  // namespace engine::synth
