/*
 * Drives a `LegacyAnimation` on a weapon object frame by frame and checks which clips play, where
 * their time stands and which events reach the listener. The fixture supplies a default clip and
 * four added ones, with automatic play off so that each test starts its own clip. Tests call
 * `Play`, `CrossFade` or `Stop`, step the world at 60 frames a second and then read the state
 * back, so frame counts in the tests are times in sixtieths of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

AnimationClipRef Clip(std::string name, float length, WrapMode wrap = WrapMode::Once,
                      std::vector<AnimationEvent> events = {}) {
    return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), length, wrap, std::move(events), {}});
}

// Member order matters: the objects and components are created from `world`, so it must be
// declared first. The setup function passed to `AddComponent` takes effect before the component
// starts, which is why `playAutomatically` is switched off there and not afterwards.
class Legacy : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    World world;
    GameObject& weapon = world.CreateObject("weapon");
    EventListener& listener = weapon.AddComponent<EventListener>();
    LegacyAnimation& anim = weapon.AddComponent<LegacyAnimation>([](LegacyAnimation& a) {
        a.clip = Clip("ready", 0.5f);
        a.playAutomatically = false;
        a.AddClip(Clip("fire", 0.2f));
        a.AddClip(Clip("reload", 2.0f));
        a.AddClip(Clip("idle", 1.0f, WrapMode::Loop, {{0.5f, "Footstep", Value(3)}}));
        a.AddClip(Clip("raised", 0.4f, WrapMode::ClampForever));
    });
    void frames(int n) { world.StepFrames(n, kDt); }
};

struct SpeedCase {
    float speed;
    float seconds;  // length / |speed| of the 0.2 s clip
};

class LegacyPlayTime : public Legacy, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(LegacyPlayTime, AClipPlayingOnceStopsWhenItsLengthOverItsSpeedHasPassed) {
    const SpeedCase& c = GetParam();
    anim["fire"].speed = c.speed;
    ASSERT_TRUE(anim.Play("fire"));
    // At speed 1 the 0.2 s clip lasts 12 frames: it is checked as playing after 10 and as stopped
    // after 13. The margin absorbs rounding, as at speed 1.1, where 10.9 frames round to 11. Speed
    // -1 takes as long as speed 1.
    int total = static_cast<int>(std::lround(c.seconds * 60));
    frames(total - 2);
    EXPECT_TRUE(anim.IsPlaying("fire")) << "speed " << c.speed;
    EXPECT_TRUE(anim.isPlaying());
    frames(3);
    EXPECT_FALSE(anim.IsPlaying("fire")) << "speed " << c.speed;
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(anim["fire"].speed, c.speed) << "the speed stays with the clip";
}

INSTANTIATE_TEST_SUITE_P(Speeds, LegacyPlayTime,
                         ::testing::Values(SpeedCase{1, 0.2f}, SpeedCase{2, 0.1f}, SpeedCase{0.5f, 0.4f},
                                           SpeedCase{1.1f, 0.2f / 1.1f}, SpeedCase{-1, 0.2f}));

TEST_F(Legacy, TheClipLengthDoesNotDependOnItsSpeed) {
    anim["reload"].speed = 1.5f;
    EXPECT_FLOAT_EQ(anim.GetClipLength("reload"), 2.0f);
    EXPECT_FLOAT_EQ(anim["reload"].length(), 2.0f);
}

TEST_F(Legacy, PlayStopsTheOtherClips) {
    anim.Play("reload");
    frames(5);
    anim.Play("fire");
    EXPECT_FALSE(anim.IsPlaying("reload"));
    EXPECT_TRUE(anim.IsPlaying("fire"));
    // Being stopped by another clip also rewinds: the five frames already played are gone.
    EXPECT_EQ(anim["reload"].time, 0.0);
}

TEST_F(Legacy, PlayingAClipThatIsAlreadyPlayingDoesNotRewindIt) {
    anim.Play("reload");
    frames(30);
    anim.Play("reload");
    // 30 frames at 1/60 s make 0.5 s; a rewind by the second `Play` would leave 0.
    EXPECT_NEAR(anim["reload"].time, 0.5, 1e-4);
}

TEST_F(Legacy, StopByNameStopsOnlyThatClipAndStopStopsThemAll) {
    anim.Play("idle");
    // The fade lasts 60 frames and only 6 are stepped, so both clips are still playing when one is
    // stopped by name.
    anim.CrossFade("reload", 1.0f);
    frames(6);
    ASSERT_TRUE(anim.IsPlaying("idle"));
    anim.Stop("reload");
    EXPECT_FALSE(anim.IsPlaying("reload"));
    EXPECT_TRUE(anim.IsPlaying("idle"));
    anim.Stop();
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(Legacy, TheDefaultClipIsOneOfTheClipsAndPlayWithoutANamePlaysIt) {
    EXPECT_FLOAT_EQ(anim.clip->length, 0.5f);
    EXPECT_TRUE(anim.Play());
    EXPECT_TRUE(anim.IsPlaying("ready"));
    EXPECT_FLOAT_EQ(anim.GetClipLength("ready"), 0.5f);
    // The default clip counts along with the four added ones, though it was never passed to
    // `AddClip`.
    EXPECT_EQ(anim.GetClipCount(), 5);
}

TEST_F(Legacy, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
    auto& arm = world.CreateObject("arm").AddComponent<LegacyAnimation>(
        [](LegacyAnimation& a) { a.clip = Clip("throwAnim", 0.8f); });
    // No frame has been stepped yet: the clip starts as the component is added, and again on
    // reactivation below.
    EXPECT_TRUE(arm.IsPlaying("throwAnim"));
    arm.gameObject().SetActive(false);
    EXPECT_FALSE(arm.isPlaying()) << "deactivating stops the clips";
    arm.gameObject().SetActive(true);
    EXPECT_TRUE(arm.IsPlaying("throwAnim"));
}

TEST_F(Legacy, ALoopingClipPlaysOnAndFiresItsEventOncePerLoop) {
    anim.Play("idle");
    // 150 frames come to 2.5 s, so the third firing falls on the last frame stepped.
    frames(150);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_EQ(listener.count("Footstep"), 3);  // at 0.5, 1.5 and 2.5 s
    EXPECT_EQ(*listener.heard[0].argument.as<int>(), 3);
}

TEST_F(Legacy, AClampedClipHoldsItsLastFrameAndKeepsPlaying) {
    anim.Play("raised");
    frames(60);
    EXPECT_TRUE(anim.IsPlaying("raised"));
    EXPECT_FLOAT_EQ(static_cast<float>(anim["raised"].time), 0.4f);
}

TEST_F(Legacy, AnEventAtTheEndOfAOnceClipFiresOnce) {
    anim.AddClip(Clip("flash", 0.25f, WrapMode::Once, {{0.25f, "PlayerDamage", {}}}));
    anim.Play("flash");
    // One second runs well past the 0.25 s clip, so the event must fire although its time is the
    // moment the clip ends, and must not fire again afterwards.
    frames(60);
    EXPECT_EQ(listener.count("PlayerDamage"), 1);
}

TEST_F(Legacy, TimeScaleZeroFreezesTheClips) {
    anim.Play("fire");
    world.setTimeScale(0);
    frames(100);
    EXPECT_TRUE(anim.IsPlaying("fire"));
    EXPECT_EQ(anim["fire"].time, 0.0);
    world.setTimeScale(1);
    // The clip needs its full 12 frames from here, as the frozen ones added no time; the 13th
    // allows for rounding.
    frames(13);
    EXPECT_FALSE(anim.IsPlaying("fire"));
}

TEST_F(Legacy, CrossFadeFadesTheOthersOutAndStopsThemWhenFaded) {
    anim.Play("idle");
    anim.CrossFade("reload", 0.2f);
    // Half of the 12-frame fade, hence a weight near 0.5. The 8 frames that follow bring the total
    // to 14, past the end of the fade, when the outgoing clip stops.
    frames(6);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_NEAR(anim["reload"].weight(), 0.5f, 0.05f);
    frames(8);
    EXPECT_FALSE(anim.IsPlaying("idle"));
    EXPECT_TRUE(anim.IsPlaying("reload"));
    EXPECT_FLOAT_EQ(anim["reload"].weight(), 1.0f);
}

TEST_F(Legacy, AnUnknownClipIsRefusedWithOneWarningAndADetachedState) {
    EXPECT_FALSE(anim.Play("jump"));
    // Indexing an unknown name still gives a state that can be written to, but it belongs to no
    // clip: `state` returns null for the same name. Scripts can therefore set a speed on a missing
    // clip without a null check.
    anim["jump"].speed = 3;
    EXPECT_FALSE(anim.IsPlaying("jump"));
    EXPECT_FLOAT_EQ(anim.GetClipLength("jump"), 0.0f);
    // Four uses of the missing name come before this, yet the log holds a single warning.
    EXPECT_EQ(world.log().count("no clip named 'jump'"), 1u);
    EXPECT_EQ(anim.state("jump"), nullptr);
}

TEST_F(Legacy, AClipFieldReadsAsTheClipsName) {
    EXPECT_EQ(*FieldTraits<AnimationClipRef>::get(anim.clip).as<std::string>(), "ready");
    EXPECT_TRUE(FieldTraits<AnimationClipRef>::get(nullptr).isNone());
}

}  // namespace
}  // namespace engine::test
