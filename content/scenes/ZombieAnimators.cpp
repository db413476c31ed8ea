#include "content/scenes/ZombieAnimators.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/anim/AnimatorControllerJson.h"
#include "game/core/ContentPath.h"

namespace content {

engine::Result<const ZombieAnimators*> LoadZombieAnimators() {
    static std::optional<ZombieAnimators> loaded;
    if (loaded) return &*loaded;
    ZombieAnimators set;
    struct Entry {
        const char* file;
        std::shared_ptr<const engine::AnimatorController>* slot;
    };
    for (const Entry& e : {Entry{"data/animators/zombie.json", &set.zombie}, Entry{"data/animators/brute.json", &set.brute},
                           Entry{"data/animators/pilot.json", &set.pilot},
                           Entry{"data/animators/soldier.json", &set.soldier}}) {
        engine::AnimatorControllerResult result = engine::LoadAnimatorController(game::ContentPath(e.file));
        if (!result) return engine::Result<const ZombieAnimators*>::Error(result.error);
        *e.slot = result.controller;
    }
    loaded = std::move(set);
    return &*loaded;
}

const ZombieAnimators& ZombieAnimatorsOrExit() {
    auto loaded = LoadZombieAnimators();
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        std::exit(EXIT_FAILURE);
    }
    return **loaded;
}

}  // namespace content
