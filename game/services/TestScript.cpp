/*
 * Ties a scene object and its buttons to the ads facade. Awake hands over the object and asks for
 * a banner, and the handlers forward single requests. Every path tests AdsManager::Instance first,
 * so without a facade the calls do nothing.
 */
#include "game/services/TestScript.h"

#include "game/services/AdsManager.h"

namespace game {

void TestScript::Awake() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->SetCanvas(&gameObject());
    AdsManager::Instance->ShowBanner();
}

void TestScript::ShowBanner() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void TestScript::ShowInterstitial() {
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial("", false);
}

void TestScript::HideBanner() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void TestScript::ShowRewardedAd() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAd();
}

void TestScript::Fields(engine::FieldVisitor& v) {
    // These strings are the names a visitor sees for the handlers, separate from the C++ method
    // names.
    v.op("ShowBanner", this, &TestScript::ShowBanner);
    v.op("ShowInterstitial", this, &TestScript::ShowInterstitial);
    v.op("HideBanner", this, &TestScript::HideBanner);
    v.op("ShowRewardedAd", this, &TestScript::ShowRewardedAd);
}

}  // namespace game
