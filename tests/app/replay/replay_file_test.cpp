/*
 * Checks that a Replay saved and loaded again is equal field by field, and that malformed files
 * are refused with an error. The file is text: a JSON header line, then one JSON line a frame with
 * its dt, input writes and hash. SaveReplay returns nullopt on success, while LoadReplay returns a
 * Result that must be tested before it is read. The fixture gives each test a path of its own and
 * removes the file afterwards.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/replay/Replay.h"

namespace app {
namespace {

class ReplayFile : public ::testing::Test {
protected:
    // The process id and the test's name keep apart tests that run at the same time.
    // current_test_info() is set here because gtest constructs the fixture for a running test.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("zedline-replay-" + std::to_string(getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
    void TearDown() override { std::filesystem::remove(path); }

    // Opening truncates the file, so an empty list leaves a file of no bytes. The stream closes on
    // return, before the caller loads the path.
    void WriteLines(std::initializer_list<std::string> lines) {
        std::ofstream out(path);
        for (const std::string& line : lines) out << line << '\n';
    }
};

// A header that is good in itself, for the cases whose fault lies on a later line.
const std::string kHeader =
    R"({"zedline_replay":1,"seed":3,"level":"stage","zone":0,"timeLimit":10,"levelStartFrame":0,"store":{}})";

TEST_F(ReplayFile, EveryWriteKindFloatAndStoreValueReadsBackBitForBit) {
    Replay replay;
    replay.seed = 0xfeedbeefcafeull;
    replay.level = AutoplayLevel::Survival;
    replay.zone = 3;
    replay.timeLimit = 95.5f;
    replay.levelStartFrame = 2;
    replay.horde = 120;
    // A negative int, a float with no exact decimal form, and a string whose quotes and newline
    // need escaping to stay within one line.
    replay.store = {{"dollars", int32_t{-7}}, {"Sensitivity", 1.0f / 3.0f}, {"name", std::string("a \"b\"\n")}};
    // The axis value is 0.1000001, which would come back as 0.1 if it were written with six
    // significant digits.
    replay.frames.push_back({1.0f / 60.0f, {AxisWrite{"Mouse X", 0.1f + 1e-7f}, ButtonWrite{"Fire1", true}}, 1});
    // No input, the same dt as the frame before, and a hash with all 64 bits set, which a double
    // could not hold exactly.
    replay.frames.push_back({1.0f / 60.0f, {}, 0xffffffffffffffffull});
    replay.frames.push_back(
        {1.0f / 30.0f,
         {KeyWrite{engine::KeyCode::LeftBracket, true}, KeyWrite{engine::KeyCode::K, false}, TapAt{{640.25f, 359.75f}},
          TouchesWrite{{engine::Touch{0, {1.5f, 2.5f}, {0.125f, -3}, engine::TouchPhase::Began},
                        engine::Touch{4, {9, 8}, {0, 0}, engine::TouchPhase::Canceled}}}},
         0x0123456789abcdefull});

    ASSERT_EQ(SaveReplay(replay, path), std::nullopt);
    engine::Result<Replay> read = LoadReplay(path);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->seed, replay.seed);
    EXPECT_EQ(read->level, replay.level);
    EXPECT_EQ(read->zone, replay.zone);
    EXPECT_EQ(read->timeLimit, replay.timeLimit);
    EXPECT_EQ(read->levelStartFrame, replay.levelStartFrame);
    EXPECT_EQ(read->horde, replay.horde);
    EXPECT_EQ(read->store, replay.store);
    // Stops the test on a mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(read->frames.size(), replay.frames.size());
    for (std::size_t i = 0; i < replay.frames.size(); ++i) {
        EXPECT_EQ(read->frames[i].dt, replay.frames[i].dt) << i;
        EXPECT_EQ(read->frames[i].input, replay.frames[i].input) << i;
        EXPECT_EQ(read->frames[i].hash, replay.frames[i].hash) << i;
    }
}

TEST_F(ReplayFile, ARepeatedFrameTimeIsWrittenOnce) {
    Replay replay;
    for (int i = 0; i < 3; ++i) replay.frames.push_back({1.0f / 60.0f, {}, 5});
    ASSERT_EQ(SaveReplay(replay, path), std::nullopt);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t count = 0;
    // Counts the quoted key over the whole file. Three frames of equal dt must give 1: the first
    // writes it and the later ones leave it out.
    for (std::size_t at = text.find("\"dt\""); at != std::string::npos; at = text.find("\"dt\"", at + 1)) ++count;
    EXPECT_EQ(count, 1u);
}

TEST_F(ReplayFile, BadFilesAreErrorsNamingTheLine) {
    struct Case {
        std::vector<std::string> lines;
        std::string where;
    };
    const std::vector<Case> cases = {
        {{"not json"}, ":1:"},
        {{R"({"zedline_replay":2,"seed":1})"}, ":1:"},
        {{R"({"zedline_replay":1,"seed":1,"level":"chess","zone":0,"timeLimit":1,"levelStartFrame":0})"}, ":1:"},
        {{R"({"zedline_replay":1,"seed":1,"level":"survival","zone":0,"timeLimit":1,"levelStartFrame":0,"horde":"many"})"},
         ":1:"},
        {{kHeader, R"({"h":"00"})"}, ":2:"},
        {{kHeader, R"({"h":"0000000000000001"})"}, ":2:"},  // no dt on the first frame
        {{kHeader, R"({"dt":0.1,"h":"0000000000000001"})", R"({"in":[["jump"]],"h":"0000000000000001"})"}, ":3:"},
        {{kHeader, R"({"dt":0.1,"in":[["key","no such key",true]],"h":"0000000000000001"})"}, ":2:"},
        {{kHeader, R"({"dt":0.1,"in":[["axis","Mouse X"]],"h":"0000000000000001"})"}, ":2:"},
        {{kHeader, R"({"dt":0.1,"in":[["touches",[[0,1,2,3,4,"tickled"]]]],"h":"0000000000000001"})"}, ":2:"},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes the stream, and so flushes it, before LoadReplay opens the
            // same path.
            std::ofstream out(path);
            for (const std::string& line : c.lines) out << line << '\n';
        }
        engine::Result<Replay> read = LoadReplay(path);
        ASSERT_FALSE(read) << c.lines.back();
        EXPECT_NE(read.error().find(c.where), std::string::npos) << read.error();
    }
}

TEST_F(ReplayFile, AMissingOrEmptyFileIsAnError) {
    // Nothing has been written to the path yet; the second load finds a file without even a
    // header.
    EXPECT_FALSE(LoadReplay(path));
    WriteLines({});
    EXPECT_FALSE(LoadReplay(path));
}

}  // namespace
}  // namespace app
