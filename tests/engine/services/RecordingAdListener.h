/*
 * Turns the ad callbacks it receives into text lines, appended to one list in order of arrival, so
 * that a test can compare a whole sequence at once. The overrides pass through a private helper
 * that adds the line, with the error code at the end for failures. The list grows until a test
 * takes it, which also empties it for the next step.
 */
#pragma once
// Writes every ad event it hears as a short line, for order tests.
#include <string>
#include <vector>

#include "engine/services/AdListener.h"

namespace engine::test {

class RecordingAdListener : public AdListener {
public:
    std::vector<std::string> events;
    // Holds the full record of the latest reward, since the text line carries only the placement
    // name. Each new reward overwrites it.
    AdPlacement lastReward;

    // Swapping with an empty vector hands over the lines and clears the list in one step, so the
    // next call returns only what came later.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    void onInterstitialReady() override { add("interstitial ready"); }
    void onInterstitialLoadFailed(const AdError& e) override { add("interstitial load failed", e); }
    void onInterstitialShowSucceeded() override { add("interstitial show succeeded"); }
    void onInterstitialShowFailed(const AdError& e) override { add("interstitial show failed", e); }
    void onInterstitialClosed() override { add("interstitial closed"); }
    void onInterstitialClicked() override { add("interstitial clicked"); }
    void onInterstitialOpened() override { add("interstitial opened"); }
    void onBannerLoaded() override { add("banner loaded"); }
    void onBannerLoadFailed(const AdError& e) override { add("banner load failed", e); }
    void onBannerClicked() override { add("banner clicked"); }
    void onBannerScreenPresented() override { add("banner screen presented"); }
    void onBannerScreenDismissed() override { add("banner screen dismissed"); }
    void onBannerLeftApplication() override { add("banner left application"); }
    void onRewardedVideoOpened() override { add("rewarded opened"); }
    void onRewardedVideoClosed() override { add("rewarded closed"); }
    void onRewardedVideoStarted() override { add("rewarded started"); }
    void onRewardedVideoEnded() override { add("rewarded ended"); }
    void onRewardedVideoShowFailed(const AdError& e) override { add("rewarded show failed", e); }
    void onRewardedVideoAvailabilityChanged(bool available) override {
        add(available ? "rewarded available" : "rewarded unavailable");
    }
    void onRewardedVideoRewarded(const AdPlacement& p) override {
        lastReward = p;
        add("rewarded " + p.name);
    }

private:
    void add(std::string line) { events.push_back(std::move(line)); }
    // Only the numeric code is kept, so a banner failure with code 3 reads "banner load failed 3".
    void add(const std::string& line, const AdError& e) { add(line + " " + std::to_string(e.code)); }
};

}  // namespace engine::test
