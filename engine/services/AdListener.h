#pragma once
// Receives an ad network's events. Every method does nothing unless overridden.
//
// Events are delivered on the world thread from AdNetwork::dispatch(), once per frame, never
// from inside the network call that caused them. A listener may call any network operation
// (its answers arrive from the next dispatch on), create and destroy objects, and add or
// remove listeners, itself included (a removed listener gets no further event, an added one
// gets the next event). It must not throw and must not destroy the network.
#include "engine/services/AdTypes.h"

namespace engine {

class AdListener {
public:
    virtual ~AdListener() = default;

    // ---- interstitials ----------------------------------------------------------------
    virtual void onInterstitialReady() {}
    virtual void onInterstitialLoadFailed(const AdError& error) {}
    virtual void onInterstitialShowSucceeded() {}
    virtual void onInterstitialShowFailed(const AdError& error) {}
    virtual void onInterstitialClosed() {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialOpened() {}

    // ---- banner -------------------------------------------------------------------------
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const AdError& error) {}
    virtual void onBannerClicked() {}
    virtual void onBannerScreenPresented() {}
    virtual void onBannerScreenDismissed() {}
    virtual void onBannerLeftApplication() {}

    // ---- rewarded videos ----------------------------------------------------------------
    virtual void onRewardedVideoOpened() {}
    virtual void onRewardedVideoClosed() {}
    virtual void onRewardedVideoStarted() {}
    virtual void onRewardedVideoEnded() {}
    virtual void onRewardedVideoShowFailed(const AdError& error) {}
    virtual void onRewardedVideoAvailabilityChanged(bool available) {}
    /// The video earned its reward.
    virtual void onRewardedVideoRewarded(const AdPlacement& placement) {}
};

}  // namespace engine
