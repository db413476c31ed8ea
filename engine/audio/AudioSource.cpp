/*
 * Tracks one main clip and a list of one-shots as playheads on the audio clock. Starting a sound
 * creates a playhead with a new voice id and registers the source with the AudioSystem. Most calls
 * go through refresh() first, which drops finished sounds and applies changes to clip, pitch and
 * loop, so later steps see current state. collectVoices() then turns the surviving playheads into
 * mixer voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSource::audio() const { return world().system<AudioSystem>(); }

float AudioSource::effectiveRate() const { return std::clamp(pitch, 0.0f, 3.0f); }

bool AudioSource::refuseWhenDisabled(const char* call) {
    if (isActiveAndEnabled()) return false;
    log().warning(std::string("Can not play a disabled audio source (") + call + " on '" + gameObject().name() + "')");
    return true;
}

void AudioSource::startMain(double now) {
    main_ = AudioPlayhead{};
    main_.clip = clip;
    main_.voice = audio().newVoiceId();
    main_.anchorClock = now;
    main_.anchorPosition = startAt_;
    main_.rate = effectiveRate();
    main_.loop = loop;
    mainActive_ = true;
    // The start position set by setTime() is used once; a later Play starts from 0 again.
    startAt_ = 0;
    audio().track(*this);
}

void AudioSource::resumeAll(double now) {
    if (mainActive_) main_.resume(now);
    for (AudioPlayhead& shot : oneShots_) shot.resume(now);
    paused_ = false;
}

void AudioSource::Play() {
    if (refuseWhenDisabled("Play")) return;
    refresh();
    double now = audio().clock();
    // Read before resumeAll(), which clears paused_. A source paused with just one-shots resumes
    // them and still starts the clip below.
    bool resumedMain = paused_ && mainActive_;
    if (paused_) resumeAll(now);
    if (resumedMain) return;
    // A main clip that is already playing restarts here: startMain() replaces its playhead and
    // takes a new voice id.
    if (clip) startMain(now);
}

void AudioSource::Pause() {
    // With nothing sounding there is nothing to hold, so the source is not marked paused.
    if (!refresh()) return;
    double now = audio().clock();
    if (mainActive_) main_.pause(now);
    for (AudioPlayhead& shot : oneShots_) shot.pause(now);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    refresh();
    resumeAll(audio().clock());
}

// Clearing the playheads is enough to end the sound: refresh() then returns false and
// collectVoices() adds no voices.
void AudioSource::Stop() {
    mainActive_ = false;
    oneShots_.clear();
    paused_ = false;
    startAt_ = 0;
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        log().error("PlayOneShot was called with no clip on '" + gameObject().name() + "'");
        return;
    }
    if (refuseWhenDisabled("PlayOneShot")) return;
    refresh();
    double now = audio().clock();
    if (paused_) resumeAll(now);
    // New shots are appended, so the front one is the oldest.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    AudioPlayhead shot;
    shot.clip = oneShot;
    shot.voice = audio().newVoiceId();
    shot.anchorClock = now;
    shot.rate = effectiveRate();
    shot.volumeScale = std::max(0.0f, volumeScale);
    oneShots_.push_back(std::move(shot));
    audio().track(*this);
}

bool AudioSource::isPlaying() const {
    refresh();
    return !paused_ && (mainActive_ || !oneShots_.empty());
}

float AudioSource::time() const {
    refresh();
    return static_cast<float>(mainActive_ ? main_.position(audio().clock()) : startAt_);
}

void AudioSource::setTime(float seconds) {
    refresh();
    // While playing, the limit comes from the playing clip; when stopped, from the clip that the
    // next Play would start. Without a clip the length is 0, so the position becomes 0.
    const ClipRef& target = mainActive_ ? main_.clip : clip;
    double length = target ? target->lengthSeconds() : 0.0;
    double at = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (!mainActive_) {
        startAt_ = at;
        return;
    }
    // A seek is a jump: a new voice starts there rather than the old one sliding over.
    main_.anchorPosition = at;
    // Position and clock form one anchor and must change together, or time elapsed since the old
    // anchor would be added to the new position. A paused main clip stays paused at the new
    // position.
    main_.anchorClock = audio().clock();
    main_.voice = audio().newVoiceId();
}

// Const because isPlaying() and time() need it; the playheads it updates are mutable. It returns
// true for a paused source that still holds sounds, since their positions stand still and do not
// reach the end.
bool AudioSource::refresh() const {
    if (!mainActive_ && oneShots_.empty()) return false;
    double now = audio().clock();
    float rate = effectiveRate();
    if (mainActive_) {
        // The end is tested with the old rate and loop, because those applied until now. Setting
        // loop after a clip has run out therefore does not revive it.
        if (main_.clip != clip || main_.ended(now)) {
            mainActive_ = false;
            startAt_ = 0;
        } else if (main_.rate != rate || main_.loop != loop) {
            // After one second at pitch 1, a change to 2 anchors the clip at 1.0, and the next
            // second adds 2 more. Applying the new pitch to the old anchor would make the position
            // jump.
            main_.reanchor(now, rate, loop);
        }
    }
    // Finished shots go before the rate update, which would otherwise re-anchor sounds that have
    // already ended.
    std::erase_if(oneShots_, [now](const AudioPlayhead& shot) { return shot.ended(now); });
    for (AudioPlayhead& shot : oneShots_)
        if (shot.rate != rate) shot.reanchor(now, rate, false);
    return mainActive_ || !oneShots_.empty();
}

// Does not call refresh(), so run that first in the same pass; otherwise finished sounds are still
// added. The source's volume and mute are not applied here, so the gains passed in must already
// include them.
void AudioSource::collectVoices(float gainLeft, float gainRight, std::vector<MixerVoice>& outVoices) const {
    if (paused_) return;
    double now = audio().clock();
    auto add = [&](const AudioPlayhead& p) {
        outVoices.push_back(
            {p.voice, p.clip, p.position(now), p.rate, p.loop, gainLeft * p.volumeScale, gainRight * p.volumeScale});
    };
    if (mainActive_) add(main_);
    for (const AudioPlayhead& shot : oneShots_) add(shot);
}

void AudioSource::OnEnable() {
    // OnDisable() has rewound the source, so enabling it again plays from the start.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Fields(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("loop", loop);
    v.field("volume", volume);
    v.field("pitch", pitch);
    v.field("playOnAwake", playOnAwake);
    v.field("mute", mute);
    v.field("panStereo", panStereo);
    v.field("spatialBlend", spatialBlend);
    v.field("minDistance", minDistance);
    v.field("maxDistance", maxDistance);
    v.field("rolloffMode", rolloffMode);
    v.op("Play", this, &AudioSource::Play);
    v.op("Pause", this, &AudioSource::Pause);
    v.op("UnPause", this, &AudioSource::UnPause);
    v.op("Stop", this, &AudioSource::Stop);
    v.op("PlayOneShot", this, &AudioSource::PlayOneShot);
}

}  // namespace engine
