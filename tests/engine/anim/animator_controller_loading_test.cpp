/*
 * Feeds controllers to the engine from a file, from text and from a structure built in code, and
 * checks that the outcome is either a usable controller or one error text. Good assets are probed
 * through name lookups, whose indices then address states, parameters and outgoing transitions.
 * Faulty ones run through a parameterised table with one row per fault, and through a list of
 * assets with several faults that pins down the order of the checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

TEST(AnimatorControllerLoading, TheExampleAssetLoadsWithItsParametersLayersAndStates) {
    auto c = LoadExampleController();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "zombie");
    ASSERT_EQ(c->layerCount(), 2);
    int chase = c->stateIndex(0, "Chase");
    // A negative index means the name was not found. It has to stop the test here, because the
    // index addresses the state on the next line.
    ASSERT_GE(chase, 0);
    const AnimatorStateDef& s = c->state(0, chase);
    EXPECT_EQ(s.clipName(), "zombie_walk");
    EXPECT_FLOAT_EQ(s.length, 1.0f);
    EXPECT_TRUE(s.loop);
    EXPECT_EQ(s.rootVelocity, Vector3(0, 0, 1.5f));
    // The size is asserted rather than expected, since the second event is read right after.
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[1].operation, "Footstep");
    // If the argument holds no int, -1 takes its place, so a wrong type fails the comparison
    // instead of dereferencing an empty result.
    EXPECT_EQ(s.events[1].argument.as<int>() ? *s.events[1].argument.as<int>() : -1, 1);
    EXPECT_EQ(c->state(0, c->layer(0).defaultState).name, "Idle");
    EXPECT_EQ(c->parameters()[c->parameterIndex("speed")].defaultValue, 1.0f);
}

TEST(AnimatorControllerLoading, AOneLayerControllerMayListItsStatesAtTheTopLevel) {
    auto c = ParseController(R"({"parameters": [{"name": "Open", "type": "trigger"}],
        "states": [{"name": "Closed", "length": 1}, {"name": "Opening", "length": 0.5}],
        "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]}]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->layerCount(), 1);
    // The asset names no default state, so the first one listed takes that role.
    EXPECT_EQ(c->state(0, c->layer(0).defaultState).name, "Closed");
    // The outgoing lists are indexed by the state a transition leaves: slot 0 belongs to "Closed",
    // the first state, and holds its single transition to "Opening".
    EXPECT_EQ(c->layer(0).outgoing[0].size(), 1u);
}

TEST(AnimatorControllerLoading, WithoutANameTheFileStemNamesTheController) {
    auto dir = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "anim_tests";
    std::filesystem::create_directories(dir);
    auto file = dir / "chest.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens the file. The JSON has no "name" key, which is what makes the loader
    // fall back to "chest" from "chest.json".
    std::ofstream(file) << R"({"states": [{"name": "Idle", "length": 1}]})";
    AnimatorControllerResult r = LoadAnimatorController(file);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ((*r)->name(), "chest");
}

TEST(AnimatorControllerLoading, AMissingFileIsAnErrorNamingIt) {
    AnimatorControllerResult r = LoadAnimatorController("/nonexistent/animators/brute.json");
    EXPECT_FALSE(r);
    // The path has to appear in the message, so that whoever reads the error knows which asset to
    // look for.
    EXPECT_NE(r.error().find("/nonexistent/animators/brute.json"), std::string::npos) << r.error();
}

// One row of the table of broken assets. The label is printed when an asset is accepted by
// mistake. The entry and the problem are searched for separately, so the wording between them can
// change without breaking a row.
struct BadAsset {
    const char* what;
    const char* json;
    const char* entry;    // must appear in the error
    const char* problem;  // must appear in the error
};

class MalformedAsset : public ::testing::TestWithParam<BadAsset> {};

TEST_P(MalformedAsset, GivesOneErrorNamingTheFileTheEntryAndTheProblem) {
    const BadAsset& bad = GetParam();
    // The JSON comes from memory; the second argument is the name that the error text has to begin
    // with.
    AnimatorControllerResult r = ParseAnimatorController(bad.json, "animators/walker.json");
    ASSERT_FALSE(r) << bad.what;
    // A reverse search that starts at position 0 can match only there, so this tests for a prefix
    // and not for the name somewhere in the text.
    EXPECT_EQ(r.error().rfind("animators/walker.json: ", 0), 0u) << r.error();
    EXPECT_NE(r.error().find(bad.entry), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(bad.problem), std::string::npos) << r.error();
    // A line break would mean that several messages were joined; one fault has to give one line.
    EXPECT_EQ(r.error().find('\n'), std::string::npos) << r.error();
}

// Two sound states for rows whose fault lies elsewhere. The compiler joins neighbouring string
// literals, so a row closes its raw string, names the macro and opens another one. The macro
// brings no commas or braces of its own; the row has to supply them.
#define STATES R"("states": [{"name": "Idle", "length": 1}, {"name": "Walk", "length": 1}])"

// Each row expects a single error, so its asset should hold no other fault that is checked
// earlier. The unfinished JSON is 12 bytes long and is reported at byte 13, just past its end. The
// exit time 1e12 is printed as 999999995904, the nearest float, while "9200000" matches just the
// leading digits of the huge length. The last row has an empty layer list as well, yet expects
// "has both", so that check has to come before the one for at least one layer.
INSTANTIATE_TEST_SUITE_P(
    Assets, MalformedAsset,
    ::testing::Values(
        BadAsset{"not json", R"({"states": [)", "walker.json", "not valid JSON at byte 13"},
        BadAsset{"absurd length", R"({"states": [{"name": "Idle", "length": 9.2e18}]})", "state 'Idle'",
                 "length 9200000"},
        BadAsset{"absurd speed", R"({"states": [{"name": "Idle", "length": 1, "speed": -1e9}]})", "state 'Idle'",
                 "out of range (at most 100)"},
        BadAsset{"absurd exit time", R"({)" STATES R"(, "transitions": [{"from": "Idle", "to": "Walk",
                 "hasExitTime": true, "exitTime": 1e12}]})",
                 "transition #0", "exit time 999999995904 is out of range"},
        BadAsset{"root not an object", R"([1, 2])", "controller", "must be an object"},
        BadAsset{"no states", R"({"states": []})", "layer 'Base Layer'", "needs at least one state"},
        BadAsset{"no layers", R"({"layers": []})", "controller", "needs at least one layer"},
        BadAsset{"misspelt key", R"({"states": [{"name": "Idle", "lenght": 1}]})", "state 'Idle'",
                 "unknown key 'lenght'"},
        BadAsset{"zero length", R"({"states": [{"name": "Idle", "length": 0}]})", "state 'Idle'",
                 "length must be greater than 0"},
        BadAsset{"length as text", R"({"states": [{"name": "Idle", "length": "1"}]})", "state 'Idle'",
                 "'length' must be a number"},
        BadAsset{"duplicate state", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
                 "state 'A'", "defined twice"},
        BadAsset{"unknown default state", R"({"defaultState": "Run", )" STATES "}", "layer", "'Run' does not exist"},
        BadAsset{"event past the end", R"({"states": [{"name": "Idle", "length": 1,
                 "events": [{"time": 1.5, "operation": "Step"}]}]})",
                 "state 'Idle' event #0", "outside the clip"},
        BadAsset{"event without operation", R"({"states": [{"name": "Idle", "length": 1,
                 "events": [{"time": 0.5}]}]})",
                 "event #0", "needs 'operation'"},
        BadAsset{"unknown parameter type", R"({"parameters": [{"name": "x", "type": "double"}], )" STATES "}",
                 "parameter 'x'", "is not float, int, bool or trigger"},
        BadAsset{"duplicate parameter",
                 R"({"parameters": [{"name": "x", "type": "int"}, {"name": "x", "type": "bool"}], )" STATES "}",
                 "parameter 'x'", "defined twice"},
        BadAsset{"trigger with default",
                 R"({"parameters": [{"name": "t", "type": "trigger", "default": true}], )" STATES "}", "parameter 't'",
                 "no default"},
        BadAsset{"unknown target",
                 R"({)" STATES R"(, "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": true}]})",
                 "transition #0 (Idle -> Run)", "target state 'Run' does not exist"},
        BadAsset{"unknown source",
                 R"({)" STATES R"(, "transitions": [{"from": "Jog", "to": "Walk", "hasExitTime": true}]})",
                 "transition #0", "source state 'Jog' does not exist"},
        BadAsset{"unknown condition parameter", R"({)" STATES R"(, "transitions": [{"from": "Idle", "to": "Walk",
                 "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 1}]}]})",
                 "transition #0", "parameter 'speed' does not exist"},
        BadAsset{"mode unfit for type", R"({"parameters": [{"name": "speed", "type": "float"}], )" STATES R"(,
                 "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "mode": "if"}]}]})",
                 "transition #0", "does not fit a float parameter"},
        BadAsset{"unknown mode", R"({"parameters": [{"name": "n", "type": "int"}], )" STATES R"(,
                 "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "n", "mode": "above"}]}]})",
                 "condition #0", "mode 'above'"},
        BadAsset{"comparison without threshold", R"({"parameters": [{"name": "n", "type": "int"}], )" STATES R"(,
                 "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "n", "mode": "equals"}]}]})",
                 "condition #0", "needs 'threshold'"},
        BadAsset{"transition that can never wait",
                 R"({)" STATES R"(, "transitions": [{"from": "Idle", "to": "Walk"}]})", "transition #0",
                 "needs a condition or an exit time"},
        BadAsset{"negative duration", R"({)" STATES R"(, "transitions": [{"from": "Idle", "to": "Walk",
                 "hasExitTime": true, "duration": -1}]})",
                 "transition #0", "duration must not be negative"},
        BadAsset{"speed parameter not float", R"({"parameters": [{"name": "n", "type": "int"}],
                 "states": [{"name": "Idle", "length": 1, "speedParameter": "n"}]})",
                 "state 'Idle'", "speed parameter 'n' is not a float"},
        BadAsset{"root motion not a vector", R"({"states": [{"name": "Idle", "length": 1,
                 "rootMotion": {"velocity": [0, 1]}}]})",
                 "state 'Idle' rootMotion", "array of 3 numbers"},
        BadAsset{"layers and top-level states", R"({"layers": [], )" STATES "}", "controller", "has both"}));

#undef STATES

// An asset with more than one fault. Finding the first in the error and not the later one shows
// that checking stops at the first.
struct FaultyAsset {
    const char* json;
    const char* reported;  // the first fault: must appear in the error
    const char* later;     // a later fault: must not
};

TEST(AnimatorControllerLoading, OfSeveralFaultsOnlyTheFirstInReadingOrderIsReported) {
    // In the second asset the number 7 is rejected as a state before the text length of the state
    // after it is looked at. In the third, 3000000000 exceeds the largest 32-bit int, 2147483647,
    // so event #0 fails before the text time of event #1. In the fourth, the repeated name is
    // reported ahead of the same state's negative length and ahead of the unknown target "Z" among
    // the transitions.
    const FaultyAsset assets[] = {
        {R"({"parameters": [{"name": "x", "type": "double"}], "states": [{"name": "Idle", "length": "1"}]})",
         "parameter 'x': type 'double'", "'length'"},
        {R"({"states": [7, {"name": "Idle", "length": "1"}]})", "state #0: must be an object", "'length'"},
        {R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 0.1, "operation": "A",
            "argument": 3000000000}, {"time": "soon", "operation": "B"}]}]})",
         "event #0: 'argument' does not fit an int", "event #1"},
        {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": -1}],
            "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}]})",
         "state 'A': is defined twice", "'Z'"},
    };
    for (const FaultyAsset& a : assets) {
        AnimatorControllerResult r = ParseAnimatorController(a.json, "animators/walker.json");
        // The error is read below, which is valid only on a failed result, so an accepted asset
        // ends the test here.
        ASSERT_FALSE(r) << a.json;
        EXPECT_NE(r.error().find(a.reported), std::string::npos) << r.error();
        EXPECT_EQ(r.error().find(a.later), std::string::npos) << r.error();
    }
}

TEST(AnimatorControllerLoading, ControllersBuiltInCodeAreCheckedTheSameWay) {
    AnimatorControllerDef def;
    def.name = "door";
    // The designated initialisers set just the name and the length and leave the state's other
    // fields at their defaults, so the negative length is the fault that gets reported.
    def.layers.push_back({"Base", "", {AnimatorStateDef{.name = "Shut", .length = -1}}, {}});
    AnimatorControllerResult r = AnimatorController::Create(def, "door (code)");
    EXPECT_FALSE(r);
    // The prefix is the label given to Create, "door (code)", and not the definition's own name,
    // "door". The rest has the same form as for JSON: layer, state, problem.
    EXPECT_NE(r.error().find("door (code): layer 'Base' state 'Shut': length must be greater than 0"),
              std::string::npos)
        << r.error();
}

}  // namespace
}  // namespace engine::test
