// Two background loops of drums, bass and a chord pad, sequenced on a beat grid into wrapping
// buffers so they loop seamlessly. "music_1" is slow and brooding in A minor; "music_2" is a
// driving D minor track with four-on-the-floor drums and an arpeggiated lead in its second half.
#include <array>
#include <cstdint>

#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine::synth {
namespace {

using Chord = std::array<float, 3>;  // semitones from A4

struct Song {
    float bpm;
    int bars;
    std::vector<Chord> chords;  // one per bar, repeated when the song has more bars
    std::vector<float> roots;   // bass note per bar
    bool fourOnTheFloor;
    bool offbeatBass;
    bool leadInSecondHalf;
    float padCutoff;
    std::uint32_t seed;
};

void Kick(Buffer& b, float at) {
    Oscillator body(Wave::Sine);
    b.addSpan(at, 0.3f, [&](float t) { return body.next(Glide(120, 45, t, 0.08f)) * Decay(t, 0.09f) * 0.9f; });
}

void Snare(Buffer& b, float at, std::uint32_t seed) {
    Noise noise(seed);
    Bandpass snap(2500, 0.9f);
    Oscillator shell(Wave::Triangle);
    b.addSpan(at, 0.25f, [&](float t) {
        return snap(noise.next()) * 0.9f * Decay(t, 0.06f) + shell.next(185) * 0.3f * Decay(t, 0.03f);
    });
}

void Hat(Buffer& b, float at, float level, std::uint32_t seed) {
    Noise noise(seed);
    Highpass air(6000);
    b.addSpan(at, 0.06f, [&](float t) { return air(noise.next()) * level * Decay(t, 0.012f); });
}

std::vector<float> Render(const Song& s) {
    const float beat = 60.0f / s.bpm;
    const float bar = 4 * beat;
    Buffer b(s.bars * bar, true);
    std::uint32_t seed = s.seed;
    for (int i = 0; i < s.bars; ++i) {
        const Chord& chord = s.chords[static_cast<std::size_t>(i) % s.chords.size()];
        const float root = s.roots[static_cast<std::size_t>(i) % s.roots.size()];
        const float t0 = i * bar;
        for (int q = 0; q < 4; ++q) {
            if (s.fourOnTheFloor || q % 2 == 0) Kick(b, t0 + q * beat);
            if (q % 2 == 1) Snare(b, t0 + q * beat, ++seed);
        }
        const int hatsPerBeat = s.fourOnTheFloor ? 4 : 2;
        for (int h = 0; h < 4 * hatsPerBeat; ++h)
            Hat(b, t0 + h * beat / hatsPerBeat, h % hatsPerBeat == 0 ? 0.35f : 0.2f, ++seed);
        NoteShape bass{Wave::Saw, 0.005f, 0.25f, 420, 0.8f};
        for (int e = 0; e < 8; ++e) {
            if (s.offbeatBass && e % 2 == 0) continue;
            AddNote(b, t0 + e * beat / 2, beat / 2 * 0.9f, NoteHz(root), bass);
        }
        NoteShape pad{Wave::Saw, 0.3f, 20, s.padCutoff, 0.18f};
        for (float n : chord) {
            AddNote(b, t0, bar, NoteHz(n), pad);
            AddNote(b, t0, bar, NoteHz(n) * 1.006f, pad);  // the detuned twin gives the pad its width
        }
        if (s.leadInSecondHalf && i >= s.bars / 2) {
            NoteShape lead{Wave::Square, 0.003f, 0.12f, 2500, 0.3f};
            for (int k = 0; k < 16; ++k)
                AddNote(b, t0 + k * beat / 4, beat / 4, NoteHz(chord[static_cast<std::size_t>(k % 3)] + 24), lead);
        }
    }
    return b.finish(0.7f);
}

std::vector<float> Music1() {
    return Render({96,
                   4,
                   {{-12, -9, -5}, {-12, -9, -5}, {-16, -12, -9}, {-17, -13, -10}},
                   {-36, -36, -40, -41},
                   false,
                   false,
                   false,
                   1200,
                   71});
}

std::vector<float> Music2() {
    return Render({132,
                   8,
                   {{-19, -16, -12}, {-23, -19, -16}, {-21, -17, -14}, {-24, -20, -17}},
                   {-31, -35, -33, -36},
                   true,
                   true,
                   true,
                   1800,
                   72});
}

}  // namespace

RecipeList MusicRecipes() { return {{"music_1", Music1}, {"music_2", Music2}}; }

}  // namespace engine::synth
