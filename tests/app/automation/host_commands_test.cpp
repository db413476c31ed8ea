// log, ads, screenshot, quit: what the server reads from the log or hands to its host.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using HostCommands = AutomationTest;

// Checks the commands that read the game's log or pass work to the host: log, ads, screenshot and
// quit. The fixture's host records what it is given, so a test sends a command and then looks at
// that record. Setting the host's error strings makes it refuse, which must come back as "failed",
// while a malformed request is bad_params.
TEST_F(HostCommands, LogReturnsTheLinesSinceAMarkWithTheirLevels) {
    world.log().info("before");
    Json first = ok({{"cmd", "log"}});
    // The mark is a position in the log: passing it back as since skips the lines before it. Two
    // new lines move it on by 2, and asking from the newest mark gives an empty list, not an
    // error.
    std::size_t mark = first["mark"];
    world.log().warning("low ammo");
    world.log().error("no spawn point");
    Json later = ok({{"cmd", "log"}, {"since", mark}});
    EXPECT_EQ(later["lines"], Json::parse(R"([{"level": "warning", "text": "low ammo"},
                                              {"level": "error", "text": "no spawn point"}])"));
    EXPECT_EQ(later["mark"], mark + 2);
    EXPECT_TRUE(ok({{"cmd", "log"}, {"since", later["mark"]}})["lines"].empty());
    EXPECT_EQ(fails({{"cmd", "log"}, {"since", -1}}), "bad_params");
}

TEST_F(HostCommands, AdsHandsTheHostOnlyTheFieldsGiven) {
    ok({{"cmd", "ads"}, {"fill", false}, {"load_delay", 1.5}, {"skip", true}});
    ASSERT_EQ(host.adScripts.size(), 1u);
    const AdScript& script = host.adScripts[0];
    EXPECT_EQ(script.fill, false);
    EXPECT_EQ(script.loadDelay, 1.5f);
    EXPECT_EQ(script.skip, true);
    // A field left out stays empty, which the host can tell apart from an explicit false.
    EXPECT_FALSE(script.rewardedFill.has_value());
    EXPECT_FALSE(script.showFails.has_value());
}

TEST_F(HostCommands, AdsRefusesIllTypedFieldsAndReportsAHostThatCannotScript) {
    for (const char* key : {"fill", "rewarded_fill", "show_fails", "skip"})
        EXPECT_EQ(fails({{"cmd", "ads"}, {key, "yes"}}), "bad_params") << key;
    EXPECT_EQ(fails({{"cmd", "ads"}, {"load_delay", -2}}), "bad_params");
    // The refused requests must not have reached the host at all.
    EXPECT_TRUE(host.adScripts.empty());
    host.adsError = "no ad network";
    EXPECT_EQ(fails({{"cmd", "ads"}, {"fill", true}}), "failed");
}

TEST_F(HostCommands, ScreenshotWritesThroughTheHost) {
    EXPECT_EQ(ok({{"cmd", "screenshot"}, {"path", "/tmp/shot.png"}}), (Json{{"path", "/tmp/shot.png"}}));
    EXPECT_EQ(host.screenshots, std::vector<std::string>{"/tmp/shot.png"});
    EXPECT_EQ(fails({{"cmd", "screenshot"}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", "screenshot"}, {"path", ""}}), "bad_params");
    host.screenshotError = "no window in headless mode";
    EXPECT_EQ(fails({{"cmd", "screenshot"}, {"path", "/tmp/shot.png"}}), "failed");
}

TEST_F(HostCommands, QuitRepliesAndAsksTheHostToQuitOnce) {
    EXPECT_EQ(ok({{"cmd", "quit"}}), Json::object());
    EXPECT_TRUE(server.quitRequested());
    // A second quit is still answered with success, but the host is not asked again.
    ok({{"cmd", "quit"}});
    EXPECT_EQ(host.quits, 1);
}

}  // namespace
}  // namespace app::test
