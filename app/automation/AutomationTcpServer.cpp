/*
 * Carries request lines between a loopback TCP client and the AutomationServer. Listen creates the
 * bound socket and hands it to the object; poll does one round of watching, serving and accepting,
 * and serve repeats it until `quit` has been served. client_ and channel_ describe the same
 * connection: acceptConnection sets both and closeClient clears both.
 */
#include "app/automation/AutomationTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>

#include "app/automation/AutomationServer.h"

namespace app {

engine::Result<std::unique_ptr<AutomationTcpServer>> AutomationTcpServer::Listen(AutomationServer& server,
                                                                                 uint16_t port) {
    using R = engine::Result<std::unique_ptr<AutomationTcpServer>>;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return R::Error(std::string("automation: cannot create a socket: ") + std::strerror(errno));
    // Lets a restarted game bind its port again while connections of the previous run linger in
    // TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        // Saved before close, which may overwrite errno.
        std::string error = std::strerror(errno);
        ::close(fd);
        return R::Error("automation: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + error);
    }
    // With port 0 the system picks the number during bind, so the real one is read back from the
    // socket.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return R(std::unique_ptr<AutomationTcpServer>(new AutomationTcpServer(server, fd, ntohs(address.sin_port))));
}

AutomationTcpServer::~AutomationTcpServer() {
    closeClient();
    ::close(listen_);
}

void AutomationTcpServer::closeClient() {
    // The channel works on client_, so it goes before the descriptor is closed. The -1 makes poll
    // skip the entry and acceptConnection take the next client.
    channel_.reset();
    if (client_ >= 0) ::close(client_);
    client_ = -1;
}

void AutomationTcpServer::acceptConnection() {
    int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (client_ < 0) {
        client_ = fd;
        channel_.emplace(client_, client_);
        return;
    }
    // Told at once rather than left waiting in the backlog with no word.
    LineChannel refused(fd, fd);
    (void)refused.writeLine(AutomationServer::errorLine(
        ErrorType::Failed, "another client is connected to this game; only one is served at a time"));
    ::close(fd);
}

bool AutomationTcpServer::poll(int timeoutMs) {
    if (server_.quitRequested()) return false;
    // A negative descriptor is skipped by poll(), so with no client only the listener is watched.
    pollfd watched[2] = {{listen_, POLLIN, 0}, {client_, POLLIN, 0}};
    // Zero is a timeout and a negative result an error such as EINTR; both count as a round
    // without events.
    if (::poll(watched, 2, timeoutMs) <= 0) return true;
    // The client first: one that has just hung up makes way for the connection behind it.
    if (client_ >= 0 && watched[1].revents != 0 && !channel_->pump(server_, 0)) closeClient();
    if (watched[0].revents & POLLIN) acceptConnection();
    // Asked again because pump may just have served `quit`.
    return !server_.quitRequested();
}

void AutomationTcpServer::serve() {
    while (poll(-1)) {}
}

}  // namespace app
