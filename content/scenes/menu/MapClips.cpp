/*
 * Builds the zone map's animations in two halves: a LegacyAnimation player that holds the timing,
 * and a UIClipPose that holds the sampled curves for position, scale and alpha. The clips
 * themselves carry no curves, just a name, a length and a wrap mode. Both halves use the same clip
 * names and the same duration constants, so a change to one has to be made in the other.
 */
#include "content/scenes/menu/MapClips.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Ease.h"
#include "game/menu/UIClipPose.h"

namespace content::menu {

namespace {

constexpr float kPanelInSeconds = 0.34f, kPanelOutSeconds = 0.24f, kBobSeconds = 1.2f;
// Far enough right that the panel starts and ends wholly beyond the screen's edge.
constexpr float kPanelSlide = 460;
constexpr float kBobHeight = 9;
// Twelve steps give thirteen keys per segment, since both ends are sampled.
constexpr int kSamplesPerSegment = 12;

/// One stretch of a curve: `from` at `start` to `to` at `end` along `ease`.
struct Segment {
    float start, end, from, to;
    engine::Ease ease = engine::Ease::Linear;
};

/// The segments sampled into keys; the curve holds flat before the first and after the last.
engine::AnimationCurve Curve(std::initializer_list<Segment> segments) {
    // Keys are appended in the order given and not sorted, so list the segments by rising time.
    std::vector<engine::Keyframe> keys;
    for (const Segment& s : segments)
        for (int i = 0; i <= kSamplesPerSegment; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSegment;
            // An ease may leave the range 0 to 1. With from 460 and to 0, an ease value of 1.1
            // gives -46, which is the overshoot past the resting place.
            keys.push_back({s.start + (s.end - s.start) * t, s.from + (s.to - s.from) * engine::Evaluate(s.ease, t)});
        }
    return engine::AnimationCurve(std::move(keys));
}

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float seconds, engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    clip->wrapMode = wrap;
    return clip;
}

// Nothing plays on its own; the caller gets the player back and starts clips by name.
engine::LegacyAnimation& Player(engine::GameObject& go) {
    return go.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        a.playAutomatically = false;
        // The menu's clips run as its tweens do, whatever the time scale.
        a.useUnscaledTime = true;
    });
}

}  // namespace

engine::LegacyAnimation& AddSidePanelClips(engine::GameObject& panel) {
    using engine::Ease;
    engine::LegacyAnimation& player = Player(panel);
    player.AddClip(Clip("PanelIn", kPanelInSeconds, engine::WrapMode::Once));
    // Kept in a variable, unlike "PanelIn", so that the event can be added before the player takes
    // the clip.
    auto out = Clip("PanelOut", kPanelOutSeconds, engine::WrapMode::Once);
    // Placed at the clip's very end, so the panel is not hidden before the slide is over.
    out->events.push_back({kPanelOutSeconds, "Hide", {}});
    player.AddClip(out);

    game::UIClipPose::Clip in{"PanelIn", {}, {}, {}, {}};
    in.x = Curve({{0, kPanelInSeconds, kPanelSlide, 0, Ease::OutBack}});
    in.scale = Curve({{0, kPanelInSeconds, 0.94f, 1, Ease::OutQuad}});
    // Fully opaque after 0.55 * 0.34 = 0.187 s, while the slide is still settling; the curve then
    // holds at 1.
    in.alpha = Curve({{0, kPanelInSeconds * 0.55f, 0, 1, Ease::OutQuad}});
    game::UIClipPose::Clip leave{"PanelOut", {}, {}, {}, {}};
    leave.x = Curve({{0, kPanelOutSeconds, 0, kPanelSlide, Ease::InBack}});
    leave.scale = Curve({{0, kPanelOutSeconds, 1, 0.94f, Ease::InQuad}});
    // Stays opaque for the first 0.072 s, so the small draw back is seen before the fade starts.
    leave.alpha = Curve({{kPanelOutSeconds * 0.3f, kPanelOutSeconds, 1, 0, Ease::InQuad}});
    panel.AddComponent<game::UIClipPose>([&](game::UIClipPose& pose) {
        pose.anim = &player;
        pose.clips = {std::move(in), std::move(leave)};
    });
    return player;
}

engine::LegacyAnimation& AddZoneButtonClip(engine::GameObject& button) {
    using engine::Ease;
    engine::LegacyAnimation& player = Player(button);
    player.AddClip(Clip("upDown", kBobSeconds, engine::WrapMode::Loop));
    game::UIClipPose::Clip bob{"upDown", {}, {}, {}, {}};
    const float half = kBobSeconds / 2;
    // Up to 9 units in 0.6 s and down again in 0.6 s. Starting and ending at 0 lets the loop
    // repeat without a jump.
    bob.y = Curve({{0, half, 0, kBobHeight, Ease::InOutSine}, {half, kBobSeconds, kBobHeight, 0, Ease::InOutSine}});
    button.AddComponent<game::UIClipPose>([&](game::UIClipPose& pose) {
        pose.anim = &player;
        pose.clips = {std::move(bob)};
    });
    return player;
}

}  // namespace content::menu
