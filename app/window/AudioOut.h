#pragma once
// The sound device: SDL audio playing what the world's AudioSystem mixes. The system mixes on
// the world's thread at the end of each frame into a ring; the device's callback only reads
// that ring, on SDL's audio thread. Master volume and mute stay with the AudioSystem.
#include <memory>

#include "engine/core/Result.h"

namespace engine {
class AudioRing;
class AudioSystem;
}  // namespace engine

namespace app {

class AudioOut {
public:
    /// Opens the default output device (stereo floats) and attaches it to `audio`. No device
    /// (or no audio driver) is an error; the game then plays silently. `audio` must outlive
    /// the AudioOut.
    static engine::Result<std::unique_ptr<AudioOut>> Open(engine::AudioSystem& audio);
    /// Stops the device, then detaches it from the audio system.
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    int sampleRate() const { return sampleRate_; }

private:
    AudioOut() = default;
    /// SDL's callback, on the audio thread: copies the ring's oldest frames (silence if short).
    static void pull(void* userdata, unsigned char* stream, int length);
    engine::AudioSystem* audio_ = nullptr;
    std::shared_ptr<engine::AudioRing> ring_;
    unsigned device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace app
