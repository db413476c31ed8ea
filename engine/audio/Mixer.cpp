/*
 * Sums voices into one stereo block, keeping a cursor per voice id so that each sound continues
 * across calls. A render marks the cursors it meets, mixes their voices, forgets the unmarked ones
 * and clamps the sum last, so loud voices can still cancel each other out before the limit
 * applies.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

Mixer::Cursor& Mixer::cursorFor(const MixerVoice& v) {
    for (Cursor& c : cursors_)
        if (c.id == v.id) return c;
    double start = v.clip ? std::max(0.0, v.startSeconds) * v.clip->sampleRate : 0.0;
    // Starting at the target gains lets a new voice begin at full strength, with no glide.
    cursors_.push_back({v.id, start, v.gainLeft, v.gainRight, false, false});
    return cursors_.back();
}

// Needs a clip with samples and at least one output frame, because the gain steps divide by the
// frame count.
void Mixer::mixVoice(const MixerVoice& v, Cursor& c, std::span<float> out) const {
    const std::vector<float>& s = v.clip->samples();
    const double n = static_cast<double>(s.size());
    // A 22050 Hz clip at rate 1 into 44100 Hz output advances half a sample per frame.
    const double step = static_cast<double>(v.clip->sampleRate) / outputRate_ * v.rate;
    const std::size_t frames = out.size() / 2;
    const float dl = (v.gainLeft - c.gainLeft) / static_cast<float>(frames);
    const float dr = (v.gainRight - c.gainRight) / static_cast<float>(frames);
    float gl = c.gainLeft, gr = c.gainRight;
    for (std::size_t f = 0; f < frames; ++f) {
        if (c.position >= n) {
            if (!v.loop) {
                c.finished = true;
                break;
            }
            // Keeps the overshoot, so 100.5 in a clip of 100 samples resumes at 0.5 and the loop
            // stays in time.
            c.position = std::fmod(c.position, n);
        }
        const std::size_t i = static_cast<std::size_t>(c.position);
        const float frac = static_cast<float>(c.position - static_cast<double>(i));
        const std::size_t next = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
        const float sample = s[i] + (s[next] - s[i]) * frac;
        gl += dl;
        gr += dr;
        out[2 * f] += sample * gl;
        out[2 * f + 1] += sample * gr;
        c.position += step;
    }
    c.gainLeft = v.gainLeft;
    c.gainRight = v.gainRight;
}

void Mixer::render(std::span<const MixerVoice> voices, std::span<float> outInterleaved) {
    std::fill(outInterleaved.begin(), outInterleaved.end(), 0.0f);
    std::span<float> out = outInterleaved.first(outInterleaved.size() - outInterleaved.size() % 2);
    for (Cursor& c : cursors_) c.seen = false;
    for (const MixerVoice& v : voices) {
        Cursor& c = cursorFor(v);
        c.seen = true;
        // A finished cursor stays while its id is still listed, which keeps the sound from
        // starting over.
        if (!v.clip || v.clip->samples().empty()) c.finished = true;
        // A held voice (rate 0) is silent rather than a constant offset.
        if (!c.finished && v.rate > 0 && !out.empty()) mixVoice(v, c, out);
    }
    std::erase_if(cursors_, [](const Cursor& c) { return !c.seen; });
    for (float& x : out) x = std::clamp(x, -1.0f, 1.0f);
}

}  // namespace engine
