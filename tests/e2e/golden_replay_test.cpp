// The golden replays under tests/e2e/golden: bot runs recorded on the real content. When the
// game's behaviour changes on purpose, re-record them (tests/e2e/golden/README.md).
#include <filesystem>

#include <gtest/gtest.h>

#include "app/replay/ReplayCheck.h"

namespace app {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(ZEDLINE_SOURCE_DIR) / "tests/e2e/golden";

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, PlaysBackFrameForFrame) {
    engine::Result<Replay> replay = LoadReplay(kGolden / GetParam());
    ASSERT_TRUE(replay) << replay.error();
    ASSERT_FALSE(replay->frames.empty());
    const ReplayCheck check = PlayBack(*replay);
    EXPECT_TRUE(check.matches()) << DescribeCheck(check)
                                 << "\nIf the game changed on purpose, re-record: tests/e2e/golden/README.md";
    EXPECT_EQ(check.framesPlayed, static_cast<long>(replay->frames.size()));
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, ::testing::Values("stage_zone0.jsonl", "bonus.jsonl"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
}  // namespace app
