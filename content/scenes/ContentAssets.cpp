/*
 * Loads the data assets one after another and returns the first error, so later assets stay
 * unchecked until the earlier ones load. The folder is looked up first because the loads need it.
 */
#include "content/scenes/ContentAssets.h"

#include "content/scenes/PlayerRig.h"
#include "content/scenes/ZombieAnimators.h"
#include "content/scenes/ZombieTemplates.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "game/core/ContentPath.h"
#include "game/economy/Profiles.h"
#include "game/gameplay/ZoneTableAsset.h"
#include "game/menu/PlayerProfileAsset.h"

namespace content {

std::optional<std::string> CheckContentAssets() {
    std::string why;
    if (!game::FindContentDirectory(why)) return "content not found: " + why;
    if (auto profiles = game::Profiles::LoadContent(); !profiles) return profiles.error();
    if (auto player = game::LoadPlayerProfileContent(); !player) return player.error();
    // The zone table is loaded against the number of ordinary zombies, so changing that list can
    // change whether zones.json is accepted.
    if (auto zones = game::LoadZoneTable(game::ContentPath("data/zones.json"),
                                         static_cast<int>(OrdinaryZombies().size()));
        !zones)
        return zones.error();
    if (auto animators = LoadZombieAnimators(); !animators) return animators.error();
    if (auto rig = engine::LoadAnimatorController(game::ContentPath(kPlayerRigAnimator)); !rig) return rig.error();
    return std::nullopt;
}

}  // namespace content
