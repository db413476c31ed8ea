/*
 * Steps the example controller through its clips and checks which events reach the listener, how
 * often, in which frame and with which argument. A test picks a state or sets a parameter, adjusts
 * speed or time scale, advances the world and then reads the listener's log. Frame numbers count
 * from 1 for the first step of a fresh world.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

using AnimatorEvents = ZombieFixture;

TEST_F(AnimatorEvents, ALoopingStateFiresEachEventOncePerLoopAtItsTime) {
    animator.Play("Chase");
    frames(120);  // two loops of the 1 s walk; footsteps at 0.26 and 0.76 of each
    ASSERT_EQ(listener.count("Footstep"), 4);
    std::vector<int> framesHeard, feet;
    for (const Heard& h : listener.heard) {
        framesHeard.push_back(h.frame);
        feet.push_back(*h.argument.as<int>());
    }
    // 0.26 s falls between frame 15 (0.25 s) and frame 16 (0.267 s), so it fires in frame 16. 0.76
    // s is 45.6 frames and fires in frame 46. The second loop adds 60 to both.
    EXPECT_EQ(framesHeard, (std::vector<int>{16, 46, 76, 106}));
    EXPECT_EQ(feet, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(AnimatorEvents, OneFrameSpanningSeveralLoopsFiresEveryPassInOrder) {
    animator.Play("Chase");
    animator.speed = 10;
    world.Step(0.3f);  // 3 s of clip in one frame
    // Three passes with two footsteps each make six events, all in frame 1, with the feet still
    // alternating 0, 1.
    ASSERT_EQ(listener.count("Footstep"), 6);
    for (std::size_t i = 0; i < listener.heard.size(); ++i) {
        EXPECT_EQ(listener.heard[i].frame, 1);
        EXPECT_EQ(*listener.heard[i].argument.as<int>(), static_cast<int>(i % 2));
    }
}

TEST_F(AnimatorEvents, AnEventAtTheStartOfAStateFiresOnceWhenTheStateIsEntered) {
    animator.SetTrigger("Taunt");
    // 150 frames are 2.5 s, long enough for a second roar to show up if the event at time 0 fired
    // again.
    frames(150);  // enter Taunt, play its 1 s, fall back to Idle and stay there
    EXPECT_EQ(listener.count("Roar"), 1);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(*listener.heard[0].argument.as<std::string>(), "loud");
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorEvents, AnEventAtTheEndOfAClipThatDoesNotLoopFiresOnce) {
    animator.Play("Chase");
    animator.SetBool("Hit", true);
    frames(60);
    // The hit reaction plays 0.5 s; its last frame clears "Hit", which lets it return to the chase.
    EXPECT_EQ(listener.count("HitBoolOff"), 1);
    EXPECT_FALSE(animator.GetBool("Hit"));
    EXPECT_EQ(state(), "Chase");
}

TEST_F(AnimatorEvents, TimeScaleZeroFreezesPlaybackAndEvents) {
    animator.Play("Chase");
    world.setTimeScale(0);
    frames(120);
    EXPECT_EQ(listener.count("Footstep"), 0);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorEvents, AnAnimatorOnUnscaledTimePlaysThroughAPause) {
    animator.useUnscaledTime = true;
    animator.Play("Chase");
    world.setTimeScale(0);
    frames(60);
    // One second covers one loop and so two footsteps, although scaled time stands still.
    EXPECT_EQ(listener.count("Footstep"), 2);
}

TEST_F(AnimatorEvents, AReceiverMayDeactivateItsObjectAndTheFramesRemainingEventsAreDropped) {
    struct Stopper : Component {
        ZED_COMPONENT(Stopper)
    public:
        int calls = 0;
        void Fields(FieldVisitor& v) override { v.op("Footstep", this, &Stopper::Footstep); }
        void Footstep(int) {
            // Counted before the object goes inactive, so the call that stops playback is
            // included.
            ++calls;
            gameObject().SetActive(false);
        }
    };
    auto& stopper = zombie.AddComponent<Stopper>();
    animator.Play("Chase");
    animator.speed = 10;
    world.Step(0.3f);
    // The same step would deliver six footsteps; the first one deactivates the object and the
    // other five must not arrive.
    EXPECT_EQ(stopper.calls, 1);
    EXPECT_FALSE(zombie.activeSelf());
}

TEST_F(AnimatorEvents, EventsReachEveryComponentOfTheObjectWithoutRequiringAReceiver) {
    auto& second = zombie.AddComponent<EventListener>();
    animator.Play("Attack");
    // 0.6 s is frame 36, so 45 frames pass the blow once.
    frames(45);  // the blow lands at 0.6 s
    EXPECT_EQ(listener.count("PlayerDamage"), 1);
    EXPECT_EQ(second.count("PlayerDamage"), 1);
    EXPECT_FALSE(world.log().contains("no receiver"));
}

}  // namespace
}  // namespace engine::test
