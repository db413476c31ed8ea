#pragma once
// The automation protocol over a pair of streams (standard input and output in headless mode):
// reads request lines, writes each reply line and flushes it, until `quit` has been served or
// the input ends. A line longer than LineChannel::kMaxLine gets a parse error and is skipped
// whole, as on TCP. Blocks on reading, so the world does not run between requests: for a window
// that must keep running, poll a LineChannel on the input's descriptor instead.
#include <istream>
#include <ostream>

namespace app {

class AutomationServer;

/// Returns when `quit` was served (server.quitRequested()) or `in` reached its end; the caller
/// then quits the world itself in the second case.
void ServeStream(AutomationServer& server, std::istream& in, std::ostream& out);

}  // namespace app
