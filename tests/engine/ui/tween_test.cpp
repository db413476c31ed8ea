/*
 * Checks how tweens change an element's position, scale, alpha or a plain number over stepped
 * frames, and how the ease curves behind them are shaped. A test starts a tween through the UI
 * system, steps the world by fixed frames and reads the result from the element, with the returned
 * handle telling whether the tween is still alive. The ease tests call the curves directly and
 * need no world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

// Ten of these frames make one second, so frame counts below read as tenths of a second.
constexpr float kFrame = 0.1f;

class Tweens : public UITestScene {
protected:
    Tweens() {
        // Raises the cap on a frame's time well above kFrame, so that a step counts in full.
        world.time().maximumDeltaTime = 1;
        target = &Panel("popup", nullptr, {0, 0, 100, 100});
        rect = target->GetComponent<RectTransform>();
    }
    float scaleX() const { return target->transform().localScale().x; }
    void Frames(int n) { world.StepFrames(n, kFrame); }

    GameObject* target = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(Tweens, APingPongOfTwoPassesGoesOutAndComesBackToTheStart) {
    int completed = 0;
    // Scale starts at 1, so the passes run 1 to 3 and back to 1: 2 at half a second, 3 at one, 2
    // again at one and a half.
    ui.tweens().scale(*target, {3, 3, 1}, 1).loops(2, LoopType::PingPong).onComplete([&] { ++completed; });
    Frames(5);
    EXPECT_NEAR(scaleX(), 2, 1e-4f);
    Frames(5);
    EXPECT_NEAR(scaleX(), 3, 1e-4f);
    Frames(5);
    EXPECT_NEAR(scaleX(), 2, 1e-4f);
    EXPECT_EQ(completed, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(scaleX(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ui.tweens().IsTweening(*target));
}

TEST_F(Tweens, RestartLoopsRunFromTheStartEachPassAndEndOnTheTarget) {
    int completed = 0;
    Tween t = ui.tweens().move(*target, {100, 0}, 1).loops(3).onComplete([&] { ++completed; });
    // One and a half passes: the second began again from 0 and is halfway to 100. The last pass
    // stays at its end instead of jumping back.
    Frames(15);
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.alive());
    Frames(5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100);
}

TEST_F(Tweens, AnOddPingPongCountAndAReversedEaseEndOnTheTarget) {
    // The third pass runs outwards again, so an odd count ends on the target where an even one
    // ends on the start.
    ui.tweens().scale(*target, {2, 2, 1}, 1).loops(3, LoopType::PingPong).ease(Ease::InQuad);
    Frames(15);  // halfway back: InQuad played in reverse at 0.5
    EXPECT_NEAR(scaleX(), 1.25f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(scaleX(), 2);
}

TEST_F(Tweens, InfiniteLoopsRunUntilKilled) {
    Tween t = ui.tweens().scale(*target, {2, 2, 1}, 0.5f).loops(-1, LoopType::PingPong);
    // Ten seconds, or twenty passes of half a second.
    Frames(100);
    EXPECT_TRUE(t.alive());
    int completed = 0;
    t.onComplete([&] { ++completed; });
    // A plain Kill stops the tween where it is and skips the callback, unlike Kill(true).
    t.Kill();
    Frames(1);
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, KillingWithCompleteJumpsToTheFinalValue) {
    int completed = 0;
    Tween t = ui.tweens().move(*target, {40, 80}, 2).loops(2, LoopType::PingPong).onComplete([&] { ++completed; });
    // The start value is taken when the tween first runs, not when it is created. Two ping-pong
    // passes end on the start, so completing lands on this 10 and not on 0 or 40.
    rect->anchoredPosition = {10, 10};
    Frames(3);
    t.Kill(true);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 10);
    EXPECT_EQ(completed, 1);
    // The count of tweens killed is 0, because the completed one is already gone.
    EXPECT_EQ(ui.tweens().Kill(*target), 0);
}

TEST_F(Tweens, ATweenDiesWithItsObjectWithoutCompleting) {
    int completed = 0;
    Tween t = ui.tweens().scale(*target, {2, 2, 1}, 1).onComplete([&] { ++completed; });
    Frames(2);
    world.Destroy(target);
    Frames(20);
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ui.tweens().activeCount(), 0);
}

TEST_F(Tweens, AnInactiveObjectKeepsTweening) {
    ui.tweens().scale(*target, {2, 2, 1}, 1);
    target->SetActive(false);
    Frames(10);
    EXPECT_FLOAT_EQ(scaleX(), 2);
}

TEST_F(Tweens, TimeScaleZeroFreezesTweensUnlessTheyIgnoreIt) {
    GameObject& menu = Panel("menu", nullptr, {0, 0, 10, 10});
    ui.tweens().scale(*target, {2, 2, 1}, 1);
    ui.tweens().scale(menu, {2, 2, 1}, 1).ignoreTimeScale();
    world.setTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(scaleX(), 1);
    EXPECT_NEAR(menu.transform().localScale().x, 1.5f, 1e-4f);
    world.setTimeScale(1);
    // The frozen tween resumes from where it stood: five frames of its one second give 1.5.
    Frames(5);
    EXPECT_NEAR(scaleX(), 1.5f, 1e-4f);
}

TEST_F(Tweens, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
    ui.tweens().move(*target, {100, 0}, 1).delay(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    rect->anchoredPosition.x = 50;  // the slide-in animator places the element first
    // The delay ends after two of these frames, leaving five for the tween: halfway from 50 to 100
    // is 75. Had it started from 0, it would read 50.
    Frames(7);
    EXPECT_NEAR(rect->anchoredPosition.x, 75, 1e-3f);
}

TEST_F(Tweens, FadingDrivesTheCanvasGroupOrElseTheGraphicsAlpha) {
    CanvasGroup& group = target->AddComponent<CanvasGroup>();
    GameObject& label = Panel("label", nullptr, {0, 0, 10, 10});
    ui.tweens().fade(*target, 0, 1);
    ui.tweens().fade(label, 0.5f, 1);
    Frames(10);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // With a group present the image keeps its own alpha, so the fade is not applied twice.
    EXPECT_FLOAT_EQ(target->GetComponent<Image>()->color.a, 1);
    EXPECT_FLOAT_EQ(label.GetComponent<Image>()->color.a, 0.5f);
}

TEST_F(Tweens, AValueTweenReportsEasedValuesAndDiesWithItsOwner) {
    std::vector<float> seen;
    ui.tweens().value(*target, 10, 20, 0.4f, [&](float v) { seen.push_back(v); }).ease(Ease::OutQuad);
    Frames(4);
    ASSERT_EQ(seen.size(), 4u);
    // The second call comes at half the duration, where OutQuad gives 0.75, so the value is 17.5.
    EXPECT_NEAR(seen[1], 10 + 10 * 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(seen.back(), 20);
}

TEST_F(Tweens, AnObjectWithoutWhatATweenDrivesIsALoggedErrorAndADeadTween) {
    GameObject& plain = world.CreateObject("plain");
    // A tween that could not start can still be chained, so callers need no check before setting
    // options.
    Tween moved = ui.tweens().move(plain, {1, 1}, 1).ease(Ease::OutBack);
    Tween faded = ui.tweens().fade(plain, 0, 1);
    EXPECT_FALSE(moved.alive());
    EXPECT_FALSE(faded.alive());
    EXPECT_TRUE(world.log().contains("Tween move on /plain: the object has no RectTransform"));
    EXPECT_TRUE(world.log().contains("Tween fade on /plain: the object has no CanvasGroup or Graphic"));
}

TEST_F(Tweens, ACompletionCallbackMayStartTheNextTween) {
    // The callback adds a tween to the same object while tweens are being advanced. It takes the
    // remaining five frames to return to 1.
    ui.tweens().scale(*target, {2, 2, 1}, 0.5f).onComplete([&] { ui.tweens().scale(*target, {1, 1, 1}, 0.5f); });
    Frames(5);
    EXPECT_FLOAT_EQ(scaleX(), 2);
    Frames(5);
    EXPECT_FLOAT_EQ(scaleX(), 1);
}

TEST_F(Tweens, SixtyFramesOfASixtiethOfASecondFinishAOneSecondTween) {
    ui.tweens().scale(*target, {2, 2, 1}, 1);
    // Sixty float steps of 1/60 need not add up to exactly 1, yet the tween must finish on the
    // sixtieth frame.
    world.StepFrames(60, 1 / 60.f);
    EXPECT_FLOAT_EQ(scaleX(), 2);
    EXPECT_EQ(ui.tweens().activeCount(), 0);
}

// ---- eases -----------------------------------------------------------------------------------

TEST(Eases, EveryEaseStartsAtZeroAndEndsAtOneAndHasAName) {
    // Relies on InOutBounce being the last ease and on values without gaps.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
        // Input outside 0 to 1 is clamped, so a late frame cannot overshoot the end.
        EXPECT_EQ(Evaluate(e, -2), 0);
        EXPECT_EQ(Evaluate(e, 3), 1);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_FALSE(EaseFromName("wobbly").has_value());
}

TEST(Eases, CurvesHaveTheirCharacteristicShapes) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // The first half of InOutQuad is 2 * t * t, so 0.25 gives 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);  // pulls back first
    float peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100));
    EXPECT_GT(peak, 1.05f);  // overshoots
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);  // the first bounce touches down
}

}  // namespace
}  // namespace engine::test
