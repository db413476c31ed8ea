// Serving lines over streams, descriptors and the loopback TCP port.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

#include "AutomationFixture.h"
#include "app/automation/AutomationTcpServer.h"
#include "app/automation/LineChannel.h"
#include "app/automation/ServeStream.h"

namespace app::test {
namespace {

// Checks the three ways request lines reach the server: a pair of streams, a pair of descriptors
// and a TCP port on the loopback address. The tests run in one thread, so the client side and the
// serving side take turns: bytes are written, then pump or poll is called to serve them, then the
// replies are read. Pipe and Client are the far ends for the descriptor and TCP tests, and replies
// are split into lines and parsed before they are compared. All three groups also check when
// serving ends.
std::vector<Json> replyLines(const std::string& text) {
    std::vector<Json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

using StreamServing = AutomationTest;

TEST_F(StreamServing, EachLineGetsOneReplyLineAndQuitEndsTheSession) {
    // Four lines but three replies: the malformed one does not end the session, while the hello
    // after quit is never served.
    std::istringstream in(
        "{\"id\": 1, \"cmd\": \"hello\"}\nnot json\n{\"id\": 2, \"cmd\": \"quit\"}\n{\"id\": 3, \"cmd\": \"hello\"}\n");
    std::ostringstream out;
    ServeStream(server, in, out);
    std::vector<Json> replies = replyLines(out.str());
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0]["id"], 1);
    EXPECT_EQ(replies[1]["error"]["type"], "parse");
    EXPECT_EQ(replies[2], (Json{{"id", 2}, {"ok", true}, {"result", Json::object()}}));
    EXPECT_EQ(host.quits, 1);
}

TEST_F(StreamServing, TheEndOfInputEndsTheSessionWithoutQuitting) {
    // The last line has no newline at its end, and still counts as a request when the input stops.
    std::istringstream in("{\"id\": 1, \"cmd\": \"hello\"}\n{\"id\": 2, \"cmd\": \"scene\"}");
    std::ostringstream out;
    ServeStream(server, in, out);
    EXPECT_EQ(replyLines(out.str()).size(), 2u);
    EXPECT_FALSE(server.quitRequested());
}

TEST_F(StreamServing, AnOverlongLineGetsOneParseErrorAndTheNextLineIsServed) {
    // One byte over the limit is enough for refusal. The rest of the long line must be skipped up
    // to its newline, so that the next request is read from its true start.
    std::istringstream in(std::string(LineChannel::kMaxLine + 1, 'x') + "\n{\"id\": 2, \"cmd\": \"hello\"}\n");
    std::ostringstream out;
    ServeStream(server, in, out);
    std::vector<Json> replies = replyLines(out.str());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]["error"]["type"], "parse");
    EXPECT_EQ(replies[0]["error"]["message"], "request line too long");
    EXPECT_EQ(replies[1]["id"], 2);
}

TEST_F(StreamServing, ALineOfExactlyTheLimitIsServed) {
    std::string request = "{\"id\": 1, \"cmd\": \"hello\"}";
    // Trailing spaces are allowed after a JSON value, so the padding brings the line to exactly
    // kMaxLine without changing the request. The newline is not counted.
    request += std::string(LineChannel::kMaxLine - request.size(), ' ');
    std::istringstream in(request + "\n");
    std::ostringstream out;
    ServeStream(server, in, out);
    std::vector<Json> replies = replyLines(out.str());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["id"], 1);
}

// A pipe that owns both its ends and closes them when it goes. The write end can be closed
// earlier, to give the reader an end of input.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(fd_), 0); }
    ~Pipe() {
        closeWrite();
        ::close(fd_[0]);
    }
    int read() const { return fd_[0]; }
    int write() const { return fd_[1]; }
    // The write end is blocking by default, so the text must fit in what the pipe can hold:
    // nothing reads it until this call returns.
    void send(const std::string& text) const {
        EXPECT_EQ(::write(fd_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void closeWrite() {
        if (fd_[1] >= 0) ::close(fd_[1]);
        // The -1 marks the end as closed, so the destructor's call does not close the same number
        // again after it may have been reused.
        fd_[1] = -1;
    }
    /// Everything readable now.
    std::string drain() const {
        std::string out;
        char buffer[4096];
        pollfd p{fd_[0], POLLIN, 0};
        // A timeout of 0 returns at once when nothing is waiting, so an empty pipe gives an empty
        // string instead of blocking.
        while (::poll(&p, 1, 0) > 0) {
            ssize_t n = ::read(fd_[0], buffer, sizeof buffer);
            // At end of input poll keeps reporting the descriptor, so without this break the loop
            // would not end.
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    int fd_[2] = {-1, -1};
};

using DescriptorServing = AutomationTest;

TEST_F(DescriptorServing, CompleteLinesAreServedAndAPartialLineWaitsForItsEnd) {
    Pipe requests, replies;
    LineChannel channel(requests.read(), replies.write());
    // Two whole lines and the start of a third, in one write. The channel must answer the two and
    // keep the rest until its newline comes.
    requests.send("{\"id\": 1, \"cmd\": \"hello\"}\n{\"id\": 2, \"cmd\": \"scene\"}\n{\"id\": 3, \"cmd\"");
    EXPECT_TRUE(channel.pump(server, 0));
    std::vector<Json> first = replyLines(replies.drain());
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]["result"]["name"], "Arena");
    requests.send(": \"hello\"}\n");
    EXPECT_TRUE(channel.pump(server, 0));
    std::vector<Json> second = replyLines(replies.drain());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["id"], 3);
    requests.closeWrite();
    // With the write end closed and nothing left to read, pump returns false, which tells the
    // caller to stop.
    EXPECT_FALSE(channel.pump(server, 0));
}

TEST_F(DescriptorServing, AnOverlongLineGetsOneParseErrorAndTheNextLineIsServed) {
    Pipe requests, replies;
    LineChannel channel(requests.read(), replies.write());
    std::string huge(LineChannel::kMaxLine + 1000, 'x');
    int fl = ::fcntl(requests.write(), F_GETFL);
    // Writer and reader share this thread, so a blocking write to a full pipe would wait forever
    // for a pump that cannot run.
    ASSERT_EQ(::fcntl(requests.write(), F_SETFL, fl | O_NONBLOCK), 0);
    std::size_t sent = 0;
    std::string all = huge + "\n{\"id\": 7, \"cmd\": \"hello\"}\n";
    std::string out;
    // The pipe holds less than the line: feed and pump in turns.
    while (sent < all.size()) {
        // A write takes only what fits, so sent moves on by the count returned, and pumping then
        // makes room for more.
        ssize_t n = ::write(requests.write(), all.data() + sent, all.size() - sent);
        if (n > 0) sent += static_cast<std::size_t>(n);
        ASSERT_TRUE(channel.pump(server, 0));
        out += replies.drain();
    }
    // Serves what the last turn may have left unread before the replies are counted.
    ASSERT_TRUE(channel.pump(server, 0));
    out += replies.drain();
    std::vector<Json> lines = replyLines(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["error"]["type"], "parse");
    EXPECT_EQ(lines[1]["id"], 7);
}

// A blocking TCP client for the tests. It keeps received bytes in buffer_, so a reply may arrive
// in pieces or together with the next one.
class Client {
public:
    explicit Client(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes the connection against the listening socket, so connect returns
        // before the server has accepted anything. That is what lets one thread play both sides.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    bool connected() const { return connected_; }
    int fd() const { return fd_; }
    void send(const std::string& text) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the default
        // signal would end the whole test program.
        EXPECT_EQ(::send(fd_, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }
    /// Polls the server and the socket in turns until a reply line arrives (or many turns pass).
    std::optional<Json> reply(AutomationTcpServer& server) {
        for (int turn = 0; turn < 2000; ++turn) {
            // The buffer is searched before the socket is polled, because one earlier receive may
            // have brought several replies.
            if (auto newline = buffer_.find('\n'); newline != std::string::npos) {
                Json line = Json::parse(buffer_.substr(0, newline));
                buffer_.erase(0, newline + 1);
                return line;
            }
            // The server only makes progress inside its own poll, so it must get a turn before the
            // client waits for an answer.
            server.poll(5);
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 5) > 0) {
                char chunk[4096];
                ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
                // A closed or failed connection gives no reply, and the test sees an empty
                // optional.
                if (n <= 0) return std::nullopt;
                buffer_.append(chunk, static_cast<std::size_t>(n));
            }
        }
        return std::nullopt;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

class TcpServing : public AutomationTest {
protected:
    void SetUp() override {
        // Port 0 asks the system for a free port, so test runs do not collide; port() then tells
        // which one was given.
        auto listening = AutomationTcpServer::Listen(server, 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use owned
        // without checking it.
        ASSERT_TRUE(listening.ok()) << listening.error();
        owned = std::move(*listening);
    }
    // Destroyed before the fixture's own members, so the listener is gone before the server it was
    // made with.
    std::unique_ptr<AutomationTcpServer> owned;
};

TEST_F(TcpServing, TheLoopbackPortAnswersARequestLine) {
    AutomationTcpServer& tcp = *owned;
    ASSERT_NE(tcp.port(), 0);
    Client client(tcp.port());
    ASSERT_TRUE(client.connected());
    client.send("{\"id\": 1, \"cmd\": \"hello\"}\n");
    auto reply = client.reply(tcp);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["id"], 1);
    EXPECT_EQ((*reply)["result"]["version"], "1");
}

TEST_F(TcpServing, ClientsAreServedOneAfterAnother) {
    AutomationTcpServer& tcp = *owned;
    {
        // The inner scope matters: leaving it closes the first connection, and only then can the
        // second client be served.
        Client first(tcp.port());
        first.send("{\"id\": \"a\", \"cmd\": \"step\", \"frames\": 2}\n");
        ASSERT_TRUE(first.reply(tcp));
        EXPECT_TRUE(tcp.clientConnected());
    }
    Client second(tcp.port());
    second.send("{\"id\": \"b\", \"cmd\": \"hello\"}\n");
    auto reply = second.reply(tcp);
    ASSERT_TRUE(reply);
    // The two frames stepped by the first client are still counted, so the world goes on from one
    // client to the next.
    EXPECT_EQ((*reply)["result"]["frame"], 2);
}

TEST_F(TcpServing, ASecondClientIsToldOneIsAlreadyServedAndClosedWhileTheFirstGoesOn) {
    AutomationTcpServer& tcp = *owned;
    Client first(tcp.port());
    first.send("{\"id\": 1, \"cmd\": \"hello\"}\n");
    ASSERT_TRUE(first.reply(tcp));

    Client second(tcp.port());
    ASSERT_TRUE(second.connected());
    // The second client has sent nothing; the refusal arrives unasked.
    auto refusal = second.reply(tcp);
    ASSERT_TRUE(refusal);
    EXPECT_EQ((*refusal)["ok"], false);
    EXPECT_EQ((*refusal)["error"]["type"], "failed");
    EXPECT_NE((*refusal)["error"]["message"].get<std::string>().find("another client"), std::string::npos);
    EXPECT_FALSE(second.reply(tcp)) << "the refused connection stays open";

    // Turning the second client away must not disturb the first, whose connection is used again
    // here.
    first.send("{\"id\": 2, \"cmd\": \"hello\"}\n");
    auto reply = first.reply(tcp);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["id"], 2);
}

TEST_F(TcpServing, AClientThatStopsReadingIsDisconnectedAndTheNextOneIsServed) {
    AutomationTcpServer& tcp = *owned;
    Client silent(tcp.port());
    int small = 4096;
    ::setsockopt(silent.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    // Once the server stops reading from this client, a blocking send would hang the test; now it
    // returns and tcp.poll gets its turn.
    ASSERT_EQ(::fcntl(silent.fd(), F_SETFL, ::fcntl(silent.fd(), F_GETFL) | O_NONBLOCK), 0);
    // Each reply repeats its long id, so unread replies soon fill every buffer on the way.
    const std::string request = "{\"id\": \"" + std::string(200000, 'r') + "\", \"cmd\": \"hello\"}\n";
    std::size_t sentOfRequest = 0;
    // The connection is accepted during poll, so clientConnected is still false on turn 0 and must
    // not end the loop then.
    for (int turn = 0; turn < 5000 && (turn == 0 || tcp.clientConnected()); ++turn) {
        ssize_t n = ::send(silent.fd(), request.data() + sentOfRequest, request.size() - sentOfRequest, MSG_NOSIGNAL);
        // Remembers how far into the request the stream is, so a partial send resumes at the right
        // byte. The request has 200,027 bytes: after 150,000, a send of 50,027 brings the offset
        // back to 0 and the next request begins.
        if (n > 0) sentOfRequest = (sentOfRequest + static_cast<std::size_t>(n)) % request.size();
        // Dropping a client does not end serving, so poll keeps returning true throughout.
        ASSERT_TRUE(tcp.poll(0));
    }
    EXPECT_FALSE(tcp.clientConnected());

    Client next(tcp.port());
    next.send("{\"id\": 9, \"cmd\": \"hello\"}\n");
    auto reply = next.reply(tcp);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["id"], 9);
}

TEST_F(TcpServing, QuitIsAnsweredAndEndsServing) {
    AutomationTcpServer& tcp = *owned;
    Client client(tcp.port());
    // Both lines go out in one send. The quit is answered before poll reports that serving is
    // over.
    client.send("{\"id\": 1, \"cmd\": \"quit\"}\n{\"id\": 2, \"cmd\": \"hello\"}\n");
    auto reply = client.reply(tcp);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["id"], 1);
    EXPECT_FALSE(tcp.poll(0));
    EXPECT_EQ(host.quits, 1);
}

TEST_F(TcpServing, APortInUseIsAClearError) {
    auto second = AutomationTcpServer::Listen(server, owned->port());
    ASSERT_FALSE(second.ok());
    // The message has to name the address and port, so that a user can see which port is taken.
    EXPECT_NE(second.error().find("127.0.0.1:" + std::to_string(owned->port())), std::string::npos);
}

}  // namespace
}  // namespace app::test
