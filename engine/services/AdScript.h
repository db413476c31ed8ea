#pragma once
// How the offline ad network behaves: fill, delays, failures and how videos end. Tests, the
// automation `ads` command and the front ends change it while the game runs; a change applies
// from the next load, show or close on (rewarded inventory is re-checked at once).
#include <string>

namespace engine {

struct AdScript {
    /// Whether a finished load finds an ad; read when the load completes.
    bool interstitialFill = true;
    bool rewardedFill = true;
    bool bannerFill = true;
    /// Real seconds from a load request to its answer (ad networks do not pause with the game).
    /// Negative or non-finite values read as 0.
    float loadDelay = 0.5f;
    /// Shows of a ready ad fail with a show-failed event; the ad stays ready.
    bool showFails = false;
    /// Rewarded videos are closed before their end: no ended and no rewarded event.
    bool skip = false;
    /// The rewarded event follows the closed event instead of preceding it.
    bool rewardAfterClose = false;
    /// Headless: an ad closes as soon as it opened. A window holds it open until close().
    bool closesAtOnce = true;
    /// What the rewarded placement record says it pays.
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

}  // namespace engine
