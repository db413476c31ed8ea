// No input crashes the server: each line gets exactly one well-formed reply.
#include <set>

#include "AutomationFixture.h"
#include "engine/core/Random.h"

namespace app::test {
namespace {

// Throws random, mutated, deeply nested, out-of-range and ill-typed requests at the automation
// server and checks that it still answers in the protocol's shape. The raw requests go through
// sendRaw, which hands a line straight to server.handleLine with no transport between and applies
// the shape checks, so a test adds only what is special to its input. The type sweep instead
// builds Json requests and uses the fixture's send and fails. Requests inside one test share a
// server and world, so effects such as a set field or a loaded scene carry over to later requests.
// Tests that end with a hello also prove the server still serves after the barrage.
class AutomationFuzz : public AutomationTest {
protected:
    /// Sends a raw line and checks the reply is one JSON object with a boolean ok and, on
    /// failure, a known error type. Returns the reply.
    Json sendRaw(const std::string& line) {
        std::string text = server.handleLine(line);
        // A newline ends a message on the wire, so one inside the reply would split it in two for
        // a client reading by line.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // With exceptions off, text that is not JSON gives a discarded value, which the object
        // check below reports as an ordinary test failure.
        Json reply = Json::parse(text, nullptr, false);
        // Only the first 200 bytes of the request are printed, because some tests send lines of
        // 200,000 bytes.
        EXPECT_TRUE(reply.is_object()) << line.substr(0, 200);
        // Indexing a reply that is an array, string or number by key would throw. An empty object
        // lets the caller's own lookups yield null and fail as plain mismatches.
        if (!reply.is_object()) return Json::object();
        // A missing "ok" is inserted as null by operator[], so this check catches absence as well
        // as a wrong type.
        EXPECT_TRUE(reply["ok"].is_boolean());
        if (reply["ok"] == false) {
            // A type that is not a string makes get throw, which also fails the test.
            EXPECT_TRUE(kTypes.count(reply["error"]["type"].get<std::string>())) << reply.dump();
            EXPECT_TRUE(reply["error"]["message"].is_string());
        }
        return reply;
    }

    // The closed list of error types a reply may carry. A type added to the server has to be added
    // here too, or sendRaw fails each request that gets it.
    const std::set<std::string> kTypes{"parse",        "unknown_command", "bad_params", "not_found",
                                       "stale_object", "no_component",    "no_field",   "no_operation",
                                       "wrong_type",   "not_tappable",    "timeout",    "failed"};
};

/// A 1 inside `depth` arrays (or objects), as text: dumping a Json that deep recurses once a
/// level, more stack than a sanitizer build leaves the test itself.
std::string nestedText(int depth, bool objects) {
    std::string text;
    // Depth 2 gives [[1]] for arrays and {"a": {"a": 1}} for objects. The loop writes the openers
    // and the append below adds the same number of closers, so the text is balanced at whatever
    // depth is asked for.
    for (int i = 0; i < depth; ++i) text += objects ? R"({"a": )" : "[";
    text += "1";
    text.append(static_cast<std::size_t>(depth), objects ? '}' : ']');
    return text;
}

TEST_F(AutomationFuzz, RandomBytesGetOneErrorReplyEach) {
    // The fixed seed makes the lines repeatable, so a failure seen once can be run again.
    engine::Random random(2024);
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 119, so the empty line is among the inputs.
        std::string line(static_cast<std::size_t>(random.range(0, 120)), ' ');
        // All 256 byte values can occur, including NUL, newline and bytes that are not valid
        // UTF-8. The newline has no special role here, since handleLine gets the string whole.
        for (char& c : line) c = static_cast<char>(random.range(0, 256));
        // The default of true makes a reply without "ok" fail the comparison instead of passing as
        // a refusal.
        EXPECT_EQ(sendRaw(line).value("ok", true), false);
    }
}

TEST_F(AutomationFuzz, MutatedRequestsGetOneReplyEach) {
    // Valid requests in quite different shapes: nested field paths, an array value, a null object,
    // a wait, a touch and a float. Starting from valid text lets a mutation get past the parser
    // and reach the command code, which random bytes hardly ever do.
    const std::string seeds[] = {
        R"({"id": 1, "cmd": "get", "object": "Player", "component": "Counter", "field": "display.text"})",
        R"({"id": 2, "cmd": "set", "object": "/Canvas/HUD/ZombieCount", "component": "Label", "field": "color", "value": [1, 0, 0, 1]})",
        R"({"id": 3, "cmd": "call", "object": null, "component": "Counter", "operation": "Add", "args": [1]})",
        R"({"id": 4, "cmd": "wait", "until": "field", "object": "Player", "component": "Counter", "field": "count", "equals": 1, "max_frames": 2})",
        R"({"id": 5, "cmd": "input", "touch": 0, "x": 1, "y": 2, "phase": "began"})",
        R"({"id": 6, "cmd": "store.set", "key": "k", "type": "float", "value": 2.5})",
    };
    engine::Random random(7);
    for (int i = 0; i < 4000; ++i) {
        // The upper bound of range has to be exclusive for this index: 0 to 5 for the six seeds. A
        // seed added above needs the 6 raised with it, or it is never picked.
        std::string line = seeds[random.range(0, 6)];
        // One to three edits, so many lines stay close to valid.
        for (int edits = random.range(1, 4); edits > 0; --edits) {
            // The position is taken anew for each edit, because an insert or erase changes the
            // length. It names an existing character, so an insert lands before one and never
            // after the last.
            std::size_t at = static_cast<std::size_t>(random.range(0, static_cast<int>(line.size())));
            // Mostly characters with a meaning in JSON: brackets, quotes, digits, the exponent and
            // the backslash with some of its escape letters. The last two are a control character
            // and a byte that cannot occur in UTF-8.
            const std::string_view alphabet = "{}[]\":,0123456789.-eE\\ntfu \x01\xff";
            char c = alphabet[static_cast<std::size_t>(random.range(0, static_cast<int>(alphabet.size())))];
            switch (random.range(0, 3)) {
                case 0: line.insert(line.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                case 1:
                    if (at < line.size()) line.erase(at, 1);
                    break;
                default:
                    if (at < line.size()) line[at] = c;
                    break;
            }
        }
        // No outcome is expected here, since an edited line may still be a valid request, for
        // instance when only a digit changed. The checks inside sendRaw are the test.
        sendRaw(line);
    }
    EXPECT_EQ(ok({{"cmd", "hello"}})["version"], "1");
}

TEST_F(AutomationFuzz, DeeplyNestedInputIsRefusedCleanly) {
    // Brackets that are never closed. The parser has to give up on them without using up the
    // stack.
    EXPECT_EQ(sendRaw(std::string(200000, '['))["error"]["type"], "parse");
    // This text is balanced and so valid JSON, yet it must be refused as "parse": depth alone is
    // enough for refusal.
    EXPECT_EQ(sendRaw(std::string(100000, '[') + std::string(100000, ']'))["error"]["type"], "parse");
    for (bool objects : {false, true}) {
        // At 5000 levels the answer is bad_params instead of parse, so the refusal names the
        // parameters and not the line's syntax.
        const std::string value = nestedText(5000, objects);
        // The text leaves the request's outer object open; the set case closes it at once, while
        // the call case first adds more members.
        const std::string target = R"("object": "Player", "component": "Counter", "field": "history", "value": )" +
                                   value;
        EXPECT_EQ(sendRaw(R"({"id": 1, "cmd": "set", )" + target + "}")["error"]["type"], "bad_params");
        // The call carries the deep value twice, as the "value" member from target and again as
        // the only element of args.
        std::string call = R"({"id": 1, "cmd": "call", )" + target;
        call += R"(, "operation": "Add", "args": [)";
        call += value;
        call += "]}";
        EXPECT_EQ(sendRaw(call)["error"]["type"], "bad_params");
    }
}

TEST_F(AutomationFuzz, HugeAndOddNumbersNeverCrash) {
    // The list sits on the edges of the number types: the largest unsigned 64-bit integer and one
    // above it, one below the smallest signed one, doubles near the top of the range, a subnormal
    // and a negative zero. They stay text so that the parser sees these exact spellings.
    for (const char* number :
         {"1e308", "-1e308", "18446744073709551615", "18446744073709551616", "-9223372036854775809", "1e-320", "-0",
          "0.0000000000000000001", "123456789012345678901234567890"}) {
        // Some of these names already stand in the request, such as id in both and max_frames in
        // the wait, so the line then also has a duplicate key.
        for (const char* key : {"id", "frames", "seconds", "dt", "object", "max_frames", "since", "value", "touch",
                                "key", "scene", "load_delay"}) {
            std::string line = std::string(R"({"id": 1, "cmd": "step", ")") + key + "\": " + number + "}";
            // Only the reply's shape is checked, since some pairs are valid requests, such as an
            // id of -0.
            sendRaw(line);
            line = std::string(R"({"id": 1, "cmd": "wait", "until": "exists", "max_frames": 1, ")") + key +
                   "\": " + number + "}";
            sendRaw(line);
        }
    }
    // JSON has no spelling for these values, so the line fails in the parser before frames is
    // looked at.
    for (const char* word : {"NaN", "Infinity", "-Infinity", "nan", "inf"})
        EXPECT_EQ(sendRaw(std::string(R"({"id": 1, "cmd": "step", "frames": )") + word + "}")["error"]["type"],
                  "parse");
}

// Each parameter of each command, given a value of the wrong type, is refused as bad_params.
TEST_F(AutomationFuzz, EveryParameterGivenTheWrongTypeIsBadParams) {
    // The tap row's base request has to succeed, so a stub reports each tap as delivered.
    server.setTapHandler([](engine::GameObject&) { return TapResult{true, ""}; });
    // Kinds describe what a parameter accepts, not a single JSON type: a Selector or a Key may be
    // a string or an integer.
    enum Kind { String, Int, Number, Bool, Selector, Scene, Array, Key };
    // One row is a command, a request for it that works, and the parameter to spoil in that
    // request.
    struct Param {
        const char* cmd;
        Json base;
        const char* name;
        Kind kind;
    };
    const Json getBase{{"object", "Player"}, {"component", "Counter"}, {"field", "count"}};
    const Json setBase{{"object", "Player"}, {"component", "Counter"}, {"field", "count"}, {"value", 1}};
    const Json callBase{{"object", "Player"}, {"component", "Counter"}, {"operation", "Add"}, {"args", {1}}};
    const Json buttonBase{{"button", "Fire1"}, {"state", "down"}};
    const Json axisBase{{"axis", "Horizontal"}, {"value", 0.5}};
    const Json keyBase{{"key", "space"}, {"state", "down"}};
    const Json touchBase{{"touch", 0}, {"x", 1}, {"y", 2}, {"phase", "began"}};
    const Json waitBase{{"until", "exists"}, {"object", "Player"}, {"max_frames", 2}};
    const Json fieldWaitBase{{"until", "field"}, {"object", "Player"}, {"component", "Counter"},
                             {"field", "count"}, {"equals", 0},        {"max_frames", 2}};
    // Rows run in order against one world and their base requests take effect: the set rows write
    // 1 into count, while the later field wait expects 0 after the load row has run. Reordering
    // rows can therefore make a base request fail.
    const Param params[] = {
        {"step", {}, "frames", Int},
        {"step", {}, "seconds", Number},
        {"step", {}, "dt", Number},
        {"find", {}, "name", String},
        {"find", {}, "path", String},
        {"find", {}, "tag", String},
        {"find", {}, "component", String},
        {"find", {}, "inactive", Bool},
        {"get", getBase, "object", Selector},
        {"get", getBase, "component", String},
        {"get", getBase, "field", String},
        {"set", setBase, "object", Selector},
        {"set", setBase, "component", String},
        {"set", setBase, "field", String},
        {"call", callBase, "object", Selector},
        {"call", callBase, "component", String},
        {"call", callBase, "operation", String},
        {"call", callBase, "args", Array},
        {"tap", {{"object", "Player"}}, "object", Selector},
        {"input", buttonBase, "button", String},
        {"input", buttonBase, "state", String},
        {"input", axisBase, "axis", String},
        {"input", axisBase, "value", Number},
        {"input", keyBase, "key", Key},
        {"input", keyBase, "state", String},
        {"input", touchBase, "touch", Int},
        {"input", touchBase, "x", Number},
        {"input", touchBase, "y", Number},
        {"input", touchBase, "phase", String},
        {"store.get", {{"key", "k"}}, "key", String},
        {"store.set", {{"key", "k"}, {"type", "int"}, {"value", 1}}, "key", String},
        {"store.set", {{"key", "k"}, {"type", "int"}, {"value", 1}}, "type", String},
        {"store.delete", {{"key", "k"}}, "key", String},
        {"store.delete", {{"all", true}}, "all", Bool},
        {"load", {{"scene", 1}}, "scene", Scene},
        {"timescale", {}, "value", Number},
        {"log", {}, "since", Int},
        {"wait", waitBase, "until", String},
        {"wait", waitBase, "object", Selector},
        {"wait", waitBase, "max_frames", Int},
        {"wait", waitBase, "dt", Number},
        {"wait", fieldWaitBase, "component", String},
        {"wait", fieldWaitBase, "field", String},
        {"wait", {{"until", "scene"}, {"scene", 1}}, "scene", Scene},
        {"ads", {}, "fill", Bool},
        {"ads", {}, "rewarded_fill", Bool},
        {"ads", {}, "load_delay", Number},
        {"ads", {}, "show_fails", Bool},
        {"ads", {}, "skip", Bool},
        {"screenshot", {{"path", "/tmp/a.png"}}, "path", String},
    };
    // Values a kind must refuse. Some have the right JSON type but a value out of bounds, such as
    // -1 or an empty string for a Selector.
    auto wrongValues = [](Kind kind) -> std::vector<Json> {
        switch (kind) {
            case String: return {1, true, Json::array(), Json::object(), 1.5};
            // 1.5 has a fraction, and the last three do not fit the integer range, so they must be
            // refused and not truncated or wrapped.
            case Int: return {"1", true, Json::array(), Json::object(), 1.5, 1e300, -1e300, UINT64_MAX};
            // 1e300 is a valid double but far above the largest 32-bit float, about 3.4e38.
            case Number: return {"1", true, Json::array(), Json::object(), 1e300, -1e300};
            case Bool: return {"true", 1, Json::array(), Json::object()};
            case Selector: return {true, Json::array(), Json::object(), 1.5, -1, ""};
            case Scene: return {true, Json::array(), Json::object(), 1.5};
            case Array: return {"x", 1, Json::object(), true};
            case Key: return {true, Json::array(), Json::object(), 1.5, "hyperspace", 0, 5000};
        }
        return {};
    };
    for (const Param& p : params) {
        // A {} in the table makes a null Json; it becomes an empty object before members are
        // added.
        Json base = p.base.is_null() ? Json::object() : p.base;
        base["cmd"] = p.cmd;
        // The unspoiled request must work first. Otherwise a bad_params below could come from the
        // base and not from the parameter under test.
        ASSERT_EQ(send(base).value("ok", false), true) << base.dump();
        for (const Json& wrong : wrongValues(p.kind)) {
            // A fresh copy each time, so exactly one parameter is wrong per request.
            Json request = base;
            request[p.name] = wrong;
            EXPECT_EQ(fails(request), "bad_params") << request.dump();
        }
    }
}

// Every parameter name on every command, with values of every shape: one sane reply each.
TEST_F(AutomationFuzz, AnyValueForAnyParameterOfAnyCommandGetsOneReply) {
    // The sweep is 19 commands by 33 names by 33 values, 20,691 requests, so a new entry in one
    // list adds hundreds of them. The quit command is not in the list.
    const char* commands[] = {"hello",     "step",        "find",      "get",       "set",          "call",  "tap",
                              "input",     "release_all", "store.get", "store.set", "store.delete", "scene", "load",
                              "timescale", "log",         "wait",      "ads",       "screenshot"};
    const char* names[] = {"frames",   "seconds",       "dt",         "name",       "path",      "tag",  "component",
                           "inactive", "object",        "field",      "value",      "operation", "args", "button",
                           "state",    "axis",          "key",        "touch",      "x",         "y",    "phase",
                           "until",    "equals",        "max_frames", "scene",      "since",     "type", "all",
                           "fill",     "rewarded_fill", "load_delay", "show_fails", "skip"};
    // The strings include words that are valid somewhere, such as "down", "began" and "exists", so
    // the sweep also reaches combinations that succeed.
    const Json values[] = {nullptr,
                           true,
                           false,
                           0,
                           1,
                           -1,
                           3,
                           1.5,
                           -0.0,
                           1e300,
                           -1e300,
                           UINT64_MAX,
                           INT64_MIN,
                           "",
                           "x",
                           "Player",
                           "/Canvas/HUD/ZombieCount",
                           "down",
                           "int",
                           "began",
                           "exists",
                           "field",
                           "Counter",
                           "count",
                           "display.text",
                           Json::array(),
                           Json::parse("[1, 2, 3]"),
                           Json::parse("[1, 2, 3, 4]"),
                           Json::object(),
                           Json{{"object", 1}},
                           Json{{"object", nullptr}},
                           Json::parse(nestedText(40, false)),
                           Json::parse(nestedText(40, true))};
    // A plausible request per command, so the swept parameter is read alongside valid ones.
    const Json base{{"object", "Player"}, {"component", "Counter"}, {"field", "count"},
                    {"operation", "Add"}, {"until", "exists"},      {"max_frames", 2}};
    // Counts the requests and doubles as the id, so each reply can be matched to its own request.
    int replies = 0;
    for (const char* cmd : commands)
        for (const char* name : names)
            for (const Json& value : values) {
                Json request = base;
                request["id"] = ++replies;
                request["cmd"] = cmd;
                // Set last so that it replaces a base member of the same name. No swept name is
                // "id" or "cmd", so the echo check below holds.
                request[name] = value;
                Json reply = sendRaw(request.dump());
                EXPECT_EQ(reply["id"], replies);
            }
    // The world must still be able to run a frame after everything the sweep did to it.
    world.Step(1.0f / 60);
    EXPECT_EQ(ok({{"cmd", "hello"}})["version"], "1");
}

}  // namespace
}  // namespace app::test
