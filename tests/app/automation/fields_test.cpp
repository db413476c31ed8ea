// get and set: component fields, dotted paths, built-in object fields, value shapes.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using Fields = AutomationTest;

// Player is the default object because it holds the Counter that most of these tests use.
Json getRequest(const std::string& component, const std::string& field, const Json& object = "Player") {
    return {{"cmd", "get"}, {"object", object}, {"component", component}, {"field", field}};
}
Json setRequest(const std::string& component, const std::string& field, const Json& value,
                const Json& object = "Player") {
    return {{"cmd", "set"}, {"object", object}, {"component", component}, {"field", field}, {"value", value}};
}

TEST_F(Fields, GetReadsEveryKindOfValue) {
    // Ids differ from one world to the next, so the expected references are looked up rather than
    // written down.
    uint64_t canvas = idOf("Canvas");
    uint64_t zombieCount = idOf("ZombieCount");
    // The values differ so that swapped components would show, and 0.5 and 0.75 are exact in
    // binary, so the comparison needs no tolerance.
    world.Find("Player")->GetComponent<Counter>()->turn = engine::Quaternion(0, 0.5f, 0, 0.75f);
    struct Case {
        const char* component;
        const char* field;
        Json expected;
    };
    // The display field holds a Label, yet it reads as the id of the object that carries the
    // Label. Transform and GameObject are addressed like components, though the scene adds neither
    // by name.
    const Case cases[] = {
        {"Counter", "count", 0},
        {"Counter", "speed", 1.5},
        {"Counter", "running", true},
        {"Counter", "title", "counter"},
        {"Counter", "size", Json::parse("[4, 5]")},
        {"Counter", "offset", Json::parse("[1, 2, 3]")},
        {"Counter", "turn", Json::parse("[0, 0.5, 0, 0.75]")},
        {"Counter", "target", Json{{"object", canvas}}},
        {"Counter", "display", Json{{"object", zombieCount}}},
        {"Counter", "history", Json::parse("[1, 2]")},
        {"Transform", "position", Json::parse("[1, 2, 3]")},
        {"GameObject", "tag", "Player"},
        {"GameObject", "layer", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(ok(getRequest(c.component, c.field))["value"], c.expected) << c.field;
}

TEST_F(Fields, FloatsReadWithTheirShortestDigits) {
    // 0.1f widened to a double would print as 0.10000000149011612.
    world.Find("Player")->GetComponent<Counter>()->speed = 0.1f;
    std::string reply = server.handleLine(
        R"({"id": 1, "cmd": "get", "object": "Player", "component": "Counter", "field": "speed"})");
    // The raw text is searched because the digits are the point. The closing brace in the pattern
    // proves that nothing follows 0.1.
    EXPECT_NE(reply.find(R"("value":0.1})"), std::string::npos) << reply;
}

TEST_F(Fields, GetNamesTheMissingPiece) {
    EXPECT_EQ(fails(getRequest("Rigidbody", "mass")), "no_component");
    EXPECT_EQ(fails(getRequest("Counter", "mass")), "no_field");
    EXPECT_EQ(fails(getRequest("Transform", "mass")), "no_field");
    // This request and the next two each leave out one of the three required parameters:
    // component, field, then object.
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", "Player"}, {"field", "count"}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", "Player"}, {"component", "Counter"}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", "get"}, {"component", "Counter"}, {"field", "count"}}), "bad_params");
    EXPECT_EQ(fails(getRequest("Counter", "count", "Nobody")), "not_found");
}

TEST_F(Fields, ADottedPathReadsThroughAReferenceIntoTheComponentThatHasTheField) {
    // The path goes from Player's Counter through display to ZombieCount, whose Label was given
    // "17" by the scene.
    EXPECT_EQ(ok(getRequest("Counter", "display.text"))["value"], "17");
    EXPECT_EQ(ok(getRequest("Counter", "display.color"))["value"], Json::parse("[1, 1, 1, 1]"));
    // A field no component has falls back to the object's own fields.
    EXPECT_EQ(ok(getRequest("Counter", "target.name"))["value"], "Canvas");
}

TEST_F(Fields, ADottedPathThroughSomethingOtherThanALiveReferenceFails) {
    // A number cannot be followed, so the path fails on the type of count before text is looked
    // up. With display the reference is good and only the last name is unknown.
    EXPECT_EQ(fails(getRequest("Counter", "count.text")), "wrong_type");
    EXPECT_EQ(fails(getRequest("Counter", "display.missing")), "no_field");
    // An empty part, in the middle or at the start, makes the path itself malformed, whatever the
    // fields hold.
    EXPECT_EQ(fails(getRequest("Counter", "display..text")), "bad_params");
    EXPECT_EQ(fails(getRequest("Counter", ".text")), "bad_params");
    world.Find("Player")->GetComponent<Counter>()->target = nullptr;
    // A reference that was never set, or was cleared, is told apart from one whose object has been
    // destroyed, which is stale_object below.
    EXPECT_EQ(fails(getRequest("Counter", "target.name")), "not_found");
    world.Find("Player")->GetComponent<Counter>()->target = world.Find("Crate");
    world.Destroy(world.Find("Crate"));
    // The frame has to end for the destruction to be carried out. The Counter still holds its
    // handle to Crate afterwards.
    world.Step(1.0f / 60);
    EXPECT_EQ(fails(getRequest("Counter", "target.name")), "stale_object");
}

TEST_F(Fields, SetWritesEveryKindOfValue) {
    uint64_t crate = idOf("Crate");
    struct Case {
        const char* field;
        Json value;
        Json readBack;
    };
    // The cases run in order on the same Counter, so the null target clears a reference that the
    // case before it has set. 3.0 is accepted for an int because it is whole. 0.6 and 0.8 have no
    // exact float, but reading gives the shortest digits and so returns what was written.
    const Case cases[] = {
        {"count", 12, 12},
        {"count", 3.0, 3},
        {"speed", 2, 2},
        {"speed", 0.25, 0.25},
        {"running", false, false},
        {"title", "renamed", "renamed"},
        {"size", Json::parse("[7, 8]"), Json::parse("[7, 8]")},
        {"offset", Json::parse("[0.5, -1, 2]"), Json::parse("[0.5, -1, 2]")},
        {"turn", Json::parse("[0, 0, 0.6, 0.8]"), Json::parse("[0, 0, 0.6, 0.8]")},
        {"target", Json{{"object", crate}}, Json{{"object", crate}}},
        {"target", nullptr, nullptr},
        {"history", Json::parse("[4, 5, 6]"), Json::parse("[4, 5, 6]")},
        {"history", Json::array(), Json::array()},
    };
    for (const Case& c : cases) {
        ok(setRequest("Counter", c.field, c.value));
        EXPECT_EQ(ok(getRequest("Counter", c.field))["value"], c.readBack) << c.field << " = " << c.value.dump();
    }
}

TEST_F(Fields, FourNumbersSetAColourWhenTheFieldHoldsAColour) {
    // A quaternion is four numbers as well, so it is the field's type that decides what the array
    // means.
    ok(setRequest("Label", "color", Json::parse("[0.5, 0.25, 0, 1]"), "ZombieCount"));
    engine::Color c = world.Find("ZombieCount")->GetComponent<Label>()->color;
    EXPECT_EQ(c, engine::Color(0.5f, 0.25f, 0, 1));
}

TEST_F(Fields, ADottedSetWritesTheReferencedComponent) {
    ok(setRequest("Counter", "display.text", "3"));
    // The write lands on the Label of another object; the reference in display is only followed,
    // not changed.
    EXPECT_EQ(world.Find("ZombieCount")->GetComponent<Label>()->text, "3");
}

TEST_F(Fields, SetMovesAndDeactivatesObjectsThroughTheirBuiltInFields) {
    ok(setRequest("Transform", "position", Json::parse("[5, 0, -2]")));
    EXPECT_EQ(world.Find("Player")->transform().position(), engine::Vector3(5, 0, -2));
    // The id has to be fetched while Player is in hand: once it is inactive, its name no longer
    // selects it, and the request that reactivates it needs the id.
    uint64_t player = idOf("Player");
    ok(setRequest("GameObject", "active", false));
    // Without the inactive flag, find passes over the deactivated object.
    EXPECT_TRUE(ok({{"cmd", "find"}, {"name", "Player"}})["objects"].empty());
    ok(setRequest("GameObject", "active", true, player));
    EXPECT_EQ(ok({{"cmd", "find"}, {"name", "Player"}})["objects"].size(), 1u);
}

TEST_F(Fields, SetOfAValueTheFieldCannotHoldIsWrongTypeAndLeavesItAlone) {
    // Near misses are refused too: 2.5 is not whole, 1 is not a bool, and two numbers do not make
    // a Vector3. Null clears a reference but is no value for an int.
    const std::pair<const char*, Json> cases[] = {
        {"count", "twelve"},
        {"count", 2.5},
        {"running", 1},
        {"title", 5},
        {"offset", Json::parse("[1, 2]")},
        {"target", 4.5},
        {"history", Json::parse("[\"a\"]")},
        {"count", nullptr},
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(fails(setRequest("Counter", field, value)), "wrong_type") << field;
    // Both fields still hold their defaults, so a refused set writes nothing, not even a rounded
    // or converted value.
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->count, 0);
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->title, "counter");
}

TEST_F(Fields, SetOutsideAFieldsRangeIsBadParamsAndLeavesItAlone) {
    // 0 lies just under the lower bound. 100.5 is both fractional and too large, and is reported
    // as out of range, whereas 2.5 for the unbounded count is wrong_type.
    for (const Json& value : {Json(2147483647), Json(0), Json(-5), Json(100.5)})
        EXPECT_EQ(fails(setRequest("Counter", "repeats", value)), "bad_params") << value;
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->repeats, 1);
    // Both ends of the range are allowed values.
    for (const Json& value : {Json(1), Json(100)}) {
        ok(setRequest("Counter", "repeats", value));
        EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->repeats, value.get<int>());
    }
}

TEST_F(Fields, TheRangeRefusalSaysWhichValuesTheFieldTakes) {
    Json reply = send(setRequest("Counter", "repeats", 2147483647));
    // The whole message is compared, so a change of wording breaks this test. It names the field,
    // both limits and the refused value.
    EXPECT_EQ(reply["error"]["message"], "field 'repeats' takes values from 1 to 100, not 2147483647");
}

TEST_F(Fields, SetRefusesValuesOfNoValueShape) {
    // An object is only a value when it is a reference, with an "object" key.
    EXPECT_EQ(fails(setRequest("Counter", "count", Json{{"x", 1}})), "bad_params");
    EXPECT_EQ(fails(setRequest("Counter", "target", Json{{"object", 987654321}})), "not_found");
    // The largest float is about 3.4e38, so 1e300 is a valid JSON number that the field cannot
    // hold.
    EXPECT_EQ(fails(setRequest("Counter", "speed", 1e300)), "bad_params");
    EXPECT_EQ(fails({{"cmd", "set"}, {"object", "Player"}, {"component", "Counter"}, {"field", "count"}}),
              "bad_params");
}

TEST_F(Fields, AReferenceToAnObjectThatIsGoneSetsNone) {
    uint64_t crate = idOf("Crate");
    world.Destroy(world.Find("Crate"));
    world.Step(1.0f / 60);
    // The set succeeds although Crate is gone, because its id was once in use. An id that never
    // existed is refused with not_found instead.
    ok(setRequest("Counter", "target", Json{{"object", crate}}));
    EXPECT_FALSE(world.Find("Player")->GetComponent<Counter>()->target);
}

}  // namespace
}  // namespace app::test
