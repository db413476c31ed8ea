// Starting a session on the player's save: what the player is told when the save is not usable
// as it was, and where.
#include "app/launch/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/scenes/MenuNotice.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class StartingASession : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("zedline-session-" + std::to_string(::getpid()));
    fs::path save = dir / "save.db";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(StartingASession, ADamagedSaveIsToldInOneLogLineThatTheMenuShowsToo) {
    // A database header over junk pages: SQLite's integrity report spans several lines.
    std::string bytes(4 * 4096, '\xA5');
    const std::string header = "SQLite format 3";
    bytes.replace(0, header.size() + 1, header + '\0');
    std::ofstream(save, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    GameSession session = StartGameSession(LaunchOptions{.savePath = save.string()});
    ASSERT_TRUE(session.saveNotice);
    EXPECT_EQ(session.saveNotice->find('\n'), std::string::npos) << *session.saveNotice;
    EXPECT_EQ(session.world->log().count("damaged"), 1u);
    EXPECT_EQ(content::MenuNoticeText(*session.world), session.saveNotice);
    EXPECT_TRUE(fs::exists(dir / "save.db.damaged-1"));
}

TEST_F(StartingASession, AnIntactSaveLeavesTheMenuWithoutANotice) {
    GameSession session = StartGameSession(LaunchOptions{.savePath = save.string()});
    EXPECT_FALSE(session.saveNotice);
    EXPECT_FALSE(content::MenuNoticeText(*session.world));
}

}  // namespace
}  // namespace app
