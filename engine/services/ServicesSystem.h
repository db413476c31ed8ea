#pragma once
// The world's ad network and analytics client, replaceable, so tests, the automation `ads`
// command and the front ends can script or swap them:
//
//     auto& services = world.system<ServicesSystem>();
//     if (auto* offline = services.offlineAds()) {
//         AdScript s = offline->script();
//         s.interstitialFill = false;
//         offline->setScript(s);
//     }
//
// By default: an OfflineAdNetwork on the world's real-time clock (delays keep running at time
// scale 0), and an OfflineAnalytics kept in memory only — as with the key store, a world writes
// no file unless its front end installs one (OfflineAnalytics with DefaultAnalyticsLogPath()).
// Ad events are delivered in this system's update(), after every component's Update.
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

class World;
class OfflineAdNetwork;
class OfflineAnalytics;

class ServicesSystem final : public WorldSystem {
public:
    explicit ServicesSystem(World& world);
    ~ServicesSystem() override;

    AdNetwork& ads() { return *ads_; }
    AnalyticsService& analytics() { return *analytics_; }

    /// The built-in implementations, or none once replaced.
    OfflineAdNetwork* offlineAds();
    OfflineAnalytics* offlineAnalytics();

    /// The new network takes over the old one's listeners. Not from inside an ad event.
    void setAdNetwork(std::unique_ptr<AdNetwork> network);
    void setAnalytics(std::unique_ptr<AnalyticsService> analytics);

    void update(float dt) override;

private:
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<AnalyticsService> analytics_;
};

}  // namespace engine
