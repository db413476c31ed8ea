// find, object selectors, stable ids and stale objects.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using FindAndIds = AutomationTest;

// Names keep the order of the reply, so comparing the lists checks the order as well as the
// content.
std::vector<std::string> names(const Json& found) {
    std::vector<std::string> out;
    for (const Json& o : found["objects"]) out.push_back(o["name"]);
    return out;
}

TEST_F(FindAndIds, FindFiltersByNamePathTagAndComponent) {
    struct Case {
        Json filter;
        std::vector<std::string> expected;
    };
    // Filters combine, so an object must pass them all: Player exists, but not with the tag
    // Untagged. Hidden also has a Label and appears only when inactive objects are asked for. No
    // match is an empty list, not an error.
    const Case cases[] = {
        {{{"name", "Player"}}, {"Player"}},
        {{{"path", "/Canvas/HUD/ZombieCount"}}, {"ZombieCount"}},
        {{{"tag", "Player"}}, {"Player"}},
        {{{"component", "Label"}}, {"ZombieCount"}},
        {{{"component", "Label"}, {"inactive", true}}, {"ZombieCount", "Hidden"}},
        {{{"name", "Player"}, {"tag", "Untagged"}}, {}},
        {{{"name", "Nobody"}}, {}},
    };
    for (const Case& c : cases) {
        // The filter is copied so that the failure message below shows it without the command.
        Json request = c.filter;
        request["cmd"] = "find";
        EXPECT_EQ(names(ok(request)), c.expected) << c.filter.dump();
    }
}

TEST_F(FindAndIds, FindDescribesEachObject) {
    Json player = ok({{"cmd", "find"}, {"name", "Player"}})["objects"][0];
    EXPECT_EQ(player["id"], world.Find("Player")->instanceId());
    EXPECT_EQ(player["path"], "/Player");
    EXPECT_EQ(player["tag"], "Player");
    EXPECT_EQ(player["layer"], 8);
    EXPECT_EQ(player["active"], true);
    EXPECT_EQ(player["position"], Json::parse("[1, 2, 3]"));
    // Only Counter is listed; the transform that gives the position is not named among the
    // components.
    EXPECT_EQ(player["components"], Json::parse(R"(["Counter"])"));
    Json hidden = ok({{"cmd", "find"}, {"name", "Hidden"}, {"inactive", true}})["objects"][0];
    EXPECT_EQ(hidden["active"], false);
}

TEST_F(FindAndIds, FindRefusesIllTypedFilters) {
    for (const char* key : {"name", "path", "tag", "component"})
        EXPECT_EQ(fails({{"cmd", "find"}, {key, 3}}), "bad_params") << key;
    // The flag must be a real boolean; text is refused rather than read as true.
    EXPECT_EQ(fails({{"cmd", "find"}, {"inactive", "yes"}}), "bad_params");
}

TEST_F(FindAndIds, IdsStayTheSameAcrossFindsAndFrames) {
    uint64_t first = idOf("ZombieCount");
    // Ten frames are enough for Crate to destroy itself after 5 updates and for Hidden to be
    // activated after 3, so the id has to survive changes to the scene.
    ok({{"cmd", "step"}, {"frames", 10}});
    EXPECT_EQ(idOf("ZombieCount"), first);
    EXPECT_NE(idOf("Player"), first);
}

TEST_F(FindAndIds, AnObjectIsNamedByIdPathOrBareName) {
    uint64_t id = idOf("ZombieCount");
    // A bare id and an id wrapped as a reference both work, so a value read from a reference field
    // can be passed straight back as a selector.
    const Json selectors[] = {Json(id), Json{{"object", id}}, Json("/Canvas/HUD/ZombieCount"), Json("ZombieCount")};
    for (const Json& selector : selectors)
        EXPECT_EQ(ok({{"cmd", "get"}, {"object", selector}, {"component", "Label"}, {"field", "text"}})["value"], "17")
            << selector.dump();
}

TEST_F(FindAndIds, NamesAndPathsOnlyReachActiveObjects) {
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", "Hidden"}, {"component", "Label"}, {"field", "text"}}), "not_found");
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", "/Canvas/Hidden"}, {"component", "Label"}, {"field", "text"}}),
              "not_found");
    // idOf searches inactive objects too, and the id it returns reaches Hidden where name and path
    // did not. The "0" is the Label's default text.
    uint64_t id = idOf("Hidden");
    EXPECT_EQ(ok({{"cmd", "get"}, {"object", id}, {"component", "Label"}, {"field", "text"}})["value"], "0");
}

TEST_F(FindAndIds, AnIdOfADestroyedObjectIsStaleAndAnIdNeverSeenIsNotFound) {
    uint64_t crate = idOf("Crate");
    world.Destroy(world.Find("Crate"));
    // Gone from the moment it is marked, before the frame ends.
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", crate}, {"component", "Fuse"}, {"field", "frames"}}), "stale_object");
    ok({{"cmd", "step"}});
    // One request carries the parameters of all four commands. The stale object must be reported
    // ahead of other problems: Fuse has no operation Go, and no tap handler is set.
    for (const char* cmd : {"get", "set", "call", "tap"})
        EXPECT_EQ(fails({{"cmd", cmd},
                         {"object", crate},
                         {"component", "Fuse"},
                         {"field", "frames"},
                         {"value", 1},
                         {"operation", "Go"}}),
                  "stale_object")
            << cmd;
    // This id was never given out, so it is unknown rather than stale.
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", 987654321}, {"component", "Fuse"}, {"field", "frames"}}), "not_found");
}

TEST_F(FindAndIds, AnIdOfALiveObjectWorksBeforeFindHasReportedIt) {
    // The id comes straight from the world, so no reply from the server has mentioned it.
    uint64_t id = world.Find("Player")->instanceId();
    EXPECT_EQ(ok({{"cmd", "get"}, {"object", id}, {"component", "Counter"}, {"field", "count"}})["value"], 0);
    world.Destroy(world.Find("Player"));
    world.Step(1.0f / 60);
    // The server still knows that the id was once in use, although find never reported the object
    // while it lived.
    EXPECT_EQ(fails({{"cmd", "get"}, {"object", id}, {"component", "Counter"}, {"field", "count"}}), "stale_object");
}

TEST_F(FindAndIds, IllTypedSelectorsAreBadParams) {
    // The list covers wrong types, an empty name, a negative and a fractional id, an object
    // without a reference in it, and a reference that holds a name where an id belongs.
    for (const Json& selector :
         {Json(true), Json(""), Json(-3), Json(1.5), Json::array(), Json::object(), Json{{"object", "x"}}})
        EXPECT_EQ(fails({{"cmd", "get"}, {"object", selector}, {"component", "Label"}, {"field", "text"}}),
                  "bad_params")
            << selector.dump();
}

}  // namespace
}  // namespace app::test
