#pragma once
// Copies a WAL database's log back into its main file on a thread of its own. The checkpoint is
// the one step of WAL mode with synchronous=NORMAL that syncs to disk (about 10 ms), so running it
// here keeps it out of the frame that happens to cross the log-size limit.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class WalCheckpointer {
public:
    /// Starts the thread; it opens its own connection to `file` on the first request.
    explicit WalCheckpointer(std::filesystem::path file);
    /// Lets a running checkpoint finish, drops a pending one, and joins the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a passive checkpoint (it never blocks the writer). Cheap; safe to call from
    /// SQLite's WAL hook. Requests made while one runs fold into one more pass.
    void request();
    /// Blocks until nothing is requested or running.
    void waitIdle();

private:
    void run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts once the state above exists
};

}  // namespace engine
