// A writer killed at an arbitrary moment leaves an intact save holding exactly one whole frame.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/store/OpenKeyStore.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

constexpr int kKeysPerFrame = 20;

// The child's whole life: frame n sets "k0".."k19" and "frame" to n, then commits. It stops on
// its own only if the commit fails or the parent is gone.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& file, int readyPipe, pid_t parent) {
    Log log;
    OpenedStore opened = OpenKeyStore(file, log);
    if (opened.notice) _exit(3);
    for (int32_t n = 1; getppid() == parent; ++n) {
        for (int i = 0; i < kKeysPerFrame; ++i) opened.store->setInt("k" + std::to_string(i), n);
        opened.store->setInt("frame", n);
        if (opened.store->commitFrame()) _exit(2);
        if (n == 1) {
            char ready = 1;
            if (write(readyPipe, &ready, 1) != 1) _exit(4);
        }
    }
    _exit(0);
}

class KilledWriter : public ::testing::TestWithParam<int> {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "save.db";
};

TEST_P(KilledWriter, LeavesTheLastCommittedFrameWholeAndTheFileIntact) {
    const int killAfterMs = GetParam();
    for (int round = 0; round < 2; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t parent = getpid();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFramesUntilKilled(file, fds[1], parent);
        }
        close(fds[1]);
        // Wait for the first commit, so the kill lands among frames rather than during start-up.
        char ready = 0;
        ssize_t got = read(fds[0], &ready, 1);
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs + 37 * round));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the writer stopped before its first frame, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited on its own with " << WEXITSTATUS(status);

        Log log;
        OpenedStore opened = OpenKeyStore(file, log);
        ASSERT_FALSE(opened.notice) << *opened.notice;
        const KeyStore& store = *opened.store;
        int32_t frame = store.getInt("frame", -1);
        EXPECT_GT(frame, 0);
        EXPECT_EQ(store.size(), static_cast<std::size_t>(kKeysPerFrame + 1));
        for (int i = 0; i < kKeysPerFrame; ++i) EXPECT_EQ(store.getInt("k" + std::to_string(i), -1), frame) << "k" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(KillDelays, KilledWriter, ::testing::Values(203, 290, 377, 461),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

}  // namespace
}  // namespace engine
