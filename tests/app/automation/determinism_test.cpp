// A headless script replays to the same replies.
#include <gtest/gtest.h>

#include <functional>

#include "AutomationFixture.h"

namespace app::test {
namespace {

// Object ids are process-unique, so a second world in this process numbers its objects from a
// later start; replies are compared with ids taken relative to the world's first object.
void relativeIds(Json& j, uint64_t base) {
    // Walks the whole reply and rewrites numbers in place, wherever they are nested. With a base
    // of 40, an "id" of 43 becomes 3.
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            // Only unsigned numbers under these two keys are ids. An "object" holding anything
            // else is walked like other values, so a nested reference is still reached.
            if ((key == "id" || key == "object") && value.is_number_unsigned()) value = value.get<uint64_t>() - base;
            else relativeIds(value, base);
        }
    } else if (j.is_array()) {
        for (Json& item : j) relativeIds(item, base);
    }
}

// Each run has its own world, host and server, so nothing carries over from one run to the next
// except the process-wide id counter.
std::vector<std::string> runSession(uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    engine::World world(std::move(config));
    RegisterTestScenes(world);
    world.LoadScene(1);
    RecordingHost host;
    AutomationServer server(world, host);
    // Taken before the script runs, while the object list is as the scene load left it; the script
    // goes on to lose Crate.
    const uint64_t base = world.objects().front()->instanceId();
    // The requests depend on their order. Add brings count to 3, so request 14, which waits for 4,
    // can only run out its 3 frames. Crate's Fuse burns for 5 updates, so the 7 frames of request
    // 4 outlast it before request 8 waits for it to be gone.
    const char* script[] = {
        R"({"id": 1, "cmd": "hello"})",
        R"({"id": 2, "cmd": "find", "component": "Counter"})",
        R"({"id": 3, "cmd": "input", "axis": "Horizontal", "value": 0.25})",
        R"({"id": 4, "cmd": "step", "frames": 7})",
        R"({"id": 5, "cmd": "get", "object": "Player", "component": "Counter", "field": "updates"})",
        R"({"id": 6, "cmd": "call", "object": "Player", "component": "Counter", "operation": "Add", "args": [3]})",
        R"({"id": 7, "cmd": "set", "object": "Player", "component": "Transform", "field": "position", "value": [0.1, 0.2, 0.3]})",
        R"({"id": 8, "cmd": "wait", "until": "gone", "object": "Crate"})",
        R"({"id": 9, "cmd": "get", "object": "Player", "component": "Counter", "field": "target"})",
        R"({"id": 10, "cmd": "store.set", "key": "Seen", "type": "float", "value": 0.3})",
        R"({"id": 11, "cmd": "store.get", "key": "Seen"})",
        R"({"id": 12, "cmd": "find", "component": "Label", "inactive": true})",
        R"({"id": 13, "cmd": "step", "seconds": 0.25, "dt": 0.02})",
        R"({"id": 14, "cmd": "wait", "until": "field", "object": "Player", "component": "Counter", "field": "count", "equals": 4, "max_frames": 3})",
        R"({"id": 15, "cmd": "log"})",
        R"({"id": 16, "cmd": "scene"})",
    };
    std::vector<std::string> replies;
    for (const char* line : script) {
        Json reply = Json::parse(server.handleLine(line));
        // Only the result is rewritten, which leaves the request's own id as sent. A reply without
        // a result gains a null one here, in both runs alike.
        relativeIds(reply["result"], base);
        replies.push_back(reply.dump());
    }
    return replies;
}

TEST(AutomationDeterminism, TheSameScriptOnTheSameSceneGivesTheSameReplies) {
    std::vector<std::string> first = runSession(11);
    std::vector<std::string> second = runSession(11);
    // This has to stop the test on a mismatch, because the loop indexes both lists by the length
    // of the first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "request " << i + 1;
    // The script does reach objects, step and time out, so equality says something.
    EXPECT_NE(first[1].find("\"Player\""), std::string::npos);
    // Index 13 is request 14, the wait that cannot be met.
    EXPECT_NE(first[13].find("timeout"), std::string::npos);
}

}  // namespace
}  // namespace app::test
