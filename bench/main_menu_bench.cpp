// The real main menu, headless, compared within one run:
// - a frame of the menu at rest (layout, the top bar's and manager's store checks, the focus)
//   against a frame of an empty world;
// - a frame in which the store changes, so the top bar and the manager read it again;
// - the first frames of a screen change (a fade running);
// - frames of keyboard navigation, an arrow key pressed every other frame (the focus looks
//   whether a settings panel holds the keys).
#include <benchmark/benchmark.h>

#include "content/scenes/AllScenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyStore.h"
#include "game/economy/Profiles.h"
#include "game/menu/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void OpenMenu(engine::World& world) {
    (void)game::Profiles::LoadContent();
    content::RegisterAllScenes(world);
    world.LoadScene(0);
    for (int i = 0; i < 600 && !(world.activeScene() == 1 && !world.loadingScene()); ++i) world.Step(kFrame);
    world.StepSeconds(1);
}

void BM_EmptyWorldFrame(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_EmptyWorldFrame);

void BM_MainMenuFrame(benchmark::State& state) {
    engine::World world;
    OpenMenu(world);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_MainMenuFrame);

void BM_MainMenuFrameAfterAStoreChange(benchmark::State& state) {
    engine::World world;
    OpenMenu(world);
    int cash = 300;
    for (auto _ : state) {
        world.store().setInt("dollars", ++cash);
        world.Step(kFrame);
    }
}
BENCHMARK(BM_MainMenuFrameAfterAStoreChange);

void BM_MainMenuFrameWhileFading(benchmark::State& state) {
    engine::World world;
    OpenMenu(world);
    bool toStore = true;
    for (auto _ : state) {
        game::UIManager::Instance()->GoToScreen(toStore ? game::UIScreenType::Store : game::UIScreenType::Main);
        toStore = !toStore;
        world.Step(kFrame);
    }
}
BENCHMARK(BM_MainMenuFrameWhileFading);

void BM_MainMenuFrameWithArrowKeys(benchmark::State& state) {
    engine::World world;
    OpenMenu(world);
    bool held = true;
    for (auto _ : state) {
        world.input().SetKey(engine::KeyCode::UpArrow, held);
        held = !held;
        world.Step(kFrame);
    }
}
BENCHMARK(BM_MainMenuFrameWithArrowKeys);

}  // namespace
