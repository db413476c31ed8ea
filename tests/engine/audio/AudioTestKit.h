#pragma once
// Small helpers for the audio tests: clips of known length and content, a source on a fresh
// object, and loudness measures of rendered stereo frames.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine::test {

/// Frame time with an exact binary value, so clip ends fall on whole frames.
inline constexpr float kDt = 0.125f;

/// A clip of `samples` samples at `rate` Hz holding a steady tone of the given amplitude.
inline ClipRef ToneClip(int samples, int rate, float amplitude = 0.5f, float hz = 440) {
    std::vector<float> s(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) s[static_cast<std::size_t>(i)] = amplitude * std::sin(6.2831853f * hz * i / rate);
    return MakeClip("tone" + std::to_string(samples), rate, std::move(s));
}

/// A source on a new object, with playOnAwake off unless a test wants it.
inline AudioSource& NewSource(World& world, ClipRef clip, std::string name = "speaker") {
    return world.CreateObject(std::move(name)).AddComponent<AudioSource>([&](AudioSource& s) {
        s.clip = std::move(clip);
        s.playOnAwake = false;
    });
}

/// Root mean square of one channel (0 left, 1 right) of interleaved stereo frames.
inline float ChannelRms(std::span<const float> interleaved, int channel) {
    double sum = 0;
    std::size_t n = interleaved.size() / 2;
    for (std::size_t f = 0; f < n; ++f) sum += interleaved[2 * f + channel] * interleaved[2 * f + channel];
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
}

/// Mixes `frames` stereo frames of what the world plays now.
inline std::vector<float> Render(World& world, std::size_t frames) {
    std::vector<float> out(frames * 2);
    world.system<AudioSystem>().render(out);
    return out;
}

inline float Rms(World& world, std::size_t frames = 2048) {
    std::vector<float> out = Render(world, frames);
    return (ChannelRms(out, 0) + ChannelRms(out, 1)) / 2;
}

}  // namespace engine::test
