#include "app/launch/HeadlessRun.h"

#include <cstdio>

#include "game/core/GameConfiguration.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"

namespace app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

bool StepUntilScene(engine::World& world, int scene, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (world.activeScene() == scene && !world.loadingScene()) return true;
        world.Step(kFrame);
    }
    return world.activeScene() == scene;
}

int LevelTypeOf(AutoplayLevel level) {
    switch (level) {
        case AutoplayLevel::Stage: return 0;
        case AutoplayLevel::Bonus: return 1;
        case AutoplayLevel::Survival: return 2;
    }
    return 0;
}
}  // namespace

int RunHeadless(GameSession& session, const LaunchOptions& options) {
    engine::World& world = *session.world;
    if (!StepUntilScene(world, 1, 600)) {
        std::fprintf(stderr, "zedline: the menu did not load\n");
        world.Quit();
        return 1;
    }
    if (!options.autoplay) {
        std::printf("Zedline (headless): the menu is up. Use --autoplay stage|bonus|survival to play a level.\n");
        world.Quit();
        return 0;
    }
    game::GameConfiguration::SetIntegerGameKeyValue("LevelType", LevelTypeOf(*options.autoplay));
    game::GameConfiguration::SetIntegerGameKeyValue("current_zone", options.zone);
    world.LoadScene(2);
    if (!StepUntilScene(world, 2, 600)) {
        std::fprintf(stderr, "zedline: the gameplay scene did not load\n");
        world.Quit();
        return 1;
    }
    // Real seconds: a result panel may freeze game time.
    const float limit = 240.0f;
    const float start = world.time().unscaledTime;
    std::string result = "unfinished";
    while (world.time().unscaledTime - start < limit && !world.quitRequested()) {
        world.Step(kFrame);
        auto* hud = game::ZombieUIManager::instance.get();
        if (!hud) continue;
        if (hud->gameFailPnl && hud->gameFailPnl->activeInHierarchy()) result = "lost";
        else if ((hud->gameCmpltPnl && hud->gameCmpltPnl->activeInHierarchy()) ||
                 (hud->bonusGameCmpltPnl && hud->bonusGameCmpltPnl->activeInHierarchy()))
            result = "won";
        if (result != "unfinished") break;
    }
    auto* waves = game::WaveSystem::instance.get();
    std::printf("result: %s (no player input yet), kills %d, wave %d/%d, game time %.1f s\n", result.c_str(),
                waves ? waves->zombiesKilled : 0, waves ? waves->curr_wave : 0, waves ? waves->num_Waves : 0,
                world.time().timeSinceLevelLoad);
    world.Quit();
    return 0;
}

}  // namespace app
