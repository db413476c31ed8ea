#pragma once
// The one way from the game to the advertising and analytics services, and the placer of the
// overlays that go with them (ad loader, loading screen) on the current menu canvas.
//
// One live facade: `Instance`; callers test it before every call and skip the ad or event when
// it is none. The facade never decides when an ad is due; callers ask at fixed points and only
// the network's "ready" answer gates a show.
//
// Analytics collect nothing until the player has consented ("UserConsent" "True"): before
// that the service is switched off and events reaching SetEvent are dropped here. The consent,
// age, permission and rating dialogs are the menu's shared popup (UIManager) when a menu is
// up; without one they are skipped.
//
// Service events reach the handlers (the AdListener overrides) only while the facade is enabled,
// on the world thread during ServicesSystem::update. Routines: the interstitial and banner
// requests wait 1 s of scaled time; ShowAD waits 2 s of real time, so it runs at time scale 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/services/AdListener.h"
#include "game/services/OnRewardedVideoCallBack.h"

namespace engine {
class AdNetwork;
class AnalyticsService;
}  // namespace engine

namespace game {

class AdsManager : public engine::Component, private engine::AdListener {
    ZED_COMPONENT(AdsManager)
public:
    /// The live facade; a second one destroys its own object at creation.
    static inline engine::Handle<AdsManager> Instance;

    // ---- authored ---------------------------------------------------------------------------
    /// The mediation service's application key, passed to it at the first frame.
    std::string AppKey;
    /// Parent of every overlay; the menu's screen manager sets it to its own object.
    engine::Handle<engine::GameObject> CanvasObj;
    /// The overlay shown while an ad is about to appear.
    engine::Prefab AdLoader;
    /// The live ad loader, or none.
    engine::Handle<engine::GameObject> LoaderObj;
    /// The loading screen; carries a SceneLoadingScreen component.
    engine::Prefab Loading;
    /// The dialog template of the consent and rating dialogs.
    engine::Prefab DialogBox;
    /// The analytics user identifier and sign-up method set at start.
    std::string AnalyticsUserId = "liiu_mniq_893";
    std::string SignUpMethod = "Google";
    /// The store's application-details address and this application's identifier: together
    /// the store page the rate-us answers open.
    std::string StoreDetailsAddress = "https://store.zedline.example/details?id=";
    std::string ApplicationId = "org.zedline.game";

    static inline const std::string RateUsClickedKey = "RateUsClicked";
    static inline const std::string IPPermissionKey = "IPPermission";
    static inline const std::string UserConsentKey = "UserConsent";
    static inline const std::string ConsentReceivedKey = "ConsentReceived";

    /// Raised when the network reports a rewarded video that earned its reward.
    OnRewardedVideoCallBack onRewardedVideoCallBack;

    // ---- advertising ------------------------------------------------------------------------
    /// Shows an interstitial if one is ready: at once with `placement` for a scene switch,
    /// otherwise through ShowAD (default placement). Nothing ready: ignored, no retry.
    void ShowInterstitial(std::string placement, bool isSceneSwitch);
    /// Shows the interstitial, then removes a live ad loader 2 s of real time later.
    engine::Routine ShowAD();
    /// Places the ad loader under the canvas unless one is live.
    void ShowAdLoader();
    void LoadInterStitials();
    /// Shows an interstitial with `placement` at once if one is ready.
    void ShowInterstitialTest(std::string placement);
    bool HasRewardedVideo();
    /// Shows a rewarded video if one is available; otherwise nothing.
    void ShowRewardedAd();
    void ShowBanner();
    void HideBanner();

    // ---- scene loading and canvas -----------------------------------------------------------
    /// Places a loading screen under the canvas (keeping its local layout) and loads through
    /// it. Without a usable `Loading` template: an error line and a direct load.
    void LoadScene(std::string sceneName);
    void LoadScene(int sceneIndex);
    void SetCanvas(engine::GameObject* canvas) { CanvasObj = canvas; }
    engine::GameObject* GetCanvas() const { return CanvasObj.get(); }

    // ---- analytics and consent --------------------------------------------------------------
    /// With consent on record: collection on, the user's properties and the login event.
    /// Without: collection off until SetConsent(true).
    void InitializeAnalytics();
    /// Records the event with the analytics service once the player has consented.
    void SetEvent(std::string EventName);
    /// Recorded as the event ScreenName + EventName.
    void SetEventWithParam(std::string ScreenName, std::string EventName, int value);
    /// "UserConsent" holds "True".
    static bool HasConsent();
    /// Stores the answer ("UserConsent" "True"/"False", "ConsentReceived" "true") and switches
    /// collection to match it.
    void SetConsent(bool consent);
    /// The age question, then (for a player of 16 or over) the consent question.
    void AskConsent();
    void ShowAgePopUp();
    void ShowConsentPopup();
    void ShowIPPermissionPopUp();
    /// Not shown again once the player agreed to rate.
    void ShowRateUsPopUp();
    /// A dialog named `popUpName`; one button when `negativeButtonText` is empty. Its answers
    /// are dispatched on the name (OnDialogAnswer).
    void ShowPopUp(std::string popUpName, std::string heading, std::string positiveButtonText,
                   std::string negativeButtonText, std::string instruction);
    /// The answer to the dialog `popUpName`; the dialog closes either way.
    void OnDialogAnswer(const std::string& popUpName, bool positive);
    /// Opens the store page of this application through the platform.
    void OpenStorePage();
    std::string StorePage() const { return StoreDetailsAddress + ApplicationId; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::AdNetwork& network();
    engine::AnalyticsService& analytics();
    engine::Routine RequestInterstitial();
    engine::Routine RequestBanner();
    /// Raises onRewardedVideoCallBack; no listener or a throwing one logs "Reward not given".
    void RaiseRewardedVideoCallBack(const engine::AdPlacement& placement);
    /// Places the loading screen and loads `scene` (a name or a build index) through it.
    template <class Scene>
    void LoadThroughScreen(const Scene& scene);
    /// The operation table's LoadScene: a name or a build index.
    void LoadSceneByValue(const engine::Value& scene);
    /// Login and the user's properties; once per facade.
    void StartCollection();
    bool collectionStarted_ = false;

    // Service event handlers; the events not listed do nothing.
    void onInterstitialLoadFailed(const engine::AdError& error) override;
    void onInterstitialShowSucceeded() override;
    void onInterstitialClosed() override;
    void onRewardedVideoRewarded(const engine::AdPlacement& placement) override;
};

}  // namespace game
