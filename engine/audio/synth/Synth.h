#pragma once
// The building blocks of the synthesized sounds: a seeded noise source, oscillators, simple
// filters, envelopes and a sample buffer that notes are added into. Everything is plain
// arithmetic on floats with our own noise generator, so the same build makes the same bytes.
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr int kRate = 22050;
inline constexpr float kTwoPi = 6.28318530718f;

/// White noise in [-1, 1] from xorshift32; each sound seeds its own.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ >> 8) / 8388607.5f - 1.0f;
    }

private:
    std::uint32_t s_;
};

/// One-pole low-pass; the cutoff may change every sample.
class Lowpass {
public:
    explicit Lowpass(float cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * hz / kRate); }
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1;
    float y_ = 0;
};

/// One-pole high-pass: the input minus its low-passed self.
class Highpass {
public:
    explicit Highpass(float cutoffHz) : low_(cutoffHz) {}
    void setCutoff(float hz) { low_.setCutoff(hz); }
    float operator()(float x) { return x - low_(x); }

private:
    Lowpass low_;
};

/// State-variable band-pass (Chamberlin); `resonance` in (0, 2], lower rings longer.
class Bandpass {
public:
    Bandpass(float centreHz, float resonance) : q_(resonance) { setCentre(centreHz); }
    void setCentre(float hz) { f_ = 2.0f * std::sin(3.14159265f * std::fmin(hz, kRate * 0.2f) / kRate); }
    float operator()(float x) {
        low_ += f_ * band_;
        float high = x - low_ - q_ * band_;
        band_ += f_ * high;
        return band_;
    }

private:
    float f_ = 0;
    float q_;
    float low_ = 0;
    float band_ = 0;
};

enum class Wave { Sine, Saw, Square, Triangle };

/// A phase accumulator whose frequency may change every sample.
class Oscillator {
public:
    explicit Oscillator(Wave wave, float phase = 0) : wave_(wave), phase_(phase) {}
    float next(float hz) {
        float v = shape(phase_);
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return v;
    }

private:
    float shape(float p) const {
        switch (wave_) {
            case Wave::Sine: return std::sin(kTwoPi * p);
            case Wave::Saw: return 2.0f * p - 1.0f;
            case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
            case Wave::Triangle: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        }
        return 0;
    }
    Wave wave_;
    float phase_;
};

/// exp(-t / tau): 1 at t = 0, 37 % after tau seconds.
inline float Decay(float t, float tau) { return std::exp(-t / tau); }
/// A linear rise over `attack` seconds followed by an exponential decay.
inline float AttackDecay(float t, float attack, float tau) { return t < attack ? t / attack : Decay(t - attack, tau); }
/// Frequency of a note `semitones` above A4 (440 Hz).
inline float NoteHz(float semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }
/// Exponential glide from `from` to `to` Hz over `seconds`, holding `to` afterwards.
inline float Glide(float from, float to, float t, float seconds) {
    float u = t < seconds ? t / seconds : 1.0f;
    return from * std::pow(to / from, u);
}

/// The samples of one sound. Notes are added in; a looping buffer wraps what runs past its end
/// back to the start, so a loop's tails carry over seamlessly.
class Buffer {
public:
    Buffer(float seconds, bool wraps = false)
        : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), wraps_(wraps) {}

    int size() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    /// Adds `v` at sample `i`; outside the buffer it wraps or is dropped.
    void add(int i, float v) {
        int n = size();
        if (n == 0) return;
        if (wraps_) i = ((i % n) + n) % n;
        if (i >= 0 && i < n) samples_[static_cast<std::size_t>(i)] += v;
    }
    /// Calls `fn(t)` for each sample of a span starting at `start` seconds, `t` measured from
    /// that start, and adds what it returns.
    template <class Fn>
    void addSpan(float start, float seconds, Fn&& fn) {
        int first = static_cast<int>(std::lround(start * kRate));
        int count = static_cast<int>(std::lround(seconds * kRate));
        for (int k = 0; k < count; ++k) add(first + k, fn(static_cast<float>(k) / kRate));
    }
    /// Feeds the buffer back into itself after `delay` seconds: a room's repeating echo.
    void echo(float delay, float feedback);
    /// Scales to the given peak and fades the last few milliseconds of a one-shot to avoid a click.
    std::vector<float> finish(float peak);

private:
    std::vector<float> samples_;
    bool wraps_;
};

/// How a note sounds: its wave, a low-pass cutoff, and an attack then exponential decay.
struct NoteShape {
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    /// Decay time constant; a large value holds the note like an organ.
    float tau = 0.3f;
    float cutoff = 8000;
    float level = 1;
};

/// Adds one note of `seconds` starting at `at`, fading out over its last 20 ms.
void AddNote(Buffer& b, float at, float seconds, float hz, const NoteShape& shape);

}  // namespace engine::synth
