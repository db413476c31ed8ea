/*
 * Keeps recent log lines in memory and echoes each new one to the sink, if one is set. first_
 * counts the lines dropped so far, so marks taken earlier keep their meaning after old lines are
 * removed.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > capacity_) {
        std::size_t drop = lines_.size() - capacity_ / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        first_ += drop;
    }
}

std::vector<LogLine> Log::since(std::size_t mark) const {
    // A mark older than the oldest kept line starts at that line.
    std::size_t start = mark > first_ ? mark - first_ : 0;
    if (start >= lines_.size()) return {};
    return {lines_.begin() + static_cast<std::ptrdiff_t>(start), lines_.end()};
}

bool Log::contains(std::string_view fragment, std::size_t mark) const {
    std::size_t start = mark > first_ ? mark - first_ : 0;
    for (std::size_t i = start; i < lines_.size(); ++i)
        if (lines_[i].text.find(fragment) != std::string::npos) return true;
    return false;
}

// Dropped lines are no longer counted.
std::size_t Log::count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

Log::Sink Log::stderrSink() {
    return [](const LogLine& line) {
        const char* prefix = line.level == LogLevel::Error     ? "error: "
                             : line.level == LogLevel::Warning ? "warning: "
                                                               : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
    };
}

}  // namespace engine
