/*
 * Drives the platform service through a world and checks what reaches the headless back end, the
 * world's log and the world's quit flag. Each test builds its own World, so recorded addresses,
 * quits and vibrations start from nothing. The last test installs a counting back end in place of
 * the headless one, then passes null to get a headless one back.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/PlatformService.h"

namespace engine::test {
namespace {

TEST(PlatformService, HeadlessItRecordsEveryAddressOpenedAndLogsIt) {
    World world;
    auto& platform = world.system<PlatformService>();
    platform.OpenURL("market://details?id=zedline");
    platform.OpenURL("https://example.org/privacy");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(platform.headless(), nullptr);
    EXPECT_EQ(platform.headless()->openedUrls(),
              (std::vector<std::string>{"market://details?id=zedline", "https://example.org/privacy"}));
    EXPECT_TRUE(world.log().contains("Open URL: market://details?id=zedline"));
}

TEST(PlatformService, AnEmptyAddressIsAWarningAndOpensNothing) {
    World world;
    auto& platform = world.system<PlatformService>();
    platform.OpenURL("");
    EXPECT_TRUE(platform.headless()->openedUrls().empty());
    EXPECT_TRUE(world.log().contains("OpenURL called with an empty address"));
}

TEST(PlatformService, QuitAsksTheWorldToStopAndStopsFurtherFrames) {
    World world;
    world.system<PlatformService>().Quit();
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(world.system<PlatformService>().headless()->quits(), 1);
    // Five frames are asked for after the quit, yet frameCount stays at 0, so none of them runs.
    world.StepFrames(5);
    EXPECT_EQ(world.time().frameCount, 0);
}

TEST(PlatformService, HandheldVibrationReachesTheCurrentWorldsPlatform) {
    World world;
    // The call names no world, so it has to find the platform through the current one, which is
    // the World built just above.
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(world.system<PlatformService>().headless()->vibrations(), 2);
}

struct CountingPlatform : Platform {
    // Points at a counter owned by the test, which must outlive this back end.
    int* calls;
    explicit CountingPlatform(int* c) : calls(c) {}
    void OpenURL(std::string_view) override { ++*calls; }
    void Quit() override { ++*calls; }
    void Vibrate() override { ++*calls; }
};

TEST(PlatformService, AnInstalledBackEndTakesTheCallsAndNoneRestoresTheHeadlessOne) {
    World world;
    auto& platform = world.system<PlatformService>();
    int calls = 0;
    platform.setBackend(std::make_unique<CountingPlatform>(&calls));
    EXPECT_EQ(platform.headless(), nullptr);
    platform.OpenURL("https://example.org");
    platform.Vibrate();
    platform.Quit();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(world.quitRequested());  // the engine's part does not depend on the back end
    platform.setBackend(nullptr);
    ASSERT_NE(platform.headless(), nullptr);
    // The one Vibrate went to the counting back end alone, so the restored headless one has none
    // on record.
    EXPECT_EQ(platform.headless()->vibrations(), 0);
}

}  // namespace
}  // namespace engine::test
