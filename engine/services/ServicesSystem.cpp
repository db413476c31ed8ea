/*
 * Owns the ad network and the analytics client, starting with the offline pair, and dispatches ad
 * events once per update. Neither pointer is ever null, so the accessors can return references.
 */
#include "engine/services/ServicesSystem.h"

#include <cassert>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/OfflineAnalytics.h"

namespace engine {

// The clock holds a reference to the world, so the network must not outlive it.
ServicesSystem::ServicesSystem(World& world)
    : ads_(std::make_unique<OfflineAdNetwork>([&world] { return double(world.time().realtimeSinceStartup); })),
      analytics_(std::make_unique<OfflineAnalytics>(OfflineAnalyticsSettings{.logPath = {}}, &world.log())) {}

ServicesSystem::~ServicesSystem() = default;

OfflineAdNetwork* ServicesSystem::offlineAds() { return dynamic_cast<OfflineAdNetwork*>(ads_.get()); }

OfflineAnalytics* ServicesSystem::offlineAnalytics() { return dynamic_cast<OfflineAnalytics*>(analytics_.get()); }

void ServicesSystem::setAdNetwork(std::unique_ptr<AdNetwork> network) {
    assert(network && "a world always has an ad network");
    // Where asserts are compiled out, a null network leaves the current one in place.
    if (!network) return;
    // Copied before the assignment below, which destroys the old network along with its list.
    for (AdListener* l : ads_->listeners()) network->addListener(*l);
    ads_ = std::move(network);
}

void ServicesSystem::setAnalytics(std::unique_ptr<AnalyticsService> analytics) {
    assert(analytics && "a world always has an analytics client");
    if (!analytics) return;
    analytics_ = std::move(analytics);
}

void ServicesSystem::update(float) { ads_->dispatch(); }

}  // namespace engine
