/*
 * Drives a held-back scene load: Init keeps it in `async`, and Update copies its progress to the
 * slider until it waits for activation, then releases it.
 */
#include "game/menu/UILoading.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr float kByNameDelay = 0.2f;
}  // namespace

void UILoading::Start() {
    if (slider_Loading) slider_Loading->setValue(0);
}

void UILoading::Init(int sceneIndex) { async = StartHeldBackLoad(world(), sceneIndex); }

engine::Routine UILoading::LoadScene(std::string scene) {
    co_await engine::Wait::Seconds(kByNameDelay);
    // The load is not kept in `async`, so Update neither shows nor releases it.
    world().LoadSceneAsync(scene);
}

void UILoading::Update() {
    // Idle until Init has stored a load.
    if (!async) return;
    if (slider_Loading) slider_Loading->setValue(async->progress);
    if (WaitsForActivation(*async)) async->allowSceneActivation = true;
}

void UILoading::StartLoadScene(std::string scene) { StartCoroutine(LoadScene(std::move(scene))); }

void UILoading::Fields(engine::FieldVisitor& v) {
    v.field("sceneName", sceneName);
    v.field("slider_Loading", slider_Loading);
    v.field("async", async);
    v.op("Init", this, &UILoading::Init);
    v.op("LoadScene", this, &UILoading::StartLoadScene);
}

}  // namespace game
