#pragma once
// Renders voices into interleaved stereo float frames. The mixer runs on the world's thread
// only: the audio system hands it plain voice descriptions taken from the sources, and the
// device thread reads finished samples from an AudioRing, never from the mixer.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One sound to render, described by value.
struct MixerVoice {
    /// Identifies the voice from one render to the next; its position is kept by id.
    std::uint64_t id = 0;
    ClipRef clip;
    /// Clip seconds where a voice the mixer has not seen yet begins.
    double startSeconds = 0;
    /// Playback rate (pitch), >= 0.
    float rate = 1;
    bool loop = false;
    float gainLeft = 1;
    float gainRight = 1;
};

class Mixer {
public:
    explicit Mixer(int outputRate = 44100);
    int outputRate() const { return outputRate_; }

    /// Overwrites `outInterleaved` (L R L R ..., whole frames) with the sum of `voices`, each
    /// resampled by linear interpolation and clamped to [-1, 1]. Voices carry on from where the
    /// previous call left them; ids absent from `voices` are forgotten. A gain change glides
    /// over the block rather than stepping, so volume changes do not click.
    void render(std::span<const MixerVoice> voices, std::span<float> outInterleaved);

    /// Voices currently remembered (for tests and the inspector).
    std::size_t voiceCount() const { return cursors_.size(); }

private:
    struct Cursor {
        std::uint64_t id;
        double position;  // in clip samples
        float gainLeft, gainRight;
        bool finished;
        bool seen;
    };
    Cursor& cursorFor(const MixerVoice& v);
    void mixVoice(const MixerVoice& v, Cursor& c, std::span<float> out) const;

    int outputRate_;
    std::vector<Cursor> cursors_;
};

}  // namespace engine
