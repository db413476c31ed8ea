/*
 * Builds the sink that writes engine log lines to a file and, filtered by level, to a terminal.
 * The file is opened first, and the sink then owns the stream for as long as it lives.
 */
#include "app/launch/SessionLog.h"

#include <fstream>
#include <memory>
#include <system_error>

namespace app {

namespace {

const char* PrefixOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return "error: ";
        case engine::LogLevel::Warning: return "warning: ";
        case engine::LogLevel::Info: return "";
    }
    return "";
}

}  // namespace

std::filesystem::path LogFileBeside(const std::filesystem::path& savePath) {
    return savePath.parent_path() / "zedline.log";
}

SessionLog OpenSessionLog(const std::filesystem::path& file, bool verbose, std::FILE* terminal) {
    SessionLog out;
    // A folder that could not be made is not reported here: opening the file below then fails and
    // sets fileError.
    std::error_code ignored;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ignored);
    // A file stream cannot be copied; sharing it lets the lambda be copied, with the copies
    // writing to one file.
    auto stream = std::make_shared<std::ofstream>(file, std::ios::trunc);
    if (!*stream) {
        out.fileError = "cannot write the log file " + file.string();
        // A null stream makes the sink skip the file and still serve the terminal.
        stream.reset();
    }
    out.sink = [stream, verbose, terminal](const engine::LogLine& line) {
        const char* prefix = PrefixOf(line.level);
        if (stream) {
            *stream << prefix << line.text << '\n';
            // A problem is on disk at once, should the process end badly after it.
            if (line.level != engine::LogLevel::Info) stream->flush();
        }
        if (terminal && (verbose || line.level != engine::LogLevel::Info))
            std::fprintf(terminal, "%s%s\n", prefix, line.text.c_str());
    };
    return out;
}

}  // namespace app
