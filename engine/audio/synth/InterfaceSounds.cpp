// Interface sounds are clean tones; the jingles are short phrases of notes: a rising major
// arpeggio for a rank, a fanfare ending on a held chord for a win, a sagging minor fall for a loss.
#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine::synth {
namespace {

// Semitones from A4 of the notes the jingles use.
constexpr float kE4 = -5, kF4 = -4, kFs4 = -3, kG4 = -2, kC5 = 3, kE5 = 7, kG5 = 10, kC6 = 15;

std::vector<float> ButtonClick() {
    Buffer b(0.06f);
    AddNote(b, 0, 0.06f, 1500, {Wave::Sine, 0.001f, 0.012f, 8000, 1});
    AddNote(b, 0, 0.01f, 4000, {Wave::Triangle, 0.0005f, 0.002f, 8000, 0.4f});
    return b.finish(0.6f);
}

std::vector<float> Popup() {
    Buffer b(0.28f);
    Oscillator tone(Wave::Sine), octave(Wave::Sine);
    b.addSpan(0, 0.28f, [&](float t) {
        float hz = Glide(500, 1100, t, 0.2f);
        return (tone.next(hz) + 0.3f * octave.next(2 * hz)) * AttackDecay(t, 0.01f, 0.1f);
    });
    return b.finish(0.6f);
}

std::vector<float> Pickup() {
    Buffer b(0.22f);
    NoteShape chip{Wave::Square, 0.002f, 0.2f, 3000, 1};
    AddNote(b, 0, 0.08f, 880, chip);
    AddNote(b, 0.08f, 0.14f, 1320, chip);
    return b.finish(0.35f);
}

std::vector<float> Coin() {
    Buffer b(0.4f);
    AddNote(b, 0, 0.07f, 988, {Wave::Square, 0.001f, 1.0f, 6000, 1});
    AddNote(b, 0.07f, 0.33f, 1319, {Wave::Square, 0.001f, 0.15f, 6000, 1});
    return b.finish(0.35f);
}

std::vector<float> WaveWarning() {
    // A two-tone siren, two cycles; the buffer wraps so it loops without a seam.
    Buffer b(1.2f, true);
    NoteShape siren{Wave::Square, 0.01f, 100, 1500, 1};
    for (int k = 0; k < 4; ++k) AddNote(b, k * 0.3f, 0.3f, k % 2 == 0 ? 660.0f : 880.0f, siren);
    return b.finish(0.4f);
}

std::vector<float> RankUp() {
    Buffer b(1.3f);
    const float notes[] = {kC5, kE5, kG5, kC6};
    for (int k = 0; k < 4; ++k) {
        float length = k == 3 ? 0.9f : 0.35f;
        AddNote(b, k * 0.12f, length, NoteHz(notes[k]), {Wave::Triangle, 0.004f, 0.35f, 6000, 1});
        AddNote(b, k * 0.12f, length, 2 * NoteHz(notes[k]), {Wave::Sine, 0.002f, 0.15f, 8000, 0.3f});
    }
    return b.finish(0.7f);
}

std::vector<float> LevelWon() {
    Buffer b(2.4f);
    NoteShape brass{Wave::Saw, 0.02f, 0.6f, 2200, 1};
    const float run[] = {kG4, kC5, kE5, kG5};
    for (int k = 0; k < 4; ++k) AddNote(b, k * 0.15f, 0.2f, NoteHz(run[k]), brass);
    NoteShape held{Wave::Saw, 0.03f, 1.2f, 2000, 0.6f};
    for (float n : {kC5, kE5, kG5, kC6}) AddNote(b, 0.7f, 1.6f, NoteHz(n), held);
    return b.finish(0.75f);
}

std::vector<float> LevelLost() {
    // A slow chromatic fall on a muted horn, the last note wobbling as it sags.
    Buffer b(2.6f);
    const float fall[] = {kG4, kFs4, kF4};
    for (int k = 0; k < 3; ++k) AddNote(b, k * 0.45f, 0.42f, NoteHz(fall[k]), {Wave::Saw, 0.03f, 0.8f, 900, 1});
    Oscillator horn(Wave::Saw), wobble(Wave::Sine);
    Lowpass mute(800);
    b.addSpan(1.35f, 1.25f, [&](float t) {
        float hz = NoteHz(kE4) * (1.0f + 0.03f * wobble.next(5)) * Glide(1.0f, 0.94f, t, 1.25f);
        return mute(horn.next(hz)) * AttackDecay(t, 0.03f, 0.9f);
    });
    return b.finish(0.7f);
}

}  // namespace

RecipeList InterfaceRecipes() {
    return {
        {"button_click", ButtonClick}, {"popup", Popup},    {"pickup", Pickup},      {"coin", Coin},
        {"wave_warning", WaveWarning}, {"rank_up", RankUp}, {"level_won", LevelWon}, {"level_lost", LevelLost},
    };
}

}  // namespace engine::synth
