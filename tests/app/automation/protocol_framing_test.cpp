// Request and reply framing: ids, commands, malformed lines.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using ProtocolFraming = AutomationTest;

// Checks the envelope around each command by passing raw lines to server.handleLine: how the id is
// echoed, and which error type a bad line, id or command gets. The checks form a ladder: text that
// is not a JSON object is "parse", a missing or ill-typed id or cmd is "bad_params", and a
// well-formed but unheard-of command is "unknown_command". The id comes back as null when no
// usable one was read.
TEST_F(ProtocolFraming, ReplyEchoesANumberOrStringIdAndListsIdOkResultInThatOrder) {
    std::string numeric = server.handleLine(R"({"id": 42, "cmd": "hello"})");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It compares text because a parsed Json would not show the member order.
    EXPECT_EQ(numeric.rfind(R"({"id":42,"ok":true,"result":)", 0), 0u) << numeric;
    Json named = Json::parse(server.handleLine(R"({"id": "first", "cmd": "hello"})"));
    EXPECT_EQ(named["id"], "first");
}

TEST_F(ProtocolFraming, LinesThatAreNotAJsonObjectGetAParseErrorWithANullId) {
    // 1e400 is valid JSON grammar but too large for a double, so it counts as a parse error. Where
    // the text does hold an id, as in the trailing comma case, the reply's id is still null.
    for (std::string line : {"", "   ", "hello", "{", "[1, 2]", "17", "\"text\"", "null", "{\"id\": 1,}",
                             "{\"id\": 1e400, \"cmd\": \"hello\"}", "\xff\xfe{}"}) {
        Json reply = Json::parse(server.handleLine(line));
        EXPECT_TRUE(reply["id"].is_null()) << line;
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_EQ(reply["error"]["type"], "parse") << line;
    }
}

TEST_F(ProtocolFraming, AnIdThatIsNeitherNumberNorStringIsBadParamsWithANullId) {
    for (const char* line : {R"({"cmd": "hello"})", R"({"id": null, "cmd": "hello"})", R"({"id": [1], "cmd": "hello"})",
                             R"({"id": {"a": 1}, "cmd": "hello"})", R"({"id": true, "cmd": "hello"})"}) {
        Json reply = Json::parse(server.handleLine(line));
        EXPECT_TRUE(reply["id"].is_null()) << line;
        EXPECT_EQ(reply["error"]["type"], "bad_params") << line;
    }
}

TEST_F(ProtocolFraming, AMissingOrNonStringCommandIsBadParamsAndAnUnknownOneIsUnknownCommand) {
    EXPECT_EQ(fails({{"id", 5}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", 3}}), "bad_params");
    Json reply = send({{"id", 9}, {"cmd", "teleport"}});
    EXPECT_EQ(reply["id"], 9);
    EXPECT_EQ(reply["error"]["type"], "unknown_command");
}

TEST_F(ProtocolFraming, ATrailingCarriageReturnIsIgnored) {
    Json reply = Json::parse(server.handleLine("{\"id\": 1, \"cmd\": \"scene\"}\r"));
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["result"]["name"], "Arena");
}

TEST_F(ProtocolFraming, GameTextThatIsNotUtf8IsReplacedInsteadOfBreakingTheReply) {
    // The byte 0xC3 opens a two-byte UTF-8 sequence, but a space follows, so the text is invalid.
    world.Find("ZombieCount")->GetComponent<Label>()->text = "bad \xc3 byte";
    Json value = ok({{"cmd", "get"}, {"object", "ZombieCount"}, {"component", "Label"}, {"field", "text"}})["value"];
    EXPECT_EQ(value.get<std::string>().rfind("bad ", 0), 0u);
}

}  // namespace
}  // namespace app::test
