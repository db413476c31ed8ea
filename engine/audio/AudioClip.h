#pragma once
// A sound: mono float samples at a sample rate, shared and immutable once made. Sources,
// one-shots and the mixer all hold the same ClipRef; nothing ever writes into a clip (a
// synthesized one is made once, on first use, and never changes after).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace engine {

class AudioClip {
public:
    /// Makes a clip's samples, at its sample rate; the same every call.
    using Synthesis = std::vector<float> (*)();

    /// A clip of samples already made. A non-positive rate becomes 22050.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// A clip whose samples `make` synthesizes the first time they or the length are asked for
    /// (a source playing it asks), so a clip never played costs nothing.
    AudioClip(std::string name, int sampleRate, Synthesis make);

    std::string name;
    /// Samples per second, > 0.
    int sampleRate = 22050;

    /// Mono, nominally in [-1, 1]. Safe from any thread, also the first call.
    const std::vector<float>& samples() const;
    /// Seconds at pitch 1: the sample count over the sample rate.
    float length() const;
    /// The clip's duration as the playback clock measures it (double, exact for these counts).
    double lengthSeconds() const;

private:
    Synthesis make_ = nullptr;
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

/// A clip made from samples already synthesized or loaded. A non-positive rate becomes 22050.
ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples);
/// A clip synthesized by `make` on first use (see AudioClip).
ClipRef MakeSynthesizedClip(std::string name, int sampleRate, AudioClip::Synthesis make);

/// A clip field reads as the clip's name (none when empty) and accepts a name of the shared
/// sound library (none clears it). An unknown name is refused and leaves the field as it was.
template <>
struct FieldTraits<ClipRef> {
    static Value get(const ClipRef& clip);
    static bool set(ClipRef& field, const Value& value);
};

}  // namespace engine
