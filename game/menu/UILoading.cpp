#include "game/menu/UILoading.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr float kByNameDelay = 0.2f;
}  // namespace

void UILoading::Start() {
    if (slider_Loading) slider_Loading->setValue(0);
}

void UILoading::Init(int sceneName) { async = StartHeldBackLoad(world(), sceneName); }

engine::Routine UILoading::LoadScene(std::string sceneName) {
    co_await engine::Wait::Seconds(kByNameDelay);
    world().LoadSceneAsync(sceneName);
}

void UILoading::Update() {
    if (!async) return;
    if (slider_Loading) slider_Loading->setValue(async->progress);
    if (WaitsForActivation(*async)) async->allowSceneActivation = true;
}

void UILoading::StartLoadScene(std::string sceneName) { StartCoroutine(LoadScene(std::move(sceneName))); }

void UILoading::Fields(engine::FieldVisitor& v) {
    v.field("sceneName", sceneName);
    v.field("slider_Loading", slider_Loading);
    v.field("async", async);
    v.op("Init", this, &UILoading::Init);
    v.op("LoadScene", this, &UILoading::StartLoadScene);
}

}  // namespace game
