/*
 * Turns the list of playing sources into stereo sound. Once a frame, endFrame moves the clock,
 * drops sources that are done and, with an output attached and no pause, mixes the frame's time
 * into the ring. Mixing goes through render, which collects voices from the live sources at gains
 * set by the listener and the master volume, then hands them to the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct StereoGain {
    float left, right;
};

/// Balance law: the centre keeps both channels at full level, a pan turns the far one down.
StereoGain Pan(float pan) {
    // A pan of 0.25 gives left 0.75 and right 1, since min stops the near channel from rising
    // above full level.
    pan = std::clamp(pan, -1.0f, 1.0f);
    return {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
}

float DistanceGain(const AudioSource& s, float distance) {
    float lo = std::max(0.0f, s.minDistance);
    float hi = std::max(lo, s.maxDistance);
    if (distance <= lo) return 1;
    if (s.rolloffMode == AudioRolloffMode::Linear) return hi > lo ? std::max(0.0f, (hi - distance) / (hi - lo)) : 0.0f;
    return lo / std::min(distance, hi);
}

/// The source's loudness in each channel: its volume, its 2D pan, and, as far as it is
/// spatial, its distance and direction from the listener.
StereoGain SourceGain(const AudioSource& s, const AudioListener* listener, float master) {
    float level = s.mute ? 0.0f : master * std::clamp(s.volume, 0.0f, 1.0f);
    StereoGain flat = Pan(s.panStereo);
    float blend = listener ? std::clamp(s.spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend <= 0) return {flat.left * level, flat.right * level};
    Vector3 offset = s.transform().position() - listener->transform().position();
    float distance = offset.magnitude();
    float side = distance > 1e-4f ? Vector3::Dot(offset / distance, listener->transform().right()) : 0.0f;
    StereoGain spatial = Pan(side);
    float fade = DistanceGain(s, distance);
    // Moves from the flat gain towards the faded spatial one: a = 1, b = 0.5, fade = 0.5 and blend
    // = 0.5 give 0.625 of the level.
    auto mix = [&](float a, float b) { return (a + (b * fade - a) * blend) * level; };
    return {mix(flat.left, spatial.left), mix(flat.right, spatial.right)};
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world), clockFrame_(world.time().frameCount) {}

ClipRef AudioSystem::clip(std::string_view name) {
    ClipRef found = library().find(name);
    if (!found) world_.log().error("Unknown audio clip '" + std::string(name) + "'");
    return found;
}

void AudioSystem::setMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::setPaused(bool paused) {
    clock();  // the frame's time so far belongs to the state before the change
    paused_ = paused;
}

double AudioSystem::clock() {
    const Time& t = world_.time();
    // Only the first call in a frame adds its delta, so repeated calls within the frame return the
    // same time.
    if (t.frameCount != clockFrame_) {
        clockFrame_ = t.frameCount;
        if (!paused_) clock_ += static_cast<double>(t.unscaledDeltaTime);
    }
    return clock_;
}

void AudioSystem::track(AudioSource& source) {
    for (const Handle<AudioSource>& h : playing_)
        if (h == &source) return;
    playing_.emplace_back(&source);
}

void AudioSystem::setListener(AudioListener* listener) { listener_ = listener; }

void AudioSystem::clearListener(AudioListener* listener) {
    if (listener_ != listener) return;
    listener_ = nullptr;
    // The loop runs to the end, so the last enabled match wins.
    for (AudioListener* other : world_.FindObjectsOfType<AudioListener>())
        if (other != listener && other->isActiveAndEnabled()) listener_ = other;
}

void AudioSystem::collectVoices() {
    voices_.clear();
    const AudioListener* ears = listener_.get();
    for (const Handle<AudioSource>& h : playing_) {
        const AudioSource* source = h.get();
        if (!source || !source->refresh()) continue;
        StereoGain g = SourceGain(*source, ears, masterVolume_);
        source->collectVoices(g.left, g.right, voices_);
    }
}

void AudioSystem::render(std::span<float> outInterleaved) {
    // The mixer is not called here, so its voices keep their positions until the pause ends.
    if (paused_) {
        std::fill(outInterleaved.begin(), outInterleaved.end(), 0.0f);
        return;
    }
    collectVoices();
    mixer_.render(voices_, outInterleaved);
}

std::shared_ptr<AudioRing> AudioSystem::attachOutput(int sampleRate) {
    mixer_ = Mixer(sampleRate);
    output_ = std::make_shared<AudioRing>(static_cast<std::size_t>(kRingSeconds * mixer_.outputRate()));
    pendingFrames_ = 0;
    return output_;
}

void AudioSystem::detachOutput() { output_.reset(); }

void AudioSystem::mixIntoOutput() {
    const double rate = mixer_.outputRate();
    pendingFrames_ += static_cast<double>(world_.time().unscaledDeltaTime) * rate;
    std::size_t frames = static_cast<std::size_t>(pendingFrames_);
    // The fraction carries over: 48000 Hz at 1/144 s is 333.33 frames, and dropping the 0.33 each
    // time would slowly starve the ring.
    pendingFrames_ -= static_cast<double>(frames);
    // The device drains at its own pace: top the ring up when it runs low (start-up, a slow
    // frame) and never write past its end, so latency stays near the lead.
    const std::size_t fill = output_->available();
    const std::size_t lead = static_cast<std::size_t>(kLeadSeconds * rate);
    // At 48000 Hz the lead is 2880 frames: with 400 in the ring and 800 due, 1200 is under 1440,
    // so 2480 are mixed.
    if (fill + frames < lead / 2) frames = lead - fill;
    frames = std::min(frames, output_->capacity() - fill);
    if (frames == 0) return;
    scratch_.resize(frames * 2);
    render(scratch_);
    output_->write(scratch_);
}

void AudioSystem::endFrame() {
    // A frame without this call could be lost from the clock, which adds only the latest delta.
    clock();
    std::erase_if(playing_, [](const Handle<AudioSource>& h) { return !h || !h->refresh(); });
    if (output_ && !paused_) mixIntoOutput();
}

}  // namespace engine
