#pragma once
// The world's audio: the audio clock, the master volume and pause, the sources that are
// playing, and the mixer. Headless and windowed take the same path; a window only adds an
// output ring that the audio device drains.
//
// Each frame, at endFrame, the system brings every playing source up to date (finished sounds
// end there, so isPlaying turns false even when nothing asks). With an output attached it then
// mixes the frame's real time worth of samples into the ring; without one nothing is mixed
// unless render() is called (tests do), so headless runs cost no mixing.
//
// The audio clock is the sum of the frames' unscaled delta times (a time scale of 0 does not
// stop it) and stands still while paused. It is counted in double precision, so a clip of L
// seconds played at pitch p reads as ended exactly once L / p seconds of frames have passed.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRing.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

class AudioSystem : public WorldSystem {
public:
    /// Seconds of sound the output ring holds at most, and the lead the mixer keeps in it.
    static constexpr double kRingSeconds = 0.5;
    static constexpr double kLeadSeconds = 0.06;

    explicit AudioSystem(World& world);

    /// The shared, synthesized clips.
    const SoundLibrary& library() const { return SoundLibrary::shared(); }
    /// The library's clip of that name; an unknown name is a logged error and gives none.
    ClipRef clip(std::string_view name);

    float masterVolume() const { return masterVolume_; }
    /// Clamped to [0, 1]; applies from the next mixed sample.
    void setMasterVolume(float volume);
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    /// Audio-clock seconds now (see the header note).
    double clock();

    /// Mixes what every source plays now into `outInterleaved` (stereo frames at the mixer's
    /// rate), advancing the mixer's voices; silence while paused.
    void render(std::span<float> outInterleaved);

    /// Attaches an audio device running at `sampleRate`: from now on every frame mixes its
    /// real time into the returned ring, which the device's callback reads from its own thread
    /// (AudioRing::read). The ring stays valid for as long as the device holds it.
    std::shared_ptr<AudioRing> attachOutput(int sampleRate);
    void detachOutput();
    bool hasOutput() const { return output_ != nullptr; }
    const Mixer& mixer() const { return mixer_; }

    // ---- called by AudioSource and AudioListener ------------------------------------------
    std::uint64_t newVoiceId() { return ++lastVoice_; }
    /// Keeps the source in the end-of-frame pass until it has nothing left to play.
    void track(AudioSource& source);
    void setListener(AudioListener* listener);
    /// Drops `listener` if it is the one in use, falling back to another enabled one.
    void clearListener(AudioListener* listener);
    AudioListener* listener() const { return listener_.get(); }

    void endFrame() override;

private:
    void collectVoices();
    void mixIntoOutput();

    World& world_;
    float masterVolume_ = 1;
    bool paused_ = false;
    double clock_ = 0;
    int clockFrame_;
    std::uint64_t lastVoice_ = 0;
    std::vector<Handle<AudioSource>> playing_;
    Handle<AudioListener> listener_;
    Mixer mixer_;
    std::shared_ptr<AudioRing> output_;
    double pendingFrames_ = 0;
    std::vector<MixerVoice> voices_;
    std::vector<float> scratch_;
};

}  // namespace engine
