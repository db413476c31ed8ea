#pragma once
// How the offline ad network should behave from now on, as scripted by the `ads` command.
// Only the fields the request named are set; the others keep the network's current behaviour.
#include <optional>

namespace app {

struct AdScript {
    /// Whether interstitial requests fill.
    std::optional<bool> fill;
    /// Whether rewarded-video requests fill.
    std::optional<bool> rewardedFill;
    /// Seconds (scaled game time) before a requested ad reports loaded or failed.
    std::optional<float> loadDelay;
    /// Whether showing a loaded ad fails.
    std::optional<bool> showFails;
    /// Whether a shown rewarded ad is skipped (closed without reward) instead of completed.
    std::optional<bool> skip;
};

}  // namespace app
