/*
 * Pins down the order in which components get their hooks and the moment when objects are created,
 * enabled and destroyed. Recorders write each hook as a line into a shared Journal, and the tests
 * compare those lines after stepping the world by hand. Taking the lines also empties the journal,
 * so a check covers only what happened since the last take. Several tests raise fixedDeltaTime to
 * keep FixedUpdate out of the expected lines.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    /// A recorder on `go` that writes its hooks into the journal as "label.Hook".
    Recorder& Record(GameObject& go, std::string label = "r") {
        // The callback runs before Awake, so even the first hook finds its journal and label in
        // place.
        return go.AddComponent<Recorder>([&](Recorder& r) {
            r.journal = &j;
            r.label = std::move(label);
        });
    }

    Journal j;  // outlives the world, whose teardown still reports hooks
    World world;
};

TEST_F(Lifecycle, AComponentAddedToAnActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& go = world.CreateObject("a");
    Record(go);
    EXPECT_EQ(j.take(), (Lines{"r.Awake", "r.OnEnable"}));
    world.time().fixedDeltaTime = 1.0f;  // no physics step in a short frame
    world.Step(0.1f);
    EXPECT_EQ(j.take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
    world.Step(0.1f);
    EXPECT_EQ(j.take(), (Lines{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, FixedUpdatesRunForTheAccumulatedScaledTimeBeforeUpdate) {
    Record(world.CreateObject("a"));
    j.take();
    // 0.05 s holds two fixed steps (0.04) and leaves 0.01 over. Start comes before the first
    // FixedUpdate, not just before Update.
    world.Step(0.05f);  // 2.5 steps of 0.02: two now, the half carries over
    EXPECT_EQ(j.take(), (Lines{"r.Start", "r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    // The carried 0.01 plus this 0.01 makes exactly one more step of 0.02.
    world.Step(0.01f);
    EXPECT_EQ(j.take(), (Lines{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ABuildDefersAwakeUntilEveryAuthoredValueIsSet) {
    Recorder* r = nullptr;
    Recorder* second = nullptr;
    {
        // While the scope is open no hook runs; closing it wakes everything built inside.
        World::BuildScope scope(world);
        auto& go = world.CreateObject("a");
        r = &Record(go, "first");
        // Set after the component was added, which works only because Awake is still waiting.
        r->authored = 7;
        second = &Record(world.CreateObject("b"), "second");
        EXPECT_TRUE(j.lines.empty());
    }
    EXPECT_EQ(r->seenAuthoredInAwake, 7);
    // Hooks run object by object in creation order: the first is both awake and enabled before the
    // second wakes.
    EXPECT_EQ(j.take(), (Lines{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    (void)second;
}

TEST_F(Lifecycle, AnInactiveObjectAwakesOnlyWhenFirstActivated) {
    auto& go = world.CreateObject("a");
    go.SetActive(false);
    Record(go);
    world.Step(0.1f);
    EXPECT_TRUE(j.take().empty());
    go.SetActive(true);
    EXPECT_EQ(j.take(), (Lines{"r.Awake", "r.OnEnable"}));
    go.SetActive(false);
    go.SetActive(true);
    // Awake happens once in a component's life; switching the object off and on again only repeats
    // OnDisable and OnEnable.
    EXPECT_EQ(j.take(), (Lines{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheComponentsOfItsChildren) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent);
    Record(child);
    j.take();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch stays on. Only its state in the hierarchy changes, so it can come
    // back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(j.take(), (Lines{"r.OnDisable"}));
    world.Step(0.1f);
    EXPECT_TRUE(j.take().empty());
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesButNotItsSiblings) {
    auto& go = world.CreateObject("a");
    auto& a = Record(go, "a");
    Record(go, "b");
    world.time().fixedDeltaTime = 1.0f;
    world.Step(0.1f);
    j.take();
    a.setEnabled(false);
    world.Step(0.1f);
    EXPECT_EQ(j.take(), (Lines{"a.OnDisable", "b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, AFrameHookInheritedFromAnIntermediateBaseStillRuns) {
    // Has no ZED_COMPONENT of its own; only Leaf does. The engine must still notice that Update is
    // overridden in this middle class.
    struct Ticking : Component {
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    struct Leaf : Ticking {
        ZED_COMPONENT(Leaf)
    };
    auto& leaf = world.CreateObject("a").AddComponent<Leaf>();
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(leaf.ticks, 3);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndReachesChildren) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent);
    Record(child);
    Handle<GameObject> childHandle(&child);
    world.Destroy(&parent);
    EXPECT_TRUE(childHandle);  // still there until the frame ends
    EXPECT_TRUE(child.isDestroyed());
    world.time().fixedDeltaTime = 1.0f;
    // Drops the Awake and OnEnable lines from the creation. What is left shows that a destroyed
    // object gets no Start or Update in its last frame.
    j.take();
    world.Step(0.1f);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(j.take(), (Lines{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestructionHappensAfterTheDelayInScaledTime) {
    auto& go = world.CreateObject("a");
    Handle<GameObject> h(&go);
    world.Destroy(&go, 0.5f);
    world.StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(h);
    world.setTimeScale(0);
    // A whole second of frames passes, but at time scale 0 the delay does not advance beyond 0.4
    // s.
    world.StepSeconds(1.0f, 0.1f);
    EXPECT_TRUE(h) << "a delayed destroy waits in scaled time";
    world.setTimeScale(1);
    // 0.4 s plus 0.2 s passes the 0.5 s delay.
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto& go = world.CreateObject("a");
    auto& r = Record(go);
    Handle<Recorder> h(&r);
    world.Destroy(&r);
    // The component is hidden from lookups at once, although it is only removed at the end of the
    // frame.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    world.Step(0.01f);
    EXPECT_FALSE(h);
    EXPECT_NE(world.Find("a"), nullptr);
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        ZED_COMPONENT(Spawner)
    public:
        Journal* j = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // The new object wakes inside this Update, but its Start waits for the next frame, and
            // so does its LateUpdate, even though this frame's LateUpdate is still to come.
            world().CreateObject("late").AddComponent<Recorder>([&](Recorder& r) {
                r.journal = j;
                r.label = "late";
            });
        }
    };
    world.time().fixedDeltaTime = 1.0f;
    world.CreateObject("s").AddComponent<Spawner>([&](Spawner& s) { s.j = &j; });
    world.Step(0.1f);
    EXPECT_EQ(j.take(), (Lines{"late.Awake", "late.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(j.take(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
}  // namespace engine::test
