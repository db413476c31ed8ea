/*
 * Starts a background load whose activation is held back and follows it from Update. LoadScene
 * stores the operation and decides whether an ad is due; Update then copies the progress to the
 * widgets, requests the ad and finally permits activation. With no load stored, Update does
 * nothing.
 */
#include "game/menu/Loading.h"

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "game/core/GameScenes.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
constexpr const char* kMenuSceneName = "MainMenu";
constexpr const char* kGameplaySceneName = "Gameplay";
constexpr const char* kInterstitialPlacement = "onloading";
constexpr float kAdAfterProgress = 0.5f;

/// The progress in percent rounded to two decimals (halves to even): 0.9 reads "90 %".
std::string PercentText(float progress) {
    // Scaling by 10000, rounding and dividing by 100 keeps two decimals: 0.45678 becomes 4568,
    // then 45.68.
    const float percent = engine::Mathf::Round(progress * 100.0f * 100.0f) / 100.0f;
    return engine::Format::Float(percent) + " %";
}
}  // namespace

void Loading::Start() {
    // The facade may have started a load through this screen before its first frame.
    if (!asynchOperation && world().activeScene() == kStartupScene) LoadScene(std::string(kMenuSceneName));
}

void Loading::LoadScene(std::string SceneName) {
    ShowAds = SceneName == kGameplaySceneName;
    asynchOperation = StartHeldBackLoad(world(), SceneName);
}

void Loading::LoadScene(int SceneIndex) {
    const engine::SceneInfo* scene = world().sceneInfo(SceneIndex);
    // The index is resolved to a name so that both overloads follow the same ad rule; an index
    // with no scene info gets no ad.
    ShowAds = scene && scene->name == kGameplaySceneName;
    asynchOperation = StartHeldBackLoad(world(), SceneIndex);
}

void Loading::Update() {
    if (!asynchOperation) return;
    engine::AsyncOperation& load = *asynchOperation;
    if (LoadingFiller) LoadingFiller->setFillAmount(load.progress);
    if (load.progress > kAdAfterProgress && ShowAds) {
        if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(kInterstitialPlacement, false);
        // Cleared even when there is no ad manager, so the request is tried once per load and not
        // repeated on later frames.
        ShowAds = false;
    }
    // Comes after the ad check, so a load that jumps from below 0.5 to 0.9 in one frame still
    // requests its ad before activation is allowed.
    if (WaitsForActivation(load)) load.allowSceneActivation = true;
    if (LoadingPercentage) LoadingPercentage->text = PercentText(load.progress);
}

void Loading::LoadSceneByValue(const engine::Value& scene) {
    // The value's kind selects the overload. If it is neither, no load is started, a running one
    // stays in place and the error is logged.
    const bool known = ForSceneNameOrIndex(
        scene, [this](std::string name) { LoadScene(std::move(name)); }, [this](int index) { LoadScene(index); });
    if (!known) log().error("Loading.LoadScene: " + scene.describe() + " is neither a scene name nor a build index");
}

void Loading::Fields(engine::FieldVisitor& v) {
    v.field("asynchOperation", asynchOperation);
    v.field("LoadingPercentage", LoadingPercentage);
    v.field("LoadingFiller", LoadingFiller);
    v.field("ShowAds", ShowAds);
    v.op("LoadScene", this, &Loading::LoadSceneByValue);
}

}  // namespace game
