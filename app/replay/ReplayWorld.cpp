#include "app/replay/ReplayWorld.h"

#include "content/scenes/AllScenes.h"
#include "engine/services/WallClock.h"
#include "game/economy/Profiles.h"

namespace app {

void FixRunClock(engine::World& world) {
    world.system<engine::WallClock>().Set(engine::DateTime(2026, 6, 1, 12, 0, 0));
}

std::unique_ptr<engine::World> MakeReplayWorld(uint64_t seed,
                                               const std::map<std::string, engine::StoreValue, std::less<>>& store,
                                               bool logToStderr) {
    auto save = std::make_unique<engine::KeyStore>();
    for (const auto& [key, value] : store) save->set(key, value);
    // Loading the save is not a write of the run's first frame.
    (void)save->commitFrame();
    auto world = std::make_unique<engine::World>(
        engine::WorldConfig{.seed = seed, .store = std::move(save), .logToStderr = logToStderr});
    // The profiles are process-wide and a run changes them; a fresh process would load them anew.
    if (auto profiles = game::Profiles::LoadContent(); !profiles) world->log().error(profiles.error());
    FixRunClock(*world);
    content::RegisterAllScenes(*world);
    world->LoadScene(0);
    return world;
}

}  // namespace app
