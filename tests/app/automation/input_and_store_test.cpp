// input and release_all (held until changed), and the key store commands.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using InputCommands = AutomationTest;
using StoreCommands = AutomationTest;

// Checks that input sent by command is held in the world's input state until it is changed, and
// that the store commands read and write the world's key store. Input tests send a request, step
// frames by command and then read world.input() directly, because the frame count decides what is
// seen: a press reads as down for one frame and an ended touch lingers for one. Store tests
// compare replies with world.store(). In both groups a malformed request must be refused and leave
// the state as it was.
TEST_F(InputCommands, AButtonHeldDownReadsDownOnceThenHeldUntilReleased) {
    ok({{"cmd", "input"}, {"button", "Fire1"}, {"state", "down"}});
    ok({{"cmd", "step"}});
    EXPECT_TRUE(world.input().GetButtonDown("Fire1"));
    // The press lasts one frame: after a second step the button is still held but no longer reads
    // as just pressed.
    ok({{"cmd", "step"}});
    EXPECT_FALSE(world.input().GetButtonDown("Fire1"));
    EXPECT_TRUE(world.input().GetButton("Fire1"));
    ok({{"cmd", "input"}, {"button", "Fire1"}, {"state", "up"}});
    ok({{"cmd", "step"}});
    EXPECT_TRUE(world.input().GetButtonUp("Fire1"));
    EXPECT_FALSE(world.input().GetButton("Fire1"));
}

TEST_F(InputCommands, AxesAndKeysByNameOrCodeHoldTheirValues) {
    ok({{"cmd", "input"}, {"axis", "Horizontal"}, {"value", -0.5}});
    ok({{"cmd", "input"}, {"key", "space"}, {"state", "down"}});
    // A key may be given by number as well as by name; the character code of 'w', 119, selects
    // KeyCode::W.
    ok({{"cmd", "input"}, {"key", static_cast<int>('w')}, {"state", "down"}});
    // Three frames without new input show that the values are held and not cleared after each
    // frame.
    ok({{"cmd", "step"}, {"frames", 3}});
    EXPECT_FLOAT_EQ(world.input().GetAxisRaw("Horizontal"), -0.5f);
    EXPECT_TRUE(world.input().GetKey(engine::KeyCode::Space));
    EXPECT_TRUE(world.input().GetKey(engine::KeyCode::W));
}

TEST_F(InputCommands, ATouchBeginsForOneFrameStaysStationaryAndIsLiftedAFrameAfterItEnds) {
    ok({{"cmd", "input"}, {"touch", 0}, {"x", 100}, {"y", 200}, {"phase", "began"}});
    // Unlike the button test, no step is needed: a touch can be read as soon as the command
    // returns.
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().touches()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(world.input().touches()[0].position, engine::Vector2(100, 200));
    ok({{"cmd", "step"}});
    // Began lasts a single frame; with no further command the touch turns Stationary and stays
    // down.
    EXPECT_EQ(world.input().touches()[0].phase, engine::TouchPhase::Stationary);
    ok({{"cmd", "input"}, {"touch", 0}, {"x", 110}, {"y", 200}, {"phase", "moved"}});
    // The delta is measured from the touch's last position: from (100, 200) to (110, 200) gives
    // (10, 0).
    EXPECT_EQ(world.input().touches()[0].deltaPosition, engine::Vector2(10, 0));
    ok({{"cmd", "input"}, {"touch", 0}, {"x", 110}, {"y", 200}, {"phase", "ended"}});
    // The ended touch stays listed until the next step, so game code gets one frame in which to
    // see Ended.
    EXPECT_EQ(world.input().touches()[0].phase, engine::TouchPhase::Ended);
    ok({{"cmd", "step"}});
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputCommands, InWindowModeTouchesAgeWithTheFramesTheFrontEndReports) {
    // Out of headless mode the front end drives the frames. Stepping the world alone leaves the
    // ended touch in place; the call to frameEnded is what ages it and removes it.
    host.isHeadless = false;
    ok({{"cmd", "input"}, {"touch", 2}, {"x", 1}, {"y", 1}, {"phase", "ended"}});
    world.Step(1.0f / 60);
    EXPECT_EQ(world.input().touchCount(), 1);
    server.frameEnded();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputCommands, ReleaseAllLetsGoOfEverything) {
    ok({{"cmd", "input"}, {"button", "Jump"}, {"state", "down"}});
    ok({{"cmd", "input"}, {"axis", "Vertical"}, {"value", 1}});
    ok({{"cmd", "input"}, {"touch", 1}, {"x", 5}, {"y", 5}, {"phase", "began"}});
    ok({{"cmd", "release_all"}});
    // Two frames give the touch time to go, since a touch that ends is still listed until a step
    // has passed.
    ok({{"cmd", "step"}, {"frames", 2}});
    EXPECT_FALSE(world.input().GetButton("Jump"));
    EXPECT_FLOAT_EQ(world.input().GetAxisRaw("Vertical"), 0);
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputCommands, MalformedInputIsBadParams) {
    // Covers no control at all, two controls at once, a missing or unknown state, an empty button
    // name, a key code of 0, an unknown phase and a negative touch number.
    const Json cases[] = {
        {{"cmd", "input"}},
        {{"cmd", "input"}, {"button", "Fire1"}, {"axis", "Horizontal"}, {"state", "down"}, {"value", 1}},
        {{"cmd", "input"}, {"button", "Fire1"}},
        {{"cmd", "input"}, {"button", "Fire1"}, {"state", "pressed"}},
        {{"cmd", "input"}, {"button", ""}, {"state", "down"}},
        {{"cmd", "input"}, {"axis", "Horizontal"}, {"value", "left"}},
        {{"cmd", "input"}, {"key", "hyperspace"}, {"state", "down"}},
        {{"cmd", "input"}, {"key", 0}, {"state", "down"}},
        {{"cmd", "input"}, {"key", true}, {"state", "down"}},
        {{"cmd", "input"}, {"touch", 0}, {"x", 1}, {"y", 1}, {"phase", "tickled"}},
        {{"cmd", "input"}, {"touch", -1}, {"x", 1}, {"y", 1}, {"phase", "began"}},
        {{"cmd", "input"}, {"touch", 0}, {"x", "left"}, {"y", 1}, {"phase", "began"}},
    };
    for (const Json& c : cases) EXPECT_EQ(fails(c), "bad_params") << c.dump();
    // Three of the cases are touch requests with one bad member. None may leave a half-made touch
    // behind.
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(StoreCommands, SetThenGetRoundTripsEachType) {
    ok({{"cmd", "store.set"}, {"key", "Coins"}, {"type", "int"}, {"value", 250}});
    ok({{"cmd", "store.set"}, {"key", "Volume"}, {"type", "float"}, {"value", 0.7}});
    ok({{"cmd", "store.set"}, {"key", "Name"}, {"type", "string"}, {"value", "Ash"}});
    EXPECT_EQ(ok({{"cmd", "store.get"}, {"key", "Coins"}}), (Json{{"type", "int"}, {"value", 250}}));
    // The nearest 32-bit float to 0.7 widens to about 0.699999988 as a double, which would not
    // equal 0.7 here. The reply must therefore carry 0.7 itself and not the widened value.
    EXPECT_EQ(ok({{"cmd", "store.get"}, {"key", "Volume"}}), (Json{{"type", "float"}, {"value", 0.7}}));
    EXPECT_EQ(ok({{"cmd", "store.get"}, {"key", "Name"}}), (Json{{"type", "string"}, {"value", "Ash"}}));
    // Reads the store directly, to show that the command wrote to the world's own store as an int.
    EXPECT_EQ(world.store().getInt("Coins"), 250);
}

TEST_F(StoreCommands, AnAbsentKeyHasNoTypeAndNoValue) {
    // A missing key is a successful answer with both members null, not a not_found error.
    EXPECT_EQ(ok({{"cmd", "store.get"}, {"key", "Nothing"}}), (Json{{"type", nullptr}, {"value", nullptr}}));
}

TEST_F(StoreCommands, DeleteRemovesOneKeyOrAll) {
    world.store().setInt("A", 1);
    world.store().setInt("B", 2);
    ok({{"cmd", "store.delete"}, {"key", "A"}});
    EXPECT_FALSE(world.store().hasKey("A"));
    EXPECT_TRUE(world.store().hasKey("B"));
    ok({{"cmd", "store.delete"}, {"all", true}});
    EXPECT_EQ(world.store().size(), 0u);
}

TEST_F(StoreCommands, MalformedStoreRequestsAreBadParamsAndChangeNothing) {
    world.store().setInt("Coins", 5);
    // An int must be whole and fit 32 bits: 2.5 is refused, and so is 3000000000, which is above
    // 2147483647. A delete must name either one key or all true, so all false alone, or all
    // together with a key, is refused.
    const Json cases[] = {
        {{"cmd", "store.get"}},
        {{"cmd", "store.get"}, {"key", 5}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "int"}, {"value", 2.5}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "int"}, {"value", 3000000000LL}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "int"}, {"value", "7"}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "float"}, {"value", 1e300}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "string"}, {"value", 7}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"type", "bool"}, {"value", true}},
        {{"cmd", "store.set"}, {"key", "Coins"}, {"value", 1}},
        {{"cmd", "store.delete"}},
        {{"cmd", "store.delete"}, {"all", false}},
        {{"cmd", "store.delete"}, {"all", true}, {"key", "Coins"}},
    };
    for (const Json& c : cases) EXPECT_EQ(fails(c), "bad_params") << c.dump();
    // The starting value of 5 must survive, since several of the refused requests target this very
    // key.
    EXPECT_EQ(world.store().getInt("Coins"), 5);
}

}  // namespace
}  // namespace app::test
