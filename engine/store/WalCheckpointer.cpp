#include "engine/store/WalCheckpointer.h"

#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>

namespace engine {

namespace {

constexpr int kBusyTimeoutMs = 1000;

sqlite3* OpenConnection(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The writer's connection does the final checkpoint when it closes; this one never should.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection learns that the file is in WAL mode only once it has read it.
    if (sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// A thread woken by the game's own frame commit (the WAL hook, or a lock both connections share)
// would otherwise often be put on the game thread's core and preempt it there for the few
// milliseconds of copying pages a checkpoint takes. As a batch thread it still gets its fair
// share of the processor, but only at the scheduler's tick, never by preempting on wake-up.
void NeverPreemptOnWakeUp() {
#ifdef SCHED_BATCH
    sched_param param{};
    (void)pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!requested_ && !running_) || stopping_; });
}

void WalCheckpointer::run() {
    NeverPreemptOnWakeUp();
    sqlite3* db = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        if (!db) db = OpenConnection(file_);
        // A failed pass loses nothing: the frames stay in the log and the next request retries.
        if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        running_ = false;
        if (!requested_) idle_.notify_all();
    }
    idle_.notify_all();
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace engine
