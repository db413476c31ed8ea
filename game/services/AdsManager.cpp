/*
 * Passes the game's ad, scene and analytics requests on to the engine's services, and turns ad
 * network events into new load requests and reward callbacks. Awake settles which instance is
 * live, OnEnable registers only that one as a listener, and Start then sets up analytics and the
 * network. After that, a failed load, a show or a close starts another delayed interstitial
 * request. Events pass only while the stored consent holds, and collectionStarted_ limits the
 * login setup to one run. Scene loads go through a loading screen placed on the canvas, or
 * straight to the world if none can be found.
 */
#include "game/services/AdsManager.h"

#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/SceneLoadingScreen.h"

namespace game {

namespace {
constexpr float kRequestDelay = 1.0f;   // scaled seconds before a load request
constexpr float kLoaderLingers = 2.0f;  // real seconds the ad loader outlives a show
constexpr double kMinimumVisitSeconds = 10;
constexpr double kVisitTimeoutSeconds = 30 * 60;
}  // namespace

engine::AdNetwork& AdsManager::network() { return world().system<engine::ServicesSystem>().ads(); }
engine::AnalyticsService& AdsManager::analytics() { return world().system<engine::ServicesSystem>().analytics(); }

// ---- lifecycle ----------------------------------------------------------------------------

void AdsManager::Awake() {
    // Destroys the whole object, so other components on it go too. Instance keeps pointing to the
    // first facade.
    if (Instance && Instance.get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

// Relies on Awake having set Instance; before that even the live facade would be turned away.
void AdsManager::OnEnable() {
    // A second facade is on its way out; it must not hear the live one's events.
    if (Instance.get() != this) return;
    network().addListener(*this);
}

void AdsManager::OnDisable() {
    // FindSystem can come back empty, and then there is no network left to unregister from.
    if (auto* services = world().FindSystem<engine::ServicesSystem>()) services->ads().removeListener(*this);
}

void AdsManager::Start() {
    InitializeAnalytics();
    // The network is initialised before both load requests. These wait one second of scaled time,
    // so a game paused at time scale 0 holds them back.
    network().init(AppKey);
    StartCoroutine(RequestInterstitial());
    StartCoroutine(RequestBanner());
}

engine::Routine AdsManager::RequestInterstitial() {
    co_await engine::Wait::Seconds(kRequestDelay);
    LoadInterStitials();
}

// Started once, from Start; no event handler here asks for the banner again.
engine::Routine AdsManager::RequestBanner() {
    co_await engine::Wait::Seconds(kRequestDelay);
    network().loadBanner(engine::AdBannerSize::Banner, engine::AdBannerPosition::Bottom);
}

// ---- advertising --------------------------------------------------------------------------

void AdsManager::ShowInterstitial(std::string placement, bool isSceneSwitch) {
    if (!network().isInterstitialReady()) return;
    // A scene switch shows the ad without a coroutine and leaves any ad loader in place; only
    // ShowAD removes it.
    if (isSceneSwitch) {
        network().showInterstitial(placement);
        return;
    }
    StartCoroutine(ShowAD());
}

engine::Routine AdsManager::ShowAD() {
    network().showInterstitial("");
    co_await engine::Wait::Realtime(kLoaderLingers);
    // LoaderObj is read after the wait, so a loader placed 1.5 seconds after the show is removed
    // half a second later. Clearing the handle lets ShowAdLoader place the next one.
    if (LoaderObj) world().Destroy(LoaderObj.get());
    LoaderObj = nullptr;
}

void AdsManager::ShowAdLoader() {
    if (LoaderObj) return;
    LoaderObj = world().Instantiate(AdLoader, CanvasObj ? &CanvasObj->transform() : nullptr, false);
}

void AdsManager::LoadInterStitials() { network().loadInterstitial(); }

void AdsManager::ShowInterstitialTest(std::string placement) {
    if (network().isInterstitialReady()) network().showInterstitial(placement);
}

bool AdsManager::HasRewardedVideo() { return network().isRewardedVideoAvailable(); }

// Returns before any reward is known. The reward arrives later through onRewardedVideoRewarded, so
// the listener has to be added by then.
void AdsManager::ShowRewardedAd() {
    if (network().isRewardedVideoAvailable()) network().showRewardedVideo("");
}

void AdsManager::ShowBanner() { network().displayBanner(); }
void AdsManager::HideBanner() { network().hideBanner(); }

// ---- service events -----------------------------------------------------------------------

// Every end of an interstitial asks for the next, so one is always loading or ready.
void AdsManager::onInterstitialLoadFailed(const engine::AdError&) { StartCoroutine(RequestInterstitial()); }
// An ad that is shown and then closed starts two requests, one second after each event. A failed
// load is retried after the same delay, with no limit on the tries.
void AdsManager::onInterstitialShowSucceeded() { StartCoroutine(RequestInterstitial()); }
void AdsManager::onInterstitialClosed() { StartCoroutine(RequestInterstitial()); }

void AdsManager::onRewardedVideoRewarded(const engine::AdPlacement& placement) {
    RaiseRewardedVideoCallBack(placement);
}

void AdsManager::RaiseRewardedVideoCallBack(const engine::AdPlacement& placement) {
    if (onRewardedVideoCallBack.empty()) {
        log().info("Reward not given");
        return;
    }
    // Keeps a listener's exception from reaching the service that reports the event. If the second
    // of three listeners throws, the first has already run and the third is not called.
    try {
        onRewardedVideoCallBack.Invoke(placement);
    } catch (...) {
        log().info("Reward not given");
    }
}

// ---- scene loading ------------------------------------------------------------------------

template <class Scene>
void AdsManager::LoadThroughScreen(const Scene& scene) {
    // Scene is a std::string or an int, and overload resolution picks the matching LoadScene in
    // both calls below.
    engine::GameObject* placed = world().Instantiate(Loading, CanvasObj ? &CanvasObj->transform() : nullptr, false);
    if (SceneLoadingScreen* screen = placed ? placed->GetComponentInChildren<SceneLoadingScreen>() : nullptr) {
        screen->LoadScene(scene);
        return;
    }
    log().error("AdsManager: the Loading template has no loading screen; loading the scene directly");
    // Removes the useless template so that it does not stay on the canvas over the load.
    if (placed) world().Destroy(placed);
    world().LoadScene(scene);
}

void AdsManager::LoadScene(std::string sceneName) { LoadThroughScreen(sceneName); }
void AdsManager::LoadScene(int sceneIndex) { LoadThroughScreen(sceneIndex); }

void AdsManager::LoadSceneByValue(const engine::Value& scene) {
    // Text is tried first, so the string "3" is a scene name while the number 3 is a build index.
    const bool known = ForSceneNameOrIndex(
        scene, [this](std::string name) { LoadScene(std::move(name)); }, [this](int index) { LoadScene(index); });
    if (!known) log().error("AdsManager.LoadScene: " + scene.describe() + " is neither a scene name nor a build index");
}

// ---- analytics ----------------------------------------------------------------------------

void AdsManager::InitializeAnalytics() {
    if (HasConsent()) {
        StartCollection();
        return;
    }
    log().info("Analytics wait for the player's consent.");
    // Switched off explicitly, so the result does not depend on the state the service starts in.
    analytics().setCollectionEnabled(false);
}

void AdsManager::StartCollection() {
    // If consent is withdrawn and given again, the login event is not logged twice; SetConsent
    // turns collection back on by itself.
    if (collectionStarted_) return;
    collectionStarted_ = true;
    engine::AnalyticsService& a = analytics();
    log().info("Enabling data collection.");
    // Comes before the properties and the login event, so the service is already collecting when
    // they reach it.
    a.setCollectionEnabled(true);
    log().info("Set user properties.");
    a.setUserProperty(engine::AnalyticsNames::UserPropertySignUpMethod, SignUpMethod);
    a.setUserId(AnalyticsUserId);
    a.setMinimumVisitDuration(kMinimumVisitSeconds);
    a.setVisitTimeout(kVisitTimeoutSeconds);
    a.logEvent(engine::AnalyticsNames::EventLogin);
}

void AdsManager::SetEvent(std::string EventName) {
    // Consent is read again for each event, so a withdrawal takes effect with the next one.
    if (HasConsent()) analytics().logEvent(EventName);
}

void AdsManager::SetEventWithParam(std::string ScreenName, std::string EventName, int) {
    // Joined without a separator: "Menu" and "Open" give "MenuOpen", so a caller that wants a
    // space includes it in ScreenName. The number is ignored.
    SetEvent(ScreenName + EventName);
}

// ---- inspection ---------------------------------------------------------------------------

void AdsManager::Fields(engine::FieldVisitor& v) {
    v.field("AppKey", AppKey);
    v.field("CanvasObj", CanvasObj);
    v.field("LoaderObj", LoaderObj);
    v.field("AnalyticsUserId", AnalyticsUserId);
    v.field("SignUpMethod", SignUpMethod);
    v.field("StoreDetailsAddress", StoreDetailsAddress);
    v.field("ApplicationId", ApplicationId);
    v.op("ShowInterstitial", this, &AdsManager::ShowInterstitial);
    v.op("ShowAdLoader", this, &AdsManager::ShowAdLoader);
    v.op("LoadInterStitials", this, &AdsManager::LoadInterStitials);
    v.op("ShowInterstitialTest", this, &AdsManager::ShowInterstitialTest);
    v.op("HasRewardedVideo", this, &AdsManager::HasRewardedVideo);
    v.op("ShowRewardedAd", this, &AdsManager::ShowRewardedAd);
    v.op("ShowBanner", this, &AdsManager::ShowBanner);
    v.op("HideBanner", this, &AdsManager::HideBanner);
    // Bound to the Value version because LoadScene is overloaded and this one entry accepts a name
    // or an index.
    v.op("LoadScene", this, &AdsManager::LoadSceneByValue);
    v.op("InitializeAnalytics", this, &AdsManager::InitializeAnalytics);
    v.op("SetEvent", this, &AdsManager::SetEvent);
    v.op("SetEventWithParam", this, &AdsManager::SetEventWithParam);
    v.op("SetConsent", this, &AdsManager::SetConsent);
    v.op("AskConsent", this, &AdsManager::AskConsent);
    v.op("ShowAgePopUp", this, &AdsManager::ShowAgePopUp);
    v.op("ShowConsentPopup", this, &AdsManager::ShowConsentPopup);
    v.op("ShowIPPermissionPopUp", this, &AdsManager::ShowIPPermissionPopUp);
    v.op("ShowRateUsPopUp", this, &AdsManager::ShowRateUsPopUp);
    v.op("OpenStorePage", this, &AdsManager::OpenStorePage);
}

}  // namespace game
