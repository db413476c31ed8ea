#include "content/scenes/ZombieAnimators.h"

#include <optional>

#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/World.h"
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
    for (const Entry& e :
         {Entry{"data/animators/zombie.json", &set.zombie}, Entry{"data/animators/brute.json", &set.brute},
          Entry{"data/animators/pilot.json", &set.pilot}, Entry{"data/animators/soldier.json", &set.soldier}}) {
        engine::AnimatorControllerResult result = engine::LoadAnimatorController(game::ContentPath(e.file));
        if (!result) return engine::Result<const ZombieAnimators*>::Error(result.error());
        *e.slot = *result;
    }
    loaded = std::move(set);
    return &*loaded;
}

const ZombieAnimators& CheckedZombieAnimators() {
    auto loaded = LoadZombieAnimators();
    if (loaded) return **loaded;
    // Start-up checks the assets first; should a bad one be met here anyway, the zombies play
    // without controllers (an Animator with none stands still) rather than ending the frame.
    static const ZombieAnimators none;
    engine::Debug::LogError(loaded.error());
    return none;
}

}  // namespace content
