/*
 * Turns each analytics call into one line of text. Setters and events pass through record(), which
 * drops them while collection is off, whereas the switch goes straight to write(). From there
 * append() puts the line in the file, if there is one, and lines_ keeps it in memory whether or
 * not the file worked.
 */
#include "engine/services/OfflineAnalytics.h"

#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/SavePath.h"

namespace engine {

std::filesystem::path DefaultAnalyticsLogPath() { return DefaultSavePath().parent_path() / "analytics.log"; }

OfflineAnalytics::OfflineAnalytics(OfflineAnalyticsSettings settings, Log* log)
    : settings_(std::move(settings)), log_(log) {}

void OfflineAnalytics::setCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    write(enabled ? "collection enabled" : "collection disabled");  // the switch is always on record
}

void OfflineAnalytics::setUserProperty(std::string_view name, std::string_view value) {
    record("user_property " + std::string(name) + "=" + std::string(value));
}

void OfflineAnalytics::setUserId(std::string_view id) { record("user_id " + std::string(id)); }

void OfflineAnalytics::setMinimumVisitDuration(double seconds) {
    record("minimum_visit_duration " + Format::Double(seconds));
}

void OfflineAnalytics::setVisitTimeout(double seconds) { record("visit_timeout " + Format::Double(seconds)); }

void OfflineAnalytics::logEvent(std::string_view name) { record("event " + std::string(name)); }

void OfflineAnalytics::record(std::string line) {
    if (enabled_) write(std::move(line));
}

void OfflineAnalytics::write(std::string line) {
    // One call, one line: a line break inside a name or value must not start a record.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    append(line);
    lines_.push_back(std::move(line));
}

void OfflineAnalytics::append(const std::string& line) {
    // After one failure the file is given up for good, which also limits the warning to one.
    if (settings_.logPath.empty() || fileFailed_) return;
    // Opened on the first line and not in the constructor, so an unused client creates no file.
    if (!file_.is_open()) {
        std::error_code ignored;  // a folder that cannot be made shows up as the open failing
        if (settings_.logPath.has_parent_path())
            std::filesystem::create_directories(settings_.logPath.parent_path(), ignored);
        file_.open(settings_.logPath, std::ios::app);
    }
    // Flushing each line lets the check below see a failed write at once, and keeps the lines so
    // far if the process dies.
    if (file_.is_open()) file_ << line << '\n' << std::flush;
    if (!file_.is_open() || !file_) {
        fileFailed_ = true;
        if (log_)
            log_->warning("Analytics log could not be written, keeping it in memory: " + settings_.logPath.string());
    }
}

}  // namespace engine
