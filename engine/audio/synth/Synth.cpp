/*
 * Sums notes into a buffer and turns the result into final samples. Echo covers only what was
 * added before it, so it follows the notes. Finish comes last because it moves the samples out of
 * the buffer.
 */
#include "engine/audio/synth/Synth.h"

#include <algorithm>

namespace engine::synth {

void Buffer::echo(float delay, float feedback) {
    std::size_t d = static_cast<std::size_t>(std::lround(delay * kRate));
    if (d == 0) return;
    // Running forward reads samples that already carry the echo, so one impulse repeats at
    // feedback, then feedback squared; repeats past the end are dropped.
    for (std::size_t i = d; i < samples_.size(); ++i) samples_[i] += samples_[i - d] * feedback;
}

void AddNote(Buffer& b, float at, float seconds, float hz, const NoteShape& shape) {
    Oscillator osc(shape.wave);
    Lowpass tone(shape.cutoff);
    const float release = std::min(0.02f, seconds * 0.5f);
    b.addSpan(at, seconds, [&](float t) {
        float tail = t > seconds - release ? (seconds - t) / release : 1.0f;
        return tone(osc.next(hz)) * shape.level * AttackDecay(t, shape.attack, shape.tau) * tail;
    });
}

std::vector<float> Buffer::finish(float peak) {
    float max = 0;
    for (float s : samples_) max = std::max(max, std::fabs(s));
    float gain = max > 0 ? peak / max : 0.0f;
    for (float& s : samples_) s *= gain;
    if (!wraps_) {
        int fade = std::min(size(), kRate / 200);
        for (int k = 0; k < fade; ++k)
            samples_[static_cast<std::size_t>(size() - 1 - k)] *= static_cast<float>(k) / fade;
    }
    return std::move(samples_);
}

}  // namespace engine::synth
