// call (operations of a component or of its class) and tap (delegated to the UI).
#include "AutomationFixture.h"

namespace app::test {
namespace {

using CallAndTap = AutomationTest;

/// Leaves the scene the way a menu button does, then carries on with its own state.
class SceneSwitch : public engine::Component {
    ZED_COMPONENT(SceneSwitch)
public:
    int leaves = 0;
    void Leave() {
        world().LoadScene("Boot");
        // This write to the component comes after the load request, so it relies on the load being
        // deferred: the object must still exist here.
        ++leaves;
    }
    void Fields(engine::FieldVisitor& v) override { v.op("Leave", this, &SceneSwitch::Leave); }
};

// A null args leaves the key out of the request altogether, which is how a call without arguments
// is sent. The defaults aim at Player's Counter.
Json callRequest(const std::string& operation, const Json& args = Json(), const Json& object = "Player",
                 const std::string& component = "Counter") {
    Json r{{"cmd", "call"}, {"object", object}, {"component", component}, {"operation", operation}};
    if (!args.is_null()) r["args"] = args;
    return r;
}

TEST_F(CallAndTap, CallRunsTheOperationWithItsArgumentsAndReturnsItsValue) {
    // The calls act on one Counter, so the results add up: 0 + 5 = 5, then 5 + 2 = 7.
    EXPECT_EQ(ok(callRequest("Add", Json::parse("[5]")))["value"], 5);
    EXPECT_EQ(ok(callRequest("Add", Json::parse("[2]")))["value"], 7);
    // The vector is a single argument, hence the nested array. The offset starts at (1, 2, 3), and
    // adding (1, 1, 1) gives (2, 3, 4).
    EXPECT_EQ(ok(callRequest("Shift", Json::parse("[[1, 1, 1]]")))["value"], Json::parse("[2, 3, 4]"));
    // Reset returns nothing, which arrives as a null value.
    EXPECT_TRUE(ok(callRequest("Reset"))["value"].is_null());
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->count, 0);
}

TEST_F(CallAndTap, ClassOperationsAreReachedWithoutAnObject) {
    // Version is static and registered without an instance, so a null object and, further down, no
    // object key at all both reach it.
    Json r{{"cmd", "call"}, {"object", nullptr}, {"component", "Counter"}, {"operation", "Version"}};
    EXPECT_EQ(ok(r)["value"], 7);
    r.erase("object");
    EXPECT_EQ(ok(r)["value"], 7);
    r["component"] = "Rigidbody";
    EXPECT_EQ(fails(r), "no_component");
}

TEST_F(CallAndTap, ACallThatCannotRunSaysWhy) {
    EXPECT_EQ(fails(callRequest("Explode")), "no_operation");
    // The argument count is right here but the type is not, which is wrong_type. A missing list,
    // or a bare 5 in place of a list, is bad_params.
    EXPECT_EQ(fails(callRequest("Add", Json::parse(R"(["five"])"))), "wrong_type");
    EXPECT_EQ(fails(callRequest("Add")), "bad_params");
    EXPECT_EQ(fails(callRequest("Add", Json("5"))), "bad_params");
    EXPECT_EQ(fails(callRequest("Add", Json::parse("[1]"), "Player", "Label")), "no_component");
    EXPECT_EQ(fails({{"cmd", "call"}, {"object", "Player"}, {"component", "Counter"}}), "bad_params");
    // Add would have changed count had any of the refused calls run.
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->count, 0);
}

TEST_F(CallAndTap, ASceneLoadRequestedByGameCodeWaitsForTheEndOfTheNextFrame) {
    world.Find("Player")->AddComponent<SceneSwitch>();
    ok({{"cmd", "call"}, {"object", "Player"}, {"component", "SceneSwitch"}, {"operation", "Leave"}});
    EXPECT_EQ(world.Find("Player")->GetComponent<SceneSwitch>()->leaves, 1);
    // Leave has already returned, yet the scene is still Arena with the load pending. The wait
    // below then needs exactly one frame to reach Boot.
    EXPECT_EQ(ok({{"cmd", "scene"}})["loading"], true);
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "scene"}, {"scene", "Boot"}})["frames"], 1);
}

TEST_F(CallAndTap, ATapThatLoadsASceneLeavesTheTappedObjectAliveUntilTheFrameEnds) {
    world.Find("Player")->AddComponent<SceneSwitch>();
    server.setTapHandler([](engine::GameObject& o) {
        o.GetComponent<SceneSwitch>()->Leave();
        // The object is read after Leave has asked for the load. Had the load destroyed it at
        // once, the tap would be reported as refused and the ok below would fail.
        return TapResult{!o.isDestroyed(), ""};
    });
    ok({{"cmd", "tap"}, {"object", "Player"}});
    // The load is carried out by this one frame, after which Boot is the active scene.
    ok({{"cmd", "step"}});
    EXPECT_EQ(world.activeSceneName(), "Boot");
}

TEST_F(CallAndTap, TapIsNotTappableUntilTheUiIsConnected) {
    // The fixture sets no tap handler, so even an active object that exists is refused.
    EXPECT_EQ(fails({{"cmd", "tap"}, {"object", "ZombieCount"}}), "not_tappable");
}

TEST_F(CallAndTap, TapHandsTheObjectToTheUiHookAndReportsItsRefusal) {
    std::vector<std::string> tapped;
    server.setTapHandler([&](engine::GameObject& o) {
        tapped.push_back(o.name());
        return o.name() == "ZombieCount" ? TapResult{true, ""} : TapResult{false, "covered by HUD"};
    });
    // A tap that succeeds has nothing to report, so its result is an empty object.
    EXPECT_EQ(ok({{"cmd", "tap"}, {"object", "/Canvas/HUD/ZombieCount"}}), Json::object());
    Json refused = send({{"cmd", "tap"}, {"object", "Player"}});
    EXPECT_EQ(refused["error"]["type"], "not_tappable");
    // The hook's own reason has to appear within the message, whatever text surrounds it.
    EXPECT_NE(refused["error"]["message"].get<std::string>().find("covered by HUD"), std::string::npos);
    EXPECT_EQ(fails({{"cmd", "tap"}, {"object", "Nobody"}}), "not_found");
    // Nobody is missing from the list: an object that is not found never gets to the hook. The
    // refused Player is there because the hook itself did the refusing.
    EXPECT_EQ(tapped, (std::vector<std::string>{"ZombieCount", "Player"}));
}

}  // namespace
}  // namespace app::test
