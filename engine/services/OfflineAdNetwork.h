#pragma once
// The built-in ad network: no transport, nothing leaves the machine. It fills, delays, fails
// and pays as its AdScript says, on a real-time clock, and reports every event of AdListener
// except "left application" (a click on the offline banner opens nothing).
//
// Event orders (each event delivered by a later dispatch()):
//   load interstitial   ready | load failed (after loadDelay)
//   show interstitial   opened, show succeeded, ... closed          (or show failed)
//   show rewarded       opened, availability changed(false), started, ...
//                       ended, rewarded, closed | ended, closed, rewarded | closed (skip)
//                       then the next video loads by itself            (or show failed)
//   load banner         loaded | load failed (after loadDelay)
// "..." is where the ad is on screen: at once when closesAtOnce, otherwise until close().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/AdScript.h"

namespace engine {

class OfflineAdNetwork final : public AdNetwork {
public:
    /// Real seconds since some fixed start; only differences are used.
    using Clock = std::function<double()>;

    /// The ad on screen, for the window's full-screen "advertisement" card.
    struct Presentation {
        AdKind kind = AdKind::Interstitial;
        std::string placement;
    };

    /// What was asked of the network so far.
    struct Stats {
        int interstitialLoadRequests = 0;
        int interstitialsShown = 0;
        int rewardedVideosShown = 0;
        int bannerLoadRequests = 0;
    };

    explicit OfflineAdNetwork(Clock realtime, AdScript script = {});

    void init(std::string_view appKey) override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitial_ == Stock::Ready; }
    void showInterstitial(std::string_view placement) override;
    bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void showRewardedVideo(std::string_view placement) override;
    void loadBanner(AdBannerSize size, AdBannerPosition position) override;
    void displayBanner() override { bannerHidden_ = false; }
    void hideBanner() override { bannerHidden_ = true; }
    void dispatch() override;

    const AdScript& script() const { return script_; }
    void setScript(AdScript script);

    bool initialised() const { return initialised_; }
    /// The key the client was started with.
    const std::string& appKey() const { return appKey_; }

    /// From the show until its closed event has been delivered.
    const std::optional<Presentation>& showing() const { return showing_; }
    bool isShowing() const { return showing_.has_value(); }
    /// The card's close control; ends the ad on screen as the script says. Nothing showing (or
    /// already closing): no effect.
    void close();
    /// A tap on the card of an interstitial: a clicked event.
    void click();

    bool isBannerLoaded() const { return bannerLoaded_; }
    /// Loaded and not hidden.
    bool isBannerVisible() const { return bannerLoaded_ && !bannerHidden_; }
    AdBannerPosition bannerPosition() const { return bannerPosition_; }
    /// A tap on the visible banner: clicked, screen presented, screen dismissed.
    void clickBanner();

    const Stats& stats() const { return stats_; }

private:
    enum class Stock { None, Loading, Ready };
    struct Pending {
        double due;
        uint64_t seq;
        std::function<void()> action;
    };

    /// Runs `action` at the first dispatch at least `delay` real seconds from now.
    void after(double delay, std::function<void()> action);
    void soon(std::function<void()> action) { after(0, std::move(action)); }
    std::optional<AdError> refuseShow(bool haveAd) const;
    void loadRewardedVideo();
    void closeRewardedVideo();
    void finishShow();

    Clock clock_;
    AdScript script_;
    bool initialised_ = false;
    std::string appKey_;
    Stock interstitial_ = Stock::None;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerHidden_ = false;
    AdBannerPosition bannerPosition_ = AdBannerPosition::Bottom;
    std::optional<Presentation> showing_;
    bool closing_ = false;
    Stats stats_;
    std::vector<Pending> pending_;  // ordered by (due, seq)
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
