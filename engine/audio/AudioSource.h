#pragma once
// A component that plays clips: one main clip (`clip`, optionally looping) and any number of
// overlapping one-shots.
//
// Clock: sources follow the audio clock, which is the world's unscaled (real) time, so sounds
// go on while the game is paused with timeScale 0; only AudioListener's pause holds them.
// A sound started in frame N has been playing for the unscaled time of the frames after N.
//
// isPlaying is true while the main clip or any one-shot is sounding and the source is not
// paused: a clip that does not loop stops once length / pitch seconds have passed, looping
// ones play until stopped. This is what "is the source silent?" needs (a dry-fire click that
// must not overlap the source's other sounds). A one-shot never changes `clip` and never
// starts or stops the main clip.
//
// Changing `clip` while it plays stops the main clip (one-shots go on). Changing `pitch` or
// `loop` while playing takes effect from the moment the source is next observed: any call on
// it, or the audio system's pass at the end of every frame. Pitch is clamped to [0, 3] (0
// holds the position), volume to [0, 1]. Disabling the component or deactivating its object
// stops everything; enabling it plays the clip when `playOnAwake` is set. Play calls on a
// disabled source are refused with a warning, as is a one-shot without a clip.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayhead.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;
struct MixerVoice;

/// How a 3D sound fades with distance from the listener.
enum class AudioRolloffMode {
    /// Full volume inside minDistance, then minDistance / distance (held beyond maxDistance).
    Logarithmic,
    /// Full volume inside minDistance, falling in a straight line to silence at maxDistance.
    Linear,
};

class AudioSource : public Component {
    ZED_COMPONENT(AudioSource)
public:
    /// At most this many one-shots sound at once on one source; a new one drops the oldest.
    static constexpr int kMaxOneShots = 32;

    ClipRef clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnAwake = true;
    /// Silences the source; it still plays (isPlaying, time) as if heard.
    bool mute = false;
    /// -1 left .. 1 right, for the 2D part of the sound.
    float panStereo = 0;
    /// 0: plain 2D sound; 1: positioned at the object, heard from the AudioListener.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    /// Starts `clip` from the beginning (or from `setTime`'s position); a paused source resumes
    /// instead, without restarting.
    void Play();
    /// Holds the main clip and the one-shots where they are; isPlaying reads false meanwhile.
    void Pause();
    /// Resumes a paused source; does nothing otherwise.
    void UnPause();
    /// Ends the main clip and every one-shot, rewinding to 0.
    void Stop();
    /// Plays `oneShot` once over whatever the source plays, at volume × volumeScale, following
    /// the source's pitch. On a paused source it resumes everything first.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);

    bool isPlaying() const;
    /// Clip seconds of the main clip (where the next Play starts when it is stopped).
    float time() const;
    /// Seeks the main clip, clamped to [0, clip length].
    void setTime(float seconds);

    /// The audio system's pass: brings the playheads up to date (finished sounds removed,
    /// pitch/loop changes applied) and reports whether anything is still playing or paused.
    bool refresh() const;
    /// Appends one mixer voice per sound playing now, with the given per-channel gains.
    void collectVoices(float gainLeft, float gainRight, std::vector<MixerVoice>& outVoices) const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    AudioSystem& audio() const;
    float effectiveRate() const;
    bool refuseWhenDisabled(const char* call);
    void startMain(double now);
    void resumeAll(double now);

    // Mutable: observing a source brings its playheads up to date.
    mutable AudioPlayhead main_;
    mutable bool mainActive_ = false;
    mutable std::vector<AudioPlayhead> oneShots_;
    mutable double startAt_ = 0;
    bool paused_ = false;
};

}  // namespace engine
