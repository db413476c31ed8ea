// Gunfire is a short high-passed crack over a low-passed noise body and a falling sine thump;
// the weapons differ in how bright, long and heavy each part is. Handling sounds are clicks
// (ringing noise bursts) and slides (band-passed noise sweeps) placed in time.
#include <cstdint>

#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine::synth {
namespace {

struct Gun {
    float seconds;
    float crackLevel, crackTau;
    float bodyCutoff, bodyTau;
    float thumpFrom, thumpTo, thumpTau, thumpLevel;
    float echoDelay, echoFeedback;
    std::uint32_t seed;
};

std::vector<float> Gunshot(const Gun& g) {
    Buffer b(g.seconds);
    Noise noise(g.seed);
    Highpass crack(3500);
    Lowpass body(g.bodyCutoff);
    Oscillator thump(Wave::Sine);
    b.addSpan(0, g.seconds, [&](float t) {
        float n = noise.next();
        // The body darkens as it decays, like a report dying away in a room.
        body.setCutoff(g.bodyCutoff * (0.25f + 0.75f * Decay(t, g.bodyTau * 2)));
        return crack(n) * g.crackLevel * Decay(t, g.crackTau) + body(n) * AttackDecay(t, 0.0008f, g.bodyTau) +
               thump.next(Glide(g.thumpFrom, g.thumpTo, t, 0.08f)) * g.thumpLevel * Decay(t, g.thumpTau);
    });
    if (g.echoDelay > 0) b.echo(g.echoDelay, g.echoFeedback);
    return b.finish(0.95f);
}

/// A latch or catch: a ringing burst of noise at `hz`, with a touch of low thump when `weight` > 0.
void Click(Buffer& b, float at, float hz, float level, float weight, std::uint32_t seed) {
    Noise noise(seed);
    Bandpass ring(hz, 0.25f);
    Oscillator knock(Wave::Sine);
    b.addSpan(at, 0.05f, [&](float t) {
        return (ring(noise.next()) * Decay(t, 0.006f) + knock.next(180) * weight * Decay(t, 0.012f)) * level;
    });
}

/// Metal sliding on metal: noise through a band-pass that sweeps from `fromHz` to `toHz`.
void Slide(Buffer& b, float at, float seconds, float fromHz, float toHz, float level, std::uint32_t seed) {
    Noise noise(seed);
    Bandpass band(fromHz, 0.6f);
    b.addSpan(at, seconds, [&](float t) {
        band.setCentre(Glide(fromHz, toHz, t, seconds));
        float shape = std::sin(3.14159265f * t / seconds);
        return band(noise.next()) * shape * level;
    });
}

std::vector<float> Pistol() { return Gunshot({0.35f, 0.9f, 0.004f, 3200, 0.04f, 170, 75, 0.035f, 0.7f, 0, 0, 11}); }
std::vector<float> Smg() { return Gunshot({0.2f, 1.0f, 0.003f, 4200, 0.025f, 220, 110, 0.02f, 0.4f, 0, 0, 12}); }
std::vector<float> Rifle() {
    return Gunshot({0.55f, 1.2f, 0.006f, 2200, 0.07f, 120, 55, 0.06f, 0.9f, 0.09f, 0.25f, 13});
}
std::vector<float> Shotgun() { return Gunshot({0.8f, 0.8f, 0.008f, 1200, 0.12f, 90, 40, 0.1f, 1.3f, 0, 0, 14}); }
std::vector<float> Sniper() {
    return Gunshot({1.2f, 1.6f, 0.01f, 1800, 0.09f, 100, 45, 0.08f, 1.0f, 0.22f, 0.35f, 15});
}

std::vector<float> MachineGun() {
    // A full-bodied report with the clack of the bolt cycling right after it.
    Buffer b(0.3f);
    std::vector<float> shot = Gunshot({0.3f, 1.1f, 0.006f, 2000, 0.05f, 120, 55, 0.04f, 1.0f, 0, 0, 16});
    for (int i = 0; i < b.size(); ++i) b.add(i, shot[static_cast<std::size_t>(i)]);
    Click(b, 0.07f, 4200, 0.9f, 0.2f, 19);
    return b.finish(0.95f);
}

std::vector<float> Blaster() {
    // A zap rather than a bang: a square wave diving in pitch, ring-modulated into a buzz, over
    // a hiss of charged air.
    Buffer b(0.5f);
    Oscillator carrier(Wave::Square);
    Oscillator ring(Wave::Sine);
    Noise noise(20);
    Highpass hiss(4000);
    Lowpass soften(5000);
    b.addSpan(0, 0.5f, [&](float t) {
        float hz = Glide(1600, 120, t, 0.35f);
        float zap = soften(carrier.next(hz)) * (0.6f + 0.4f * ring.next(hz * 1.41f));
        return zap * AttackDecay(t, 0.003f, 0.15f) + hiss(noise.next()) * 0.5f * Decay(t, 0.05f);
    });
    return b.finish(0.8f);
}

std::vector<float> Explosion() {
    Buffer b(1.6f);
    Noise noise(17);
    Noise sparks(18);
    Lowpass blast(3000);
    Oscillator rumble(Wave::Sine);
    b.addSpan(0, 1.6f, [&](float t) {
        blast.setCutoff(Glide(3000, 150, t, 1.2f));
        // Sparse crackle: the occasional large noise sample let through.
        float s = sparks.next();
        float crackle = std::fabs(s) > 0.985f ? s * Decay(t, 0.3f) : 0.0f;
        return blast(noise.next()) * 1.6f * AttackDecay(t, 0.005f, 0.45f) +
               rumble.next(Glide(55, 30, t, 1.0f)) * 0.7f * Decay(t, 0.5f) + crackle;
    });
    return b.finish(1.0f);
}

std::vector<float> DryClick() {
    Buffer b(0.08f);
    Click(b, 0, 3500, 1.0f, 0, 21);
    Click(b, 0.025f, 5000, 0.3f, 0, 22);
    return b.finish(0.7f);
}

std::vector<float> Reload() {
    Buffer b(0.9f);
    Click(b, 0.05f, 2500, 0.8f, 0.3f, 23);  // magazine released
    Slide(b, 0.15f, 0.2f, 800, 1600, 0.5f, 24);
    Click(b, 0.55f, 1800, 1.0f, 0.8f, 25);  // magazine seated
    Click(b, 0.62f, 4200, 0.6f, 0, 26);
    return b.finish(0.8f);
}

std::vector<float> Pump() {
    Buffer b(0.55f);
    Slide(b, 0, 0.12f, 600, 1400, 0.9f, 27);
    Click(b, 0.12f, 2200, 0.7f, 0.4f, 28);
    Slide(b, 0.25f, 0.12f, 1400, 700, 0.9f, 29);
    Click(b, 0.38f, 1500, 1.0f, 1.0f, 30);
    return b.finish(0.85f);
}

std::vector<float> Bolt() {
    Buffer b(0.7f);
    Click(b, 0, 4000, 0.8f, 0, 31);
    Slide(b, 0.08f, 0.17f, 1800, 2600, 0.6f, 32);
    Click(b, 0.3f, 3000, 0.7f, 0.2f, 33);
    Slide(b, 0.42f, 0.13f, 2600, 1800, 0.6f, 34);
    Click(b, 0.6f, 2000, 1.0f, 0.7f, 35);
    return b.finish(0.8f);
}

std::vector<float> Ready() {
    Buffer b(0.35f);
    Slide(b, 0, 0.2f, 1000, 3000, 0.7f, 36);
    Click(b, 0.22f, 4500, 1.0f, 0.2f, 37);
    return b.finish(0.75f);
}

std::vector<float> Switch() {
    Buffer b(0.22f);
    Noise cloth(38);
    Lowpass soft(700);
    b.addSpan(0, 0.2f, [&](float t) { return soft(cloth.next()) * 0.6f * std::sin(3.14159265f * t / 0.2f); });
    Click(b, 0, 2000, 0.8f, 0.1f, 39);
    Click(b, 0.09f, 2600, 0.9f, 0.1f, 40);
    return b.finish(0.7f);
}

}  // namespace

RecipeList WeaponRecipes() {
    return {
        {"shot_pistol", Pistol},   {"shot_smg", Smg},        {"shot_rifle", Rifle},
        {"shot_shotgun", Shotgun}, {"shot_sniper", Sniper},  {"shot_machinegun", MachineGun},
        {"shot_blaster", Blaster}, {"explosion", Explosion}, {"dry_click", DryClick},
        {"reload", Reload},        {"pump", Pump},           {"bolt", Bolt},
        {"ready", Ready},          {"switch", Switch},
    };
}

}  // namespace engine::synth
