#pragma once
// Wants a banner where it is placed: at creation it makes its object the facade's canvas and
// shows the banner; its four button handlers reach the facade when there is one.
#include "engine/core/Component.h"

namespace game {

class TestScript : public engine::Component {
    ZED_COMPONENT(TestScript)
public:
    void ShowBanner();
    /// No placement, not a scene switch.
    void ShowInterstitial();
    void HideBanner();
    void ShowRewardedAd();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
