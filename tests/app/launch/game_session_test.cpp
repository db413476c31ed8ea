// Starting a session on the player's save: what the player is told when the save is not usable
// as it was, and where.
#include "app/launch/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/scenes/MenuNotice.h"
#include "engine/store/OpenKeyStore.h"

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
    // A real save whose middle pages are junk: SQLite's integrity report on it spans two lines.
    {
        engine::Log log;
        engine::OpenedStore opened = engine::OpenKeyStore(save, log);
        for (int i = 0; i < 300; ++i) opened.store->setString("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_FALSE(opened.store->commitFrame());
    }
    std::fstream file(save, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096);
    const std::string junk(3 * 4096, '\xA5');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    file.close();

    GameSession session = StartGameSession(LaunchOptions{.savePath = save.string()});
    ASSERT_TRUE(session.saveNotice);
    EXPECT_EQ(session.saveNotice->find('\n'), std::string::npos) << *session.saveNotice;
    EXPECT_NE(session.saveNotice->find("Page 2"), std::string::npos) << *session.saveNotice;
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
