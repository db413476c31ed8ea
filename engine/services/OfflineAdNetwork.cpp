/*
 * Simulates an ad network with a sorted queue of timed callbacks. Requests change the stock flags
 * and queue actions through after() or soon(); dispatch() runs the due ones, and these tell the
 * listeners, so a failure too arrives later and not inside the call that caused it. A show spends
 * the stock and sets showing_, which blocks further shows until the queued close action clears it.
 * Rewarded videos load again by themselves after a close or when the script regains fill, while an
 * interstitial has to be requested each time.
 */
#include "engine/services/OfflineAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A NaN due time would compare false with everything and break the queue's order, and an infinite
// one would leave a load pending forever. Both become 0, as does a negative delay.
AdScript Sanitised(AdScript script) {
    if (!std::isfinite(script.loadDelay) || script.loadDelay < 0) script.loadDelay = 0;
    return script;
}

AdError NotInitialised() { return {AdErrorCode::NotInitialised, "The network was not initialised"}; }
AdError NoFill() { return {AdErrorCode::NoFill, "No ads to show"}; }

}  // namespace

OfflineAdNetwork::OfflineAdNetwork(Clock realtime, AdScript script)
    : clock_(std::move(realtime)), script_(Sanitised(std::move(script))) {}

void OfflineAdNetwork::init(std::string_view appKey) {
    // The first call wins: a later key is ignored and no second load starts.
    if (initialised_) return;
    initialised_ = true;
    appKey_ = std::string(appKey);
    loadRewardedVideo();
}

void OfflineAdNetwork::setScript(AdScript script) {
    const bool hadFill = script_.rewardedFill;
    script_ = Sanitised(std::move(script));
    // Before init() nothing may load, and init() starts the rewarded load under whatever script is
    // set by then.
    if (!initialised_ || hadFill == script_.rewardedFill) return;
    // Rewarded inventory is the network's own business, so it follows the fill at once.
    if (script_.rewardedFill) {
        // Does nothing while a load is in flight. That load reads the script when its delay ends,
        // so it sees the restored fill.
        loadRewardedVideo();
    } else if (rewardedAvailable_) {
        // A load in flight needs no cancelling, because it finds no fill when it lands and ends
        // without an event.
        rewardedAvailable_ = false;
        soon([this] { notify([](AdListener& l) { l.onRewardedVideoAvailabilityChanged(false); }); });
    }
}

// ---- interstitials ------------------------------------------------------------------------

void OfflineAdNetwork::loadInterstitial() {
    ++stats_.interstitialLoadRequests;
    if (!initialised_) {
        soon([this] { notify([](AdListener& l) { l.onInterstitialLoadFailed(NotInitialised()); }); });
        return;
    }
    // The load under way answers for this request too, so two quick calls give one event.
    if (interstitial_ == Stock::Loading) return;
    if (interstitial_ == Stock::Ready) {
        soon([this] { notify([](AdListener& l) { l.onInterstitialReady(); }); });
        return;
    }
    interstitial_ = Stock::Loading;
    // The delay is fixed here but the fill is read when the action runs. With loadDelay 2 at clock
    // 10 the answer is due at 12, and a script set at 11 still decides between ready and failed.
    after(script_.loadDelay, [this] {
        if (script_.interstitialFill) {
            interstitial_ = Stock::Ready;
            notify([](AdListener& l) { l.onInterstitialReady(); });
        } else {
            interstitial_ = Stock::None;
            notify([](AdListener& l) { l.onInterstitialLoadFailed(NoFill()); });
        }
    });
}

void OfflineAdNetwork::showInterstitial(std::string_view placement) {
    if (auto error = refuseShow(isInterstitialReady())) {
        soon([this, e = *error] { notify([&](AdListener& l) { l.onInterstitialShowFailed(e); }); });
        return;
    }
    // State changes now, ahead of the queued events, so a second show in the same frame is refused
    // as already showing.
    interstitial_ = Stock::None;
    ++stats_.interstitialsShown;
    showing_ = Presentation{AdKind::Interstitial,
                            placement.empty() ? kDefaultInterstitialPlacement : std::string(placement)};
    soon([this] { notify([](AdListener& l) { l.onInterstitialOpened(); }); });
    soon([this] { notify([](AdListener& l) { l.onInterstitialShowSucceeded(); }); });
    // Must come after the events above are queued: equal due times are delivered in queueing
    // order, so closed follows opened and succeeded.
    if (script_.closesAtOnce) close();
}

// ---- rewarded videos ----------------------------------------------------------------------

void OfflineAdNetwork::loadRewardedVideo() {
    // A video on screen is followed by a load when it closes.
    if (rewardedLoading_ || rewardedAvailable_ || (showing_ && showing_->kind == AdKind::RewardedVideo)) return;
    rewardedLoading_ = true;
    after(script_.loadDelay, [this] {
        // Cleared before the fill check, otherwise a load that found no fill would block every
        // later one.
        rewardedLoading_ = false;
        // No fill leaves the network without a video until the script asks for fill again.
        if (!script_.rewardedFill || rewardedAvailable_) return;
        rewardedAvailable_ = true;
        notify([](AdListener& l) { l.onRewardedVideoAvailabilityChanged(true); });
    });
}

void OfflineAdNetwork::showRewardedVideo(std::string_view placement) {
    if (auto error = refuseShow(rewardedAvailable_)) {
        soon([this, e = *error] { notify([&](AdListener& l) { l.onRewardedVideoShowFailed(e); }); });
        return;
    }
    rewardedAvailable_ = false;
    ++stats_.rewardedVideosShown;
    showing_ = Presentation{AdKind::RewardedVideo,
                            placement.empty() ? kDefaultRewardedPlacement : std::string(placement)};
    soon([this] { notify([](AdListener& l) { l.onRewardedVideoOpened(); }); });
    soon([this] { notify([](AdListener& l) { l.onRewardedVideoAvailabilityChanged(false); }); });
    soon([this] { notify([](AdListener& l) { l.onRewardedVideoStarted(); }); });
    if (script_.closesAtOnce) close();
}

void OfflineAdNetwork::closeRewardedVideo() {
    auto closed = [this] {
        finishShow();  // first, so the reload below is not refused
        notify([](AdListener& l) { l.onRewardedVideoClosed(); });
        loadRewardedVideo();
    };
    if (script_.skip) {
        soon(closed);
        return;
    }
    // Copied now because showing_ may be empty by the time the reward is delivered, and
    // setScript() may have changed the pay. Relies on close() having checked that an ad is
    // showing.
    AdPlacement reward{showing_->placement, script_.rewardName, script_.rewardAmount};
    auto rewarded = [this, reward] { notify([&](AdListener& l) { l.onRewardedVideoRewarded(reward); }); };
    soon([this] { notify([](AdListener& l) { l.onRewardedVideoEnded(); }); });
    if (script_.rewardAfterClose) {
        soon(closed);
        soon(rewarded);
    } else {
        soon(rewarded);
        soon(closed);
    }
}

// ---- on screen ----------------------------------------------------------------------------

std::optional<AdError> OfflineAdNetwork::refuseShow(bool haveAd) const {
    // The first matching reason wins. This one leads because the ad on screen has already spent
    // its stock, which would otherwise be reported as no fill. A refusal leaves the stock alone,
    // so after a scripted failure the same ad can be shown again.
    if (showing_) return AdError{AdErrorCode::AlreadyShowing, "An ad is already showing"};
    if (!initialised_) return NotInitialised();
    if (!haveAd) return NoFill();
    if (script_.showFails) return AdError{AdErrorCode::ShowFailed, "The ad could not be shown"};
    return std::nullopt;
}

void OfflineAdNetwork::close() {
    // showing_ stays set until the closed event is dispatched. closing_ covers that gap; without
    // it a second call would queue the closed event, and for a video the reward, twice.
    if (!showing_ || closing_) return;
    closing_ = true;
    if (showing_->kind == AdKind::RewardedVideo) {
        closeRewardedVideo();
        return;
    }
    soon([this] {
        finishShow();
        notify([](AdListener& l) { l.onInterstitialClosed(); });
    });
}

// Both are reset together, since a closing_ left true would make close() ignore the next ad.
void OfflineAdNetwork::finishShow() {
    showing_.reset();
    closing_ = false;
}

void OfflineAdNetwork::click() {
    if (!showing_ || closing_ || showing_->kind != AdKind::Interstitial) return;
    soon([this] { notify([](AdListener& l) { l.onInterstitialClicked(); }); });
}

// ---- banner -------------------------------------------------------------------------------

void OfflineAdNetwork::loadBanner(AdBannerSize, AdBannerPosition position) {
    ++stats_.bannerLoadRequests;
    bannerPosition_ = position;
    if (!initialised_) {
        soon([this] { notify([](AdListener& l) { l.onBannerLoadFailed(NotInitialised()); }); });
        return;
    }
    // Banners keep no loading state, so each call gets its own answer. A failure leaves an earlier
    // loaded banner in place.
    after(script_.loadDelay, [this] {
        if (script_.bannerFill) {
            bannerLoaded_ = true;
            notify([](AdListener& l) { l.onBannerLoaded(); });
        } else {
            notify([](AdListener& l) { l.onBannerLoadFailed(NoFill()); });
        }
    });
}

void OfflineAdNetwork::clickBanner() {
    if (!isBannerVisible()) return;
    soon([this] { notify([](AdListener& l) { l.onBannerClicked(); }); });
    soon([this] { notify([](AdListener& l) { l.onBannerScreenPresented(); }); });
    soon([this] { notify([](AdListener& l) { l.onBannerScreenDismissed(); }); });
}

// ---- delivery -----------------------------------------------------------------------------

void OfflineAdNetwork::after(double delay, std::function<void()> action) {
    Pending p{clock_() + delay, nextSeq_++, std::move(action)};
    // Keeps pending_ sorted by due time, then by seq. With entries due at 5, 5 and 7, a new one
    // due at 5 goes after both older fives and before the 7.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), p, [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    pending_.insert(at, std::move(p));
}

void OfflineAdNetwork::dispatch() {
    const double now = clock_();
    // What listeners ask for while being told is answered from the next dispatch on, so a
    // listener that reloads on every failure cannot spin inside one frame.
    const uint64_t limit = nextSeq_;
    // Searches afresh on each pass, because an action may insert into pending_. With now 10 and
    // limit 7, the entry due 10 with seq 5 runs, the one due 10 with seq 8 is passed over until
    // the next dispatch, and the one due 12 ends the loop.
    for (;;) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const Pending& p) { return p.due > now || p.seq < limit; });
        if (it == pending_.end() || it->due > now) break;
        // Moved out and erased before it runs: the action may grow the vector, which would
        // invalidate `it`.
        std::function<void()> action = std::move(it->action);
        pending_.erase(it);
        action();
    }
}

}  // namespace engine
