#pragma once
// The full loading screen: loads a scene in the background, shows the progress as a filled bar
// and a percentage, and lets the new scene in once the load holds at 0.9. Loading "Gameplay"
// asks the ad facade for one interstitial (placement "onloading") on the first frame past 50 %.
//
// Used by the start-up scene (at its first frame it loads "MainMenu") and by the facade's
// LoadScene, which places this screen's template and calls it through SceneLoadingScreen —
// possibly before this component's first frame. One screen runs one load; it goes with its
// scene when the new one activates.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/BackgroundLoad.h"
#include "game/services/SceneLoadingScreen.h"

namespace game {

class Loading : public engine::Component, public SceneLoadingScreen {
    ZED_COMPONENT(Loading)
public:
    /// The running load, or none.
    BackgroundLoad asynchOperation;
    engine::Handle<engine::Text> LoadingPercentage;
    /// A filled image: its fill follows the progress.
    engine::Handle<engine::Image> LoadingFiller;
    /// An interstitial is still due for this load.
    bool ShowAds = false;

    void LoadScene(std::string SceneName) override;
    void LoadScene(int SceneIndex) override;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The operation table's LoadScene: a name or a build index.
    void LoadSceneByValue(const engine::Value& scene);
};

}  // namespace game
