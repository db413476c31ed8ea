/*
 * Holds a clip's samples, either given up front or synthesized on first demand, and maps clip
 * fields to names in the shared SoundLibrary. Both constructors pass the rate through ValidRate(),
 * so the length division has a positive divisor. The length is computed from samples(), so asking
 * for it also triggers synthesis.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundLibrary.h"

namespace engine {

namespace {
constexpr int kDefaultRate = 22050;
int ValidRate(int rate) { return rate > 0 ? rate : kDefaultRate; }
}  // namespace

AudioClip::AudioClip(std::string clipName, int rate, std::vector<float> samples)
    : name(std::move(clipName)), sampleRate(ValidRate(rate)), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string clipName, int rate, Synthesis make)
    : name(std::move(clipName)), sampleRate(ValidRate(rate)), make_(make) {}

const std::vector<float>& AudioClip::samples() const {
    // Threads that arrive during the first call wait until samples_ is filled. If make_ throws,
    // the flag stays unset and the next caller tries again.
    if (make_) std::call_once(made_, [this] { samples_ = make_(); });
    return samples_;
}

float AudioClip::length() const { return static_cast<float>(lengthSeconds()); }

// For example, 11025 samples at 22050 per second last 0.5 seconds.
double AudioClip::lengthSeconds() const { return static_cast<double>(samples().size()) / sampleRate; }

ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

ClipRef MakeSynthesizedClip(std::string name, int sampleRate, AudioClip::Synthesis make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, make);
}

Value FieldTraits<ClipRef>::get(const ClipRef& clip) { return clip ? Value(clip->name) : Value(); }

bool FieldTraits<ClipRef>::set(ClipRef& field, const Value& value) {
    if (value.isNone()) {
        field = nullptr;
        return true;
    }
    const std::string* name = value.as<std::string>();
    if (!name) return false;
    ClipRef found = SoundLibrary::shared().find(*name);
    if (!found) return false;
    field = std::move(found);
    return true;
}

}  // namespace engine
