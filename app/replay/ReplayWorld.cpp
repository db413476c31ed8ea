#include "app/replay/ReplayWorld.h"

#include "content/scenes/AllScenes.h"

namespace app {

std::unique_ptr<engine::World> MakeReplayWorld(uint64_t seed,
                                               const std::map<std::string, engine::StoreValue, std::less<>>& store,
                                               bool logToStderr) {
    auto save = std::make_unique<engine::KeyStore>();
    for (const auto& [key, value] : store) save->set(key, value);
    // Loading the save is not a write of the run's first frame.
    (void)save->commitFrame();
    auto world = std::make_unique<engine::World>(
        engine::WorldConfig{.seed = seed, .store = std::move(save), .logToStderr = logToStderr});
    content::RegisterAllScenes(*world);
    world->LoadScene(0);
    return world;
}

}  // namespace app
