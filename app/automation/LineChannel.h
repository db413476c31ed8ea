#pragma once
// The automation protocol over file descriptors, without blocking the caller's frame loop:
// each pump() waits at most the given time for input, then serves every complete line that has
// arrived and writes the replies. Used for the TCP client; also fits standard input in window
// mode (LineChannel(0, 1)). The descriptors are not owned.
#include <cstddef>
#include <string>

namespace app {

class AutomationServer;

class LineChannel {
public:
    /// Lines longer than this get a parse error and are skipped up to their newline.
    static constexpr std::size_t kMaxLine = 1 << 20;
    /// A socket peer that takes none of a reply for this long is given up on (pump() returns
    /// false), so a client that stops reading cannot hold the game.
    static constexpr int kWriteTimeoutMs = 2000;

    LineChannel(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {}

    /// Waits up to `timeoutMs` (0: not at all, -1: until input arrives) and serves what came.
    /// Lines after a served `quit` are left unread. False once the input has ended or the
    /// reply could not be written (the peer went away).
    bool pump(AutomationServer& server, int timeoutMs);

    /// Writes `line` and a newline; false when the peer is gone or stopped reading.
    bool writeLine(const std::string& line);

private:
    void serveLines(AutomationServer& server);

    int inFd_;
    int outFd_;
    std::string pending_;
    bool skipping_ = false;  // inside an over-long line, dropping bytes up to its newline
    bool writeFailed_ = false;
};

}  // namespace app
