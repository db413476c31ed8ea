// The world's per-hook component lists: a pass reaches exactly the live components whose type
// overrides its hook, in creation order, however the lists change during a frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Overrides Update alone; `onceInUpdate` lets a test change the world from inside the pass.
class UpdateOnly : public Component {
    ZED_COMPONENT(UpdateOnly)
public:
    Journal* journal = nullptr;
    std::string label = "u";
    std::function<void()> onceInUpdate;
    void Update() override {
        journal->add(label + ".Update");
        if (!onceInUpdate) return;
        // Moved to a local and cleared before the call, so the action runs once, and the callable
        // stays alive even if it destroys this component. The explicit reset is needed because a
        // moved-from std::function may still hold something.
        auto once = std::move(onceInUpdate);
        onceInUpdate = nullptr;
        once();
    }
};

class LateUpdateOnly : public Component {
    ZED_COMPONENT(LateUpdateOnly)
public:
    Journal* journal = nullptr;
    std::string label = "l";
    void LateUpdate() override { journal->add(label + ".LateUpdate"); }
};

class FrameHookLists : public ::testing::Test {
protected:
    FrameHookLists() { world.time().fixedDeltaTime = 0.1f; }  // one physics step per frame

    Recorder& recorder(GameObject& go, std::string label) {
        // The lambda captures the parameters by reference, so it must run before AddComponent
        // returns. UpdateOnly and LateUpdateOnly need it to set the journal, as they write to it
        // unchecked.
        return go.AddComponent<Recorder>([&](Recorder& r) {
            r.journal = &journal;
            r.label = std::move(label);
        });
    }
    UpdateOnly& updater(GameObject& go, std::string label) {
        return go.AddComponent<UpdateOnly>([&](UpdateOnly& u) {
            u.journal = &journal;
            u.label = std::move(label);
        });
    }
    LateUpdateOnly& lateUpdater(GameObject& go, std::string label) {
        return go.AddComponent<LateUpdateOnly>([&](LateUpdateOnly& l) {
            l.journal = &journal;
            l.label = std::move(label);
        });
    }
    /// One frame's hook calls, after the first frame's Starts are out of the way.
    Lines frame() {
        // Drops lines left from setup or an earlier step, so the result holds this step alone.
        journal.take();
        world.Step(0.1f);
        return journal.take();
    }

    Journal journal;  // outlives the world, whose teardown still reports hooks
    World world;
};

TEST_F(FrameHookLists, EachPassCallsOnlyTheComponentsThatOverrideItsHookInCreationOrder) {
    auto& first = world.CreateObject("first");
    recorder(first, "a");
    updater(first, "b");
    lateUpdater(world.CreateObject("second"), "c");
    // Added to the first object after c went onto the second, so the expected order can come from
    // creation and not from grouping by object.
    recorder(first, "d");
    world.Step(0.1f);
    EXPECT_EQ(frame(), (Lines{"a.FixedUpdate", "d.FixedUpdate", "a.Update", "b.Update", "d.Update", "a.LateUpdate",
                              "c.LateUpdate", "d.LateUpdate"}));
}

TEST_F(FrameHookLists, ADisabledComponentLeavesThePassesAndComesBackInItsPlace) {
    auto& go = world.CreateObject("go");
    auto& a = updater(go, "a");
    updater(go, "b");
    world.Step(0.1f);
    a.setEnabled(false);
    EXPECT_EQ(frame(), (Lines{"b.Update"}));
    a.setEnabled(true);
    // The re-enabled component is called ahead of b again; appending it on enable would put it
    // last.
    EXPECT_EQ(frame(), (Lines{"a.Update", "b.Update"}));
}

TEST_F(FrameHookLists, AComponentAddedDuringAPassJoinsFromTheNextFrameAfterTheOlderOnes) {
    auto& go = world.CreateObject("go");
    auto& spawner = updater(go, "a");
    lateUpdater(go, "l");
    spawner.onceInUpdate = [&] {
        auto& late = updater(go, "late");
        lateUpdater(late.gameObject(), "lateL");
    };
    // The addition happens inside this step's Update pass. Its lines are dropped by frame(), so
    // the test fixes the order from the next frame on and leaves this one open.
    world.Step(0.1f);
    EXPECT_EQ(frame(), (Lines{"a.Update", "late.Update", "l.LateUpdate", "lateL.LateUpdate"}));
}

TEST_F(FrameHookLists, AComponentDestroyedMidPassIsSkippedThenForgotten) {
    auto& go = world.CreateObject("go");
    auto& killer = updater(go, "killer");
    auto& victim = recorder(go, "victim");
    lateUpdater(go, "after");
    world.Step(0.1f);
    killer.onceInUpdate = [&] { world.Destroy(&victim); };
    // The victim ran FixedUpdate before the killer's Update, then misses its own Update and
    // LateUpdate. Its closing hooks come after the LateUpdate pass, not at the Destroy call.
    EXPECT_EQ(frame(), (Lines{"victim.FixedUpdate", "killer.Update", "after.LateUpdate", "victim.OnDisable",
                              "victim.OnDestroy"}));
    // Components made after the destruction may reuse its memory: none is called for it.
    recorder(go, "new");
    // Gets the Start of the new recorder out of the way; onceInUpdate is already spent, so the
    // killer destroys nothing more.
    world.Step(0.1f);
    EXPECT_EQ(frame(), (Lines{"new.FixedUpdate", "killer.Update", "new.Update", "after.LateUpdate", "new.LateUpdate"}));
}

TEST_F(FrameHookLists, AnObjectDestroyedMidPassTakesItsSubtreeOutOfEveryPass) {
    auto& keeper = world.CreateObject("keeper");
    auto& killer = updater(keeper, "killer");
    auto& doomed = world.CreateObject("doomed");
    // Sits on a child, so its removal shows that destroying the parent reaches below it. doomedL
    // sits on the parent itself and, destroyed before LateUpdate, leaves no line at all.
    recorder(world.CreateObject("child", &doomed), "child");
    lateUpdater(doomed, "doomedL");
    lateUpdater(keeper, "keeperL");
    world.Step(0.1f);
    killer.onceInUpdate = [&] { world.Destroy(&doomed); };
    EXPECT_EQ(frame(), (Lines{"child.FixedUpdate", "killer.Update", "keeperL.LateUpdate", "child.OnDisable",
                              "child.OnDestroy"}));
    // A second frame shows that the subtree is gone for good, with no closing hook repeated.
    EXPECT_EQ(frame(), (Lines{"killer.Update", "keeperL.LateUpdate"}));
}

}  // namespace
}  // namespace engine::test
