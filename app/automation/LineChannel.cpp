#include "app/automation/LineChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include "app/automation/AutomationServer.h"

namespace app {

bool LineChannel::pump(AutomationServer& server, int timeoutMs) {
    pollfd p{inFd_, POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    char buffer[65536];
    ssize_t n = ::read(inFd_, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
    if (n == 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    serveLines(server);
    return !writeFailed_;
}

void LineChannel::serveLines(AutomationServer& server) {
    std::size_t start = 0;
    while (!server.quitRequested() && !writeFailed_) {
        std::size_t newline = pending_.find('\n', start);
        if (newline == std::string::npos) break;
        if (skipping_) skipping_ = false;
        else writeLine(server.handleLine(std::string_view(pending_).substr(start, newline - start)));
        start = newline + 1;
    }
    pending_.erase(0, start);
    if (pending_.size() > kMaxLine && !server.quitRequested()) {
        // Dropping the head keeps memory bounded; the rest of the line is skipped when it ends.
        if (!skipping_) writeLine(AutomationServer::errorLine(ErrorType::Parse, "request line too long"));
        skipping_ = true;
        pending_.clear();
    }
}

bool LineChannel::writeLine(const std::string& line) {
    std::string out = line + '\n';
    std::size_t done = 0;
    while (done < out.size()) {
        // A socket whose peer left must not raise SIGPIPE; other descriptors take write().
        ssize_t n = ::send(outFd_, out.data() + done, out.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == ENOTSOCK) n = ::write(outFd_, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The peer's buffers are full: it has that long to take some of the reply.
            pollfd p{outFd_, POLLOUT, 0};
            if (::poll(&p, 1, kWriteTimeoutMs) > 0) continue;
            writeFailed_ = true;
            return false;
        }
        if (n <= 0) {
            writeFailed_ = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace app
