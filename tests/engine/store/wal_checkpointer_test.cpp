#include "engine/store/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteStoreBackend.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

// Threads of this process that run under the batch policy.
int BatchThreads() {
    int count = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec))
        if (sched_getscheduler(std::stoi(task.path().filename().string())) == SCHED_BATCH) ++count;
    return count;
}

TEST(WalCheckpointer, ItsThreadNeverPreemptsTheCommittingThreadOnWakeUp) {
    test::TempDir dir;
    // A save to checkpoint; its backend (and the backend's own checkpointer) closed again.
    ASSERT_TRUE(SqliteStoreBackend::open(dir / "save.db").backend);
    const int before = BatchThreads();
    {
        WalCheckpointer checkpointer(dir / "save.db");
        checkpointer.request();
        // Once a pass is done the thread has set itself up.
        checkpointer.waitIdle();
        EXPECT_EQ(BatchThreads(), before + 1);
    }
    EXPECT_EQ(BatchThreads(), before);
}

}  // namespace
}  // namespace engine
