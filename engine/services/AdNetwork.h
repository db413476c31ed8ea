#pragma once
// The advertising mediation client the game talks to: interstitials, rewarded videos and a
// banner. OfflineAdNetwork is the built-in one; a real client can take its place.
//
// Requests never answer inside the call: every outcome is an event delivered by dispatch(),
// which the world's ServicesSystem calls once per frame.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/services/AdListener.h"

namespace engine {

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Starts the client with the application key; requests made earlier fail to load.
    virtual void init(std::string_view appKey) = 0;

    /// Asks for an interstitial; answered by a ready or a load-failed event.
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    /// An empty placement means the default one. Not ready: a show-failed event.
    virtual void showInterstitial(std::string_view placement) = 0;

    /// Rewarded videos load by themselves once the client is started.
    virtual bool isRewardedVideoAvailable() const = 0;
    /// An empty placement means the default one. Not available: a show-failed event.
    virtual void showRewardedVideo(std::string_view placement) = 0;

    /// Loads the banner; it appears once loaded unless hidden.
    virtual void loadBanner(AdBannerSize size, AdBannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;

    /// Delivers the events that are due. Called on the world thread, once per frame.
    virtual void dispatch() = 0;

    /// Registering one listener twice has no effect; removing an absent one is allowed.
    void addListener(AdListener& listener);
    void removeListener(AdListener& listener);
    bool hasListener(const AdListener& listener) const;
    const std::vector<AdListener*>& listeners() const { return listeners_; }

protected:
    /// Calls `event` on every listener, over a snapshot that skips those removed meanwhile.
    template <class Event>
    void notify(Event&& event) {
        const std::vector<AdListener*> snapshot = listeners_;
        for (AdListener* l : snapshot)
            if (hasListener(*l)) event(*l);
    }

private:
    std::vector<AdListener*> listeners_;
};

}  // namespace engine
