#pragma once
// The legacy clip player ("Animation"): named clips, each with its own playback state (time,
// speed, wrap mode). Play starts one clip and stops the others; a clip that plays Once stops by
// itself when length / |speed| seconds have passed. Evaluated by the AnimationSystem after
// LateUpdate with the scaled frame time, so time scale 0 freezes it; clip events are sent as
// messages to this object afterwards, exactly once per pass of their time.
//
// A clip of length 0 or less fires no events and, playing Once, ends at its first evaluation.
//
// Clip names come from data: an unknown name is a warning logged once per player and name,
// and the call does nothing.
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

namespace engine {

/// One clip's playback inside a player. References stay valid for the player's life.
class LegacyAnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClipRef& clip() const { return clip_; }
    /// Playback speed; negative plays backwards (from the end).
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    /// Seconds into the clip (unwrapped for Loop).
    double time = 0;

    float length() const { return clip_ ? clip_->length : 0; }
    /// time / length, without wrapping.
    float normalizedTime() const;
    bool playing() const { return playing_; }
    /// 1 while plain-playing; between 0 and 1 during a crossfade.
    float weight() const { return weight_; }

private:
    friend class LegacyAnimation;
    std::string name_;
    AnimationClipRef clip_;
    bool playing_ = false;
    bool fresh_ = true;
    float weight_ = 0;
    /// Weight change per second while fading; 0 when not fading.
    float fadeRate_ = 0;
};

class LegacyAnimation : public Component {
    ZED_COMPONENT(LegacyAnimation)
public:
    /// The default clip (Play() without a name). It is added to the clips when first needed.
    AnimationClipRef clip;
    /// Plays the default clip each time the component is enabled.
    bool playAutomatically = true;
    bool useUnscaledTime = false;

    /// Adds a clip under its own name (or `name`), replacing a clip of that name; the state
    /// starts with speed 1 and the clip's wrap mode.
    void AddClip(AnimationClipRef clip);
    void AddClip(AnimationClipRef clip, std::string name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    /// Plays the default clip; false without one.
    bool Play();
    /// Stops every other clip; starts `name` from its beginning unless it is already playing.
    bool Play(std::string_view name);
    /// Fades `name` in and every other playing clip out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops and rewinds every clip / one clip.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    /// Whether any clip plays.
    bool isPlaying() const;
    /// Seconds at speed 1; 0 (and a warning) for an unknown clip.
    float GetClipLength(std::string_view name) const;

    /// The clip's playback state, or nullptr.
    LegacyAnimationState* state(std::string_view name);
    const LegacyAnimationState* state(std::string_view name) const;
    /// The clip's playback state, for `anim["fire"].speed = 1.1f`. An unknown name logs a warning
    /// and gives a detached state that nothing plays.
    LegacyAnimationState& operator[](std::string_view name);
    const std::deque<LegacyAnimationState>& states() const { return states_; }

    /// Appends the playing clips' poses for PoseRig, heaviest first; the first at weight 1.
    void poseSamples(std::vector<PoseSample>& out) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    void evaluate(float dt, std::vector<PendingAnimationEvent>& outEvents);
    void start(LegacyAnimationState& s);
    void halt(LegacyAnimationState& s);
    LegacyAnimationState* require(std::string_view name);
    void ensureDefaultClip();

    std::deque<LegacyAnimationState> states_;
    LegacyAnimationState detached_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
