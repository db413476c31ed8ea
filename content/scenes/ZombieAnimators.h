#pragma once
// The zombies' animation controllers, data assets in content/data/animators/: "zombie" for the
// ordinary zombies (attack event "PlayerDamage", hit reaction with "HitBoolOff"), "brute" and
// "pilot" for the bosses (attack event "MobileShake"); beside them "soldier", the soldiers'
// controller (reload state "Rifle_Reload_2" on layer 3). Loaded and checked once per process.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Result.h"

namespace content {

struct ZombieAnimators {
    std::shared_ptr<const engine::AnimatorController> zombie;
    std::shared_ptr<const engine::AnimatorController> brute;
    std::shared_ptr<const engine::AnimatorController> pilot;
    std::shared_ptr<const engine::AnimatorController> soldier;
};

/// The controllers, loaded on the first call; a bad asset gives its one-line error.
engine::Result<const ZombieAnimators*> LoadZombieAnimators();
/// As LoadZombieAnimators for code that cannot refuse: start-up has checked the assets
/// (CheckContentAssets); a bad one met anyway is logged and gives no controllers.
const ZombieAnimators& CheckedZombieAnimators();

}  // namespace content
