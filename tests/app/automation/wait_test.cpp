// wait: frames until a condition holds, or a timeout.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using Wait = AutomationTest;

// The id is taken while the crate still exists, because a numeric id stays usable as a wait target
// after the object is destroyed.
TEST_F(Wait, GoneWaitsUntilTheObjectIsDestroyedAndCountsTheFrames) {
    uint64_t crate = idOf("Crate");
    Json waited = ok({{"cmd", "wait"}, {"until", "gone"}, {"object", crate}});
    EXPECT_GT(waited["frames"].get<int>(), 0);
    // The world starts at frame 0 and nothing but this wait steps it, so the reported count has to
    // match the world's own counter.
    EXPECT_EQ(waited["frames"], world.time().frameCount);
    EXPECT_EQ(world.Find("Crate"), nullptr);
    // Already true: no frame passes.
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "gone"}, {"object", "Crate"}})["frames"], 0);
}

// For this condition an object has to be active in its hierarchy; being found by path is not
// enough. The 3 depends on when the fixture's scene activates the object.
TEST_F(Wait, ExistsWaitsUntilTheObjectIsActive) {
    Json waited = ok({{"cmd", "wait"}, {"until", "exists"}, {"object", "/Canvas/Hidden"}});
    EXPECT_EQ(waited["frames"], 3);
    EXPECT_TRUE(world.FindByPath("/Canvas/Hidden")->activeInHierarchy());
}

// Counter's updates grows by one per frame, so reaching 10 from a fresh world takes 10 frames. The
// other two waits already hold and must cost none.
TEST_F(Wait, FieldWaitsUntilTheValueEqualsComparingNumbersByValue) {
    EXPECT_EQ(ok({{"cmd", "wait"},
                  {"until", "field"},
                  {"object", "Player"},
                  {"component", "Counter"},
                  {"field", "updates"},
                  {"equals", 10}})["frames"],
              10);
    // The value is set as the integer 4 and awaited as 4.0. A comparison that also demanded the
    // same number type would run into the timeout.
    ok({{"cmd", "set"}, {"object", "Player"}, {"component", "Counter"}, {"field", "speed"}, {"value", 4}});
    EXPECT_EQ(ok({{"cmd", "wait"},
                  {"until", "field"},
                  {"object", "Player"},
                  {"component", "Counter"},
                  {"field", "speed"},
                  {"equals", 4.0}})["frames"],
              0);
    // A dotted name reaches a field inside another one, and text is compared with a string, not
    // with the number 17.
    EXPECT_EQ(ok({{"cmd", "wait"},
                  {"until", "field"},
                  {"object", "Player"},
                  {"component", "Counter"},
                  {"field", "display.text"},
                  {"equals", "17"}})["frames"],
              0);
}

// The load is only begun here, so the wait itself has to run the frames that finish it. Index 0
// then names the same scene as "Boot", and that wait returns at once.
TEST_F(Wait, SceneWaitsUntilTheSceneIsActiveAndNoLongerLoading) {
    (void)world.LoadSceneAsync("Boot");
    Json waited = ok({{"cmd", "wait"}, {"until", "scene"}, {"scene", "Boot"}});
    EXPECT_GT(waited["frames"].get<int>(), 1);
    EXPECT_EQ(world.activeSceneName(), "Boot");
    EXPECT_FALSE(world.loadingScene());
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "scene"}, {"scene", 0}})["frames"], 0);
}

// Since updates only counts upwards, -1 is out of reach and the wait uses up its whole limit.
TEST_F(Wait, AConditionNotMetWithinMaxFramesTimesOutAfterExactlyThoseFrames) {
    Json reply = send({{"cmd", "wait"},
                       {"until", "field"},
                       {"object", "Player"},
                       {"component", "Counter"},
                       {"field", "updates"},
                       {"equals", -1},
                       {"max_frames", 5}});
    EXPECT_EQ(reply["error"]["type"], "timeout");
    // The message quotes the value at the moment of giving up: one update in each of five frames
    // gives 5.
    EXPECT_NE(reply["error"]["message"].get<std::string>().find("updates is 5"), std::string::npos)
        << reply["error"]["message"];
    EXPECT_EQ(world.time().frameCount, 5);
    EXPECT_EQ(fails({{"cmd", "wait"}, {"until", "exists"}, {"object", "Nobody"}}), "timeout");
    // An unknown name is not an immediate error, as the object may still appear. Without
    // max_frames the default limit runs, on top of the 5 frames already counted.
    EXPECT_EQ(world.time().frameCount, 5 + AutomationServer::kDefaultMaxFrames);
}

TEST_F(Wait, AStaleIdIsAnErrorForExistsAndAlreadyGoneForGone) {
    uint64_t crate = idOf("Crate");
    world.Destroy(world.Find("Crate"));
    // This is the one frame the final count allows, so both waits must answer without stepping.
    world.Step(1.0f / 60);
    EXPECT_EQ(fails({{"cmd", "wait"}, {"until", "exists"}, {"object", crate}}), "stale_object");
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "gone"}, {"object", crate}})["frames"], 0);
    EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(Wait, MalformedWaitsFailBeforeAnyFramePasses) {
    // An unknown numeric id fails at once with not_found, unlike an unknown name, which is waited
    // for, and unlike the id of a destroyed object, which is stale_object.
    const std::pair<Json, const char*> cases[] = {
        {{{"cmd", "wait"}}, "bad_params"},
        {{{"cmd", "wait"}, {"until", "forever"}}, "bad_params"},
        {{{"cmd", "wait"}, {"until", "gone"}}, "bad_params"},
        {{{"cmd", "wait"}, {"until", "gone"}, {"object", "Crate"}, {"max_frames", -1}}, "bad_params"},
        {{{"cmd", "wait"}, {"until", "field"}, {"object", "Player"}, {"component", "Counter"}, {"field", "count"}},
         "bad_params"},
        {{{"cmd", "wait"},
          {"until", "field"},
          {"object", "Player"},
          {"component", "Counter"},
          {"field", "nope"},
          {"equals", 1}},
         "no_field"},
        {{{"cmd", "wait"}, {"until", "scene"}, {"scene", "Moon"}}, "not_found"},
        {{{"cmd", "wait"}, {"until", "exists"}, {"object", 987654321}}, "not_found"},
    };
    for (const auto& [request, type] : cases) EXPECT_EQ(fails(request), type) << request.dump();
    // Checked once after the loop, so a single frame run by any of the cases would show.
    EXPECT_EQ(world.time().frameCount, 0);
}

TEST_F(Wait, InWindowModeTheHostRunsEachFrame) {
    host.isHeadless = false;
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "exists"}, {"object", "/Canvas/Hidden"}})["frames"], 3);
    // The host's own count must agree with the reply, which shows that the frames went through the
    // host and not straight to the world.
    EXPECT_EQ(host.framesRun, 3);
}

}  // namespace
}  // namespace app::test
