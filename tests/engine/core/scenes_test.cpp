/*
 * Checks how a World swaps scenes: at once, at the end of a running frame, or in the background
 * behind an activation flag. The fixture registers two scenes whose builder callbacks fill the
 * world when a load runs; one object of scene 0 is marked to survive later loads. Recorder
 * components write labelled hook calls into the fixture's journal, which the last test reads to
 * check teardown and setup order. Some tests register further scenes under the free indices 2 and
 * 3.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

struct SceneTest : ::testing::Test {
    Journal journal;  // outlives the world, whose teardown still reports hooks
    World world;
    void SetUp() override {
        world.RegisterScene(0, "Boot", [this](World& w) {
            auto& keeper = w.CreateObject("Keeper");
            keeper.AddComponent<Recorder>([this](Recorder& r) {
                r.journal = &journal;
                r.label = "keeper";
            });
            w.DontDestroyOnLoad(keeper);
            w.CreateObject("BootOnly");
        });
        world.RegisterScene(1, "MainMenu", [this](World& w) {
            w.CreateObject("Menu").AddComponent<Recorder>([this](Recorder& r) {
                r.journal = &journal;
                r.label = "menu";
            });
        });
    }
};

TEST_F(SceneTest, LoadingASceneReplacesItsObjectsButKeepsSurvivors) {
    world.LoadScene(0);
    world.LoadScene("MainMenu");
    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_EQ(world.Find("BootOnly"), nullptr);
    EXPECT_NE(world.Find("Menu"), nullptr);
    world.LoadScene(1);
    // Two objects are left: the surviving Keeper and one Menu. The second load of scene 1 must
    // remove the Menu of the first, or this would count three.
    EXPECT_EQ(world.FindGameObjectsWithTag("Untagged").size(), 2u);
}

TEST_F(SceneTest, ALoadRequestedDuringAFrameCompletesAtItsEndAndResetsLevelTime) {
    world.LoadScene(0);
    // A second passes first so that the level clock is well above zero; the check for zero after
    // the load would otherwise prove little.
    world.StepSeconds(1.0f, 0.1f);
    struct Loader : Component {
        ZED_COMPONENT(Loader)
    public:
        // The call comes from a component of the scene being replaced, so the swap has to wait
        // until the frame's updates are over.
        void Update() override { world().LoadScene(1); }
    };
    world.Find("BootOnly")->AddComponent<Loader>();
    world.Step(0.1f);
    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_FLOAT_EQ(world.time().timeSinceLevelLoad, 0.0f);
    // The overall clock runs on through the load, to about 1.1 s here, while the level clock
    // starts again.
    EXPECT_GT(world.time().time, 1.0f);
}

TEST_F(SceneTest, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    world.LoadScene(0);
    auto op = world.LoadSceneAsync("MainMenu");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    world.StepFrames(10);
    // Ten frames do not carry a held load past 0.9; the old scene stays active until the flag is
    // set.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeScene(), 0);
    op->allowSceneActivation = true;
    world.Step(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.activeScene(), 1);
}

TEST_F(SceneTest, AnImmediateLoadEndsABackgroundLoadThatWasHeldForActivation) {
    world.RegisterScene(2, "Gameplay", [](World& w) { w.CreateObject("Level"); });
    world.LoadScene(0);
    auto held = world.LoadSceneAsync("MainMenu");
    held->allowSceneActivation = false;
    world.StepFrames(3);
    // Outside a frame the load takes effect within the call, so the checks below need no step.
    world.LoadScene("Gameplay");
    EXPECT_FALSE(world.loadingScene());
    EXPECT_TRUE(held->isDone);
    EXPECT_TRUE(held->superseded);
    // Allowing activation late must not bring MainMenu in over Gameplay, even with five more
    // frames to do it.
    held->allowSceneActivation = true;
    world.StepFrames(5);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_NE(world.Find("Level"), nullptr);
}

TEST_F(SceneTest, AnImmediateLoadDuringAFrameEndsTheBackgroundLoadAndLandsAtTheFramesEnd) {
    world.RegisterScene(2, "Gameplay", [](World& w) { w.CreateObject("Level"); });
    world.LoadScene(0);
    auto held = world.LoadSceneAsync("MainMenu");
    held->allowSceneActivation = false;
    struct Loader : Component {
        ZED_COMPONENT(Loader)
    public:
        void Update() override { world().LoadScene(2); }
    };
    world.Find("BootOnly")->AddComponent<Loader>();
    world.Step(0.016f);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_FALSE(world.loadingScene());
    EXPECT_TRUE(held->superseded);
}

struct Volley : Component {
    ZED_COMPONENT(Volley)
public:
    int shots = 1;
    float spread = 0.5f;
    void Fields(FieldVisitor& v) override {
        // The limits are inclusive: 64 passes unchanged on 'Fine', while 2147483647 on 'Gun'
        // becomes 64.
        v.field("shots", shots, {1, 64});
        v.field("spread", spread, {0, 1});
    }
};

TEST_F(SceneTest, AuthoredValuesOutsideTheirFieldsRangesAreLoggedAndBroughtWithinBeforeAwake) {
    world.RegisterScene(3, "Range", [](World& w) {
        w.CreateObject("Gun").AddComponent<Volley>([](Volley& v) {
            v.shots = 2147483647;
            v.spread = -3;
        });
        w.CreateObject("Fine").AddComponent<Volley>([](Volley& v) { v.shots = 64; });
    });
    auto mark = world.log().mark();
    world.LoadScene(3);
    EXPECT_EQ(world.Find("Gun")->GetComponent<Volley>()->shots, 64);
    EXPECT_FLOAT_EQ(world.Find("Gun")->GetComponent<Volley>()->spread, 0);
    EXPECT_EQ(world.Find("Fine")->GetComponent<Volley>()->shots, 64);
    auto lines = world.log().since(mark);
    // One line for each bad field of 'Gun', in the order Fields visits them; 'Fine' adds none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "Scene 'Range': Volley.shots is 2147483647, outside 1 to 64 on 'Gun'; it was set to the nearest allowed "
              "value.");
    EXPECT_EQ(lines[0].level, LogLevel::Error);
}

TEST_F(SceneTest, AnUnknownSceneIsALoggedErrorThatChangesNothing) {
    world.LoadScene(0);
    auto mark = world.log().mark();
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_FALSE(world.LoadScene(9));
    // The background form reports failure by a null operation, where the immediate form returns
    // false.
    EXPECT_EQ(world.LoadSceneAsync(7), nullptr);
    EXPECT_EQ(world.activeScene(), 0);
    EXPECT_TRUE(world.log().contains("Nowhere", mark));
}

TEST_F(SceneTest, UnloadingDisablesAndDestroysTheOldScenesComponents) {
    world.LoadScene(1);
    // Empties the journal of the first load's hooks, so that the comparison below covers the
    // reload alone.
    journal.take();
    world.LoadScene(1);
    // The old component is disabled and destroyed before the new one awakes, though both carry the
    // same label.
    EXPECT_EQ(journal.take(),
              (std::vector<std::string>{"menu.OnDisable", "menu.OnDestroy", "menu.Awake", "menu.OnEnable"}));
}

}  // namespace
}  // namespace engine::test
