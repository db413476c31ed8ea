#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundLibrary.h"

namespace engine {

namespace {
constexpr int kDefaultRate = 22050;
}

float AudioClip::length() const { return static_cast<float>(lengthSeconds()); }

double AudioClip::lengthSeconds() const {
    int rate = sampleRate > 0 ? sampleRate : kDefaultRate;
    return static_cast<double>(samples.size()) / rate;
}

ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate > 0 ? sampleRate : kDefaultRate;
    clip->samples = std::move(samples);
    return clip;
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
