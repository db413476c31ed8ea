#include "app/automation/ServeStream.h"

#include <string>

#include "app/automation/AutomationServer.h"

namespace app {

void ServeStream(AutomationServer& server, std::istream& in, std::ostream& out) {
    std::string line;
    while (!server.quitRequested() && std::getline(in, line)) {
        out << server.handleLine(line) << '\n';
        out.flush();
    }
}

}  // namespace app
