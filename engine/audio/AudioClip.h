#pragma once
// A sound: mono float samples at a sample rate, shared and immutable once made. Sources,
// one-shots and the mixer all hold the same ClipRef; nothing ever writes into a clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace engine {

struct AudioClip {
    std::string name;
    /// Samples per second, > 0.
    int sampleRate = 22050;
    /// Mono, nominally in [-1, 1].
    std::vector<float> samples;

    /// Seconds at pitch 1: the sample count over the sample rate.
    float length() const;
    /// The clip's duration as the playback clock measures it (double, exact for these counts).
    double lengthSeconds() const;
};

using ClipRef = std::shared_ptr<const AudioClip>;

/// A clip made from samples already synthesized or loaded. A non-positive rate becomes 22050.
ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples);

/// A clip field reads as the clip's name (none when empty) and accepts a name of the shared
/// sound library (none clears it). An unknown name is refused and leaves the field as it was.
template <>
struct FieldTraits<ClipRef> {
    static Value get(const ClipRef& clip);
    static bool set(ClipRef& field, const Value& value);
};

}  // namespace engine
