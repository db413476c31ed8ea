#pragma once
// The engine log: plain text lines with a level, kept in memory so tests and the automation
// protocol can read what was written since a mark, and echoed to a sink (stderr by default).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    /// A mark is the number of lines written so far; `since(mark)` returns the lines after it.
    std::size_t mark() const { return first_ + lines_.size(); }
    std::vector<LogLine> since(std::size_t mark) const;
    /// Whether any line since `mark` contains `fragment`.
    bool contains(std::string_view fragment, std::size_t mark = 0) const;
    /// Lines whose text contains `fragment`.
    std::size_t count(std::string_view fragment) const;

    /// Replaces the echo; an empty sink keeps lines in memory only.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    static Sink stderrSink();
    /// Memory is bounded: the oldest lines are dropped past this many.
    void setCapacity(std::size_t lines) { capacity_ = lines; }

private:
    std::vector<LogLine> lines_;
    std::size_t first_ = 0;  // index of lines_[0] since the log began
    std::size_t capacity_ = 100000;
    Sink sink_;
};

}  // namespace engine
