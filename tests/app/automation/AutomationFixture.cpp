/*
 * Builds the two test scenes and carries requests to the server and back. A request passes through
 * send, which turns it into one line of text, hands it to the server and parses the answer; ok and
 * fails add a check on the outcome, and idOf is built on ok. The checks are EXPECTs, so a failed
 * one is recorded and the test runs on with whatever the helper returned.
 */
#include "AutomationFixture.h"

namespace app::test {

void RegisterTestScenes(engine::World& world) {
    world.RegisterScene(0, "Boot", [](engine::World&) {});
    world.RegisterScene(1, "Arena", [](engine::World& w) {
        engine::GameObject& canvas = w.CreateObject("Canvas");
        engine::GameObject& hud = w.CreateObject("HUD", &canvas);
        engine::GameObject& count = w.CreateObject("ZombieCount", &hud);
        Label& label = count.AddComponent<Label>([](Label& l) { l.text = "17"; });
        engine::GameObject& hidden = w.CreateObject("Hidden", &canvas);
        hidden.AddComponent<Label>();
        hidden.SetActive(false);

        // Player comes after the canvas and the label because its Counter refers to both.
        engine::GameObject& player = w.CreateObject("Player");
        player.setTag("Player");
        player.setLayer(8);
        player.transform().setPosition({1, 2, 3});
        player.AddComponent<Counter>([&](Counter& c) {
            c.target = &canvas;
            c.display = &label;
            c.history = {1, 2};
        });

        w.CreateObject("Crate").AddComponent<Fuse>();
        w.CreateObject("Door").AddComponent<Revealer>([&](Revealer& r) { r.target = &hidden; });
    });
}

Json AutomationTest::send(Json request) {
    // An id chosen by the caller is kept; others count up from 1. The request is a copy, so the
    // caller's object gains no id.
    if (!request.contains("id")) request["id"] = nextId_++;
    std::string reply = server.handleLine(request.dump());
    EXPECT_EQ(reply.find('\n'), std::string::npos);
    return Json::parse(reply);
}

Json AutomationTest::ok(const Json& request) {
    Json reply = send(request);
    // The default of false makes a reply without an "ok" entry count as a failure; fails uses true
    // for the opposite reason.
    EXPECT_TRUE(reply.value("ok", false)) << request.dump() << " -> " << reply.dump();
    return reply.contains("result") ? reply["result"] : Json();
}

std::string AutomationTest::fails(const Json& request) {
    Json reply = send(request);
    EXPECT_FALSE(reply.value("ok", true)) << request.dump() << " -> " << reply.dump();
    if (!reply.contains("error")) return "(no error)";
    EXPECT_TRUE(reply["error"]["message"].is_string());
    return reply["error"]["type"].get<std::string>();
}

uint64_t AutomationTest::idOf(const std::string& name) {
    // Inactive objects are included so that Hidden can be looked up too. No match records a
    // failure and gives 0.
    Json found = ok({{"cmd", "find"}, {"name", name}, {"inactive", true}});
    EXPECT_FALSE(found["objects"].empty()) << name;
    return found["objects"].empty() ? 0 : found["objects"][0]["id"].get<uint64_t>();
}

}  // namespace app::test
