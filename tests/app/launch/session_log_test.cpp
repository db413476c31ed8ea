/*
 * Plays a real stage level and checks which log lines reach the terminal, the log file and the log
 * kept in memory. Play starts the session with a temporary stream as its terminal and a save
 * folder of its own, then runs the level and adds one warning. The "HP After:" lines from the game
 * serve as the ordinary output that a quiet terminal must not show. The log file is read only
 * after the world is gone.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/bot/LevelRun.h"
#include "app/launch/GameSession.h"
#include "engine/core/World.h"

namespace app {
namespace {

std::string ReadAll(std::FILE* f) {
    // C requires a reposition or flush between writing and reading the same stream. Rewinding does
    // that and also starts at the first byte.
    std::rewind(f);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) out.append(buffer, n);
    return out;
}

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// search.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A real session into a stage level, long enough for the zombies' engine lines.
class SessionLogTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so the tests keep separate saves and logs.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zedline_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::FILE* terminal = std::tmpfile();

    // Runs after the test body, whose local session is already destroyed, so the stream and folder
    // outlive their user.
    void TearDown() override {
        std::fclose(terminal);
        std::filesystem::remove_all(folder);
    }

    GameSession Play(bool verbose) {
        LaunchOptions options;
        options.headless = true;
        options.verbose = verbose;
        options.savePath = (folder / "save.db").string();
        GameSession session = StartGameSession(options, terminal);
        engine::World& world = *session.world;
        // Two seconds of frames before the level starts, then ten seconds inside it for the
        // zombies to produce their lines.
        for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
        StartLevel(world, AutoplayLevel::Stage, 0);
        for (int i = 0; i < 10 * 60; ++i) world.Step(1.0f / 60);
        world.log().warning("a warning for the terminal");
        return session;
    }
};

TEST_F(SessionLogTest, TheTerminalGetsOnlyWarningsAndErrorsAndTheLogFileEveryLine) {
    GameSession session = Play(false);
    std::fflush(terminal);
    const std::string shown = ReadAll(terminal);
    EXPECT_EQ(shown.find("HP After:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("warning: a warning for the terminal"), std::string::npos);
    // Logged after the terminal was read, to show that the file is complete up to the end of the
    // session.
    session.world->log().info("last line");
    session.world.reset();  // closes the file
    const std::string file = ReadFile(folder / "zedline.log");
    EXPECT_NE(file.find("HP After:"), std::string::npos);
    EXPECT_NE(file.find("warning: a warning for the terminal"), std::string::npos);
    EXPECT_NE(file.find("last line"), std::string::npos);
}

TEST_F(SessionLogTest, VerboseAlsoPrintsEveryLineOnTheTerminalAndTheMemoryLogKeepsThemAll) {
    GameSession session = Play(true);
    EXPECT_GT(session.world->log().count("HP After:"), 0u) << "what the automation log command reads";
    std::fflush(terminal);
    EXPECT_NE(ReadAll(terminal).find("HP After:"), std::string::npos);
}

}  // namespace
}  // namespace app
