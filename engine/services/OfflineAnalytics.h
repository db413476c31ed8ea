#pragma once
// The built-in analytics client: every call becomes one text line, kept in memory and, when a
// path is set, appended to a local file. Nothing leaves the machine.
//
// Lines:  "collection enabled" | "collection disabled" | "user_property <name>=<value>" |
//         "user_id <id>" | "minimum_visit_duration <s>" | "visit_timeout <s>" | "event <name>"
// While collection is disabled only the switch lines are recorded.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace engine {

class Log;

/// $XDG_DATA_HOME/zedline/analytics.log, beside the default save (see DefaultSavePath).
std::filesystem::path DefaultAnalyticsLogPath();

struct OfflineAnalyticsSettings {
    /// Empty: memory only. Missing folders are created on the first line.
    std::filesystem::path logPath = DefaultAnalyticsLogPath();
};

class OfflineAnalytics final : public AnalyticsService {
public:
    /// `log` (may be null) gets one warning when the file cannot be written.
    explicit OfflineAnalytics(OfflineAnalyticsSettings settings = {}, Log* log = nullptr);

    void setCollectionEnabled(bool enabled) override;
    void setUserProperty(std::string_view name, std::string_view value) override;
    void setUserId(std::string_view id) override;
    void setMinimumVisitDuration(double seconds) override;
    void setVisitTimeout(double seconds) override;
    void logEvent(std::string_view name) override;

    /// Every line recorded, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    const OfflineAnalyticsSettings& settings() const { return settings_; }

private:
    /// Written only while collection is enabled.
    void record(std::string line);
    void write(std::string line);
    void append(const std::string& line);

    OfflineAnalyticsSettings settings_;
    Log* log_;
    bool enabled_ = true;
    std::vector<std::string> lines_;
    std::ofstream file_;
    bool fileFailed_ = false;
};

}  // namespace engine
