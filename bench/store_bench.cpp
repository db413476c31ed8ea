// The key store's frame commit on a real SQLite file, against the in-memory writes it persists.
// Compare within one run: the commit of N writes against N in-memory sets (the KeyStoreSet rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyStore.h"
#include "engine/store/OpenKeyStore.h"

namespace {

// A save file in /tmp that lives for one benchmark.
class BenchSave {
public:
    BenchSave() : dir_(std::filesystem::temp_directory_path() / ("zedline-store-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        opened_ = engine::OpenKeyStore(dir_ / "save.db", log_);
    }
    ~BenchSave() {
        opened_.store.reset();
        std::filesystem::remove_all(dir_);
    }
    engine::KeyStore& store() { return *opened_.store; }
    bool ok() const { return !opened_.notice; }
    /// The log file's size: its high-water mark, since a log that starts over is overwritten in
    /// place, which it does only once a checkpoint has caught up with the writer.
    double logMegabytes() const {
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(dir_ / "save.db-wal", ec);
        return ec ? 0.0 : static_cast<double>(bytes) / (1 << 20);
    }

private:
    std::filesystem::path dir_;
    engine::Log log_;
    engine::OpenedStore opened_;
};

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// What this thread waited for or was interrupted by: blocking waits (I/O, locks), preemptions
// by other processes, and page faults.
struct ThreadWaits {
    long blocked = 0, preempted = 0, faults = 0;
    static ThreadWaits Now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return {u.ru_nvcsw, u.ru_nivcsw, u.ru_minflt + u.ru_majflt};
    }
    ThreadWaits operator-(const ThreadWaits& o) const {
        return {blocked - o.blocked, preempted - o.preempted, faults - o.faults};
    }
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back("weapon" + std::to_string(i) + "ammo");
    return keys;
}

// One frame's writes: `writes` integers, each a new value so none is skipped as unchanged.
void WriteFrame(engine::KeyStore& store, const std::vector<std::string>& keys, int32_t frame) {
    for (const std::string& key : keys) store.setInt(key, frame);
}

// Frames of `state.range(0)` integer writes, each committed. Only the commit is timed unless
// `timeWrites`. `worst_us` is the slowest frame seen (`p999_us` the 99.9th percentile, `over_1ms`
// how many frames passed 1 ms): without the background checkpointer the WAL checkpoint (every
// ~1000 pages, the one step that syncs) would land in one. `worst_blocked`, `worst_preempted` and
// `worst_faults` tell what the slowest frame waited for: a block (I/O, a lock), the scheduler
// giving its core to another process (a 4 ms tick on a loaded machine), or page faults.
void RunFrames(benchmark::State& state, bool timeWrites) {
    BenchSave save;
    if (!save.ok()) {
        state.SkipWithError("the bench save could not be opened");
        return;
    }
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int32_t frame = 0;
    std::vector<double> commitsUs;
    double worstCpuUs = 0, worstUs = 0, worstUnpreemptedUs = 0;
    ThreadWaits worstWaits;
    commitsUs.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        if (!timeWrites) state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        WriteFrame(save.store(), keys, ++frame);
        if (!timeWrites) {
            start = std::chrono::steady_clock::now();
            state.ResumeTiming();
        }
        const double cpuStart = ThreadCpuUs();
        const ThreadWaits waitsStart = ThreadWaits::Now();
        if (save.store().commitFrame()) {
            state.SkipWithError("commit failed");
            break;
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        commitsUs.push_back(us);
        worstCpuUs = std::max(worstCpuUs, ThreadCpuUs() - cpuStart);
        const ThreadWaits waits = ThreadWaits::Now() - waitsStart;
        if (us > worstUs) {
            worstUs = us;
            worstWaits = waits;
        }
        if (waits.preempted == 0) worstUnpreemptedUs = std::max(worstUnpreemptedUs, us);
    }
    if (commitsUs.empty()) return;
    std::sort(commitsUs.begin(), commitsUs.end());
    state.counters["writes"] = static_cast<double>(keys.size());
    state.counters["worst_us"] = commitsUs.back();
    // On this thread's CPU: what is left of the worst frame without waits and preemption.
    state.counters["worst_cpu_us"] = worstCpuUs;
    // Why the slowest frame took long: a block (I/O, a lock) or a preemption by another process.
    state.counters["worst_blocked"] = static_cast<double>(worstWaits.blocked);
    state.counters["worst_preempted"] = static_cast<double>(worstWaits.preempted);
    state.counters["worst_faults"] = static_cast<double>(worstWaits.faults);
    // The slowest frame that kept its core throughout: what the store itself costs at worst.
    state.counters["worst_unpreempted_us"] = worstUnpreemptedUs;
    state.counters["p999_us"] = commitsUs[commitsUs.size() * 999 / 1000];
    // Back-to-back commits leave a checkpoint no pause to catch up in, so here the log only grows
    // (about 40 MB); with a game's 16 ms between frames it starts over at about 4 MB.
    state.counters["log_mb"] = save.logMegabytes();
    state.counters["over_1ms"] = static_cast<double>(commitsUs.end() -
                                                     std::upper_bound(commitsUs.begin(), commitsUs.end(), 1000.0));
}

void KeyStoreCommitFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(KeyStoreCommitFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
// A 10,000-frame run (a bit under three minutes of play): its worst frame commit is the bar.
BENCHMARK(KeyStoreCommitFrame)
    ->Name("KeyStoreCommitFrame10000")
    ->Arg(20)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

// Writes and commit together, as the world pays for them in a frame.
void KeyStoreFrameWithCommit(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(KeyStoreFrameWithCommit)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void KeyStoreCommitFrameWithNothingPending(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) benchmark::DoNotOptimize(save.store().commitFrame());
}
BENCHMARK(KeyStoreCommitFrameWithNothingPending);

// The in-memory twin: a frame of writes and its (free) commit, the floor the SQLite rows compare to.
void KeyStoreSet(benchmark::State& state) {
    engine::KeyStore store;
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int32_t frame = 0;
    for (auto _ : state) {
        WriteFrame(store, keys, ++frame);
        benchmark::DoNotOptimize(store.commitFrame());
    }
}
BENCHMARK(KeyStoreSet)->Arg(1)->Arg(20);

}  // namespace
