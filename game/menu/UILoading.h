#pragma once
// The loading overlay of the menu and of the gameplay HUD: Init(index) loads a scene in the
// background with a slider for the progress and lets it in as soon as the load holds at 0.9.
// Callers show the overlay's object before calling Init: the progress and the activation are
// driven from Update, so an inactive overlay leaves the load waiting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "game/menu/BackgroundLoad.h"

namespace game {

class UILoading : public engine::Component {
    ZED_COMPONENT(UILoading)
public:
    std::string sceneName;
    /// 0 … 1, following the progress.
    engine::Handle<engine::Slider> slider_Loading;
    /// The running load, or none.
    BackgroundLoad async;

    /// Starts loading the scene with build index `sceneIndex`, activation held back.
    void Init(int sceneIndex);
    /// Waits 0.2 s (scaled), then loads the named scene in the background with activation
    /// allowed and no progress shown.
    engine::Routine LoadScene(std::string scene);

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The operation table's LoadScene: starts the routine.
    void StartLoadScene(std::string scene);
};

}  // namespace game
