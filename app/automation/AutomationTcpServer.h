#pragma once
// The automation protocol on a TCP port of 127.0.0.1 (`--automation-port P`). Only the loopback
// address is ever bound: there is no parameter for another. Served in both modes: headless
// (serve() blocks between requests) and with a window (poll(0) once a frame).
//
// One client at a time: a second connection gets one error line ("failed": another client is
// connected) and is closed at once. A client that stops reading its replies is disconnected
// once a reply has waited LineChannel::kWriteTimeoutMs to be taken, and the game goes on.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/automation/LineChannel.h"
#include "engine/core/Result.h"

namespace app {

class AutomationServer;

class AutomationTcpServer {
public:
    /// Listens on 127.0.0.1:`port`; port 0 lets the system pick a free one (see port()).
    static engine::Result<std::unique_ptr<AutomationTcpServer>> Listen(AutomationServer& server, uint16_t port);
    ~AutomationTcpServer();
    AutomationTcpServer(const AutomationTcpServer&) = delete;
    AutomationTcpServer& operator=(const AutomationTcpServer&) = delete;

    uint16_t port() const { return port_; }
    bool clientConnected() const { return client_ >= 0; }

    /// Accepts or refuses waiting connections and serves the connected client's complete lines,
    /// waiting at most `timeoutMs` (0: not at all, -1: until something happens). Call once per
    /// frame in window mode. False once `quit` has been served.
    bool poll(int timeoutMs);
    /// Blocks, serving clients one after another, until `quit` has been served (headless mode).
    void serve();

private:
    AutomationTcpServer(AutomationServer& server, int listenFd, uint16_t port)
        : server_(server), listen_(listenFd), port_(port) {}
    void closeClient();
    void acceptConnection();

    AutomationServer& server_;
    int listen_;
    uint16_t port_;
    int client_ = -1;
    std::optional<LineChannel> channel_;
};

}  // namespace app
