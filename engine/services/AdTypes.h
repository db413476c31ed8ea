#pragma once
// The values an ad network and its listeners exchange.
#include <string>

namespace engine {

/// Why a load or a show did not happen.
struct AdError {
    int code = 0;
    std::string description;
};

/// Codes every network client reports with the same meaning.
namespace AdErrorCode {
inline constexpr int NotInitialised = 508;
inline constexpr int NoFill = 509;
inline constexpr int ShowFailed = 520;
inline constexpr int AlreadyShowing = 521;
}  // namespace AdErrorCode

/// The placement record of a rewarded video: where it was shown and what it pays.
struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The placement a show uses when the caller names none.
inline constexpr const char* kDefaultInterstitialPlacement = "DefaultInterstitial";
inline constexpr const char* kDefaultRewardedPlacement = "DefaultRewardedVideo";

enum class AdKind { Interstitial, RewardedVideo };

/// The standard phone banner (320 x 50 points).
enum class AdBannerSize { Banner };
enum class AdBannerPosition { Bottom, Top };

}  // namespace engine
