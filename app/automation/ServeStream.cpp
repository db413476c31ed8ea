#include "app/automation/ServeStream.h"

#include <string>

#include "app/automation/AutomationServer.h"
#include "app/automation/LineChannel.h"

namespace app {

namespace {

enum class LineRead { Line, TooLong, End };

// Reads up to the next newline, keeping at most `limit` bytes: a longer line is read to its end
// and dropped, as the TCP channel does, so no single request can make the game hold it all.
LineRead ReadBoundedLine(std::istream& in, std::string& outLine, std::size_t limit) {
    outLine.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool tooLong = false;
    bool any = false;
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        any = true;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        if (outLine.size() < limit) outLine.push_back(static_cast<char>(c));
        else tooLong = true;
    }
    in.setstate(std::ios::eofbit);
    if (!any) return LineRead::End;
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

void ServeStream(AutomationServer& server, std::istream& in, std::ostream& out) {
    std::string line;
    while (!server.quitRequested()) {
        const LineRead read = ReadBoundedLine(in, line, LineChannel::kMaxLine);
        if (read == LineRead::End) break;
        out << (read == LineRead::TooLong ? AutomationServer::errorLine(ErrorType::Parse, "request line too long")
                                          : server.handleLine(line))
            << '\n';
        out.flush();
    }
}

}  // namespace app
