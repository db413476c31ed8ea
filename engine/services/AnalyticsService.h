#pragma once
// The analytics client the game talks to. OfflineAnalytics is the built-in one; a real client
// can take its place. Calls are made on the world thread and return at once.
#include <string_view>

namespace engine {

/// Names every analytics client understands.
namespace AnalyticsNames {
inline constexpr std::string_view UserPropertySignUpMethod = "sign_up_method";
inline constexpr std::string_view EventLogin = "login";
}  // namespace AnalyticsNames

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// While disabled nothing is collected (on by default).
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void setUserId(std::string_view id) = 0;
    /// The shortest use, in seconds, that counts as a visit.
    virtual void setMinimumVisitDuration(double seconds) = 0;
    /// The idle time, in seconds, that ends a visit.
    virtual void setVisitTimeout(double seconds) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace engine
