/*
 * Keeps one integer key per zone, where exactly 1 means a held pass.
 */
#include "game/menu/ZoneEntryPass.h"

#include "game/core/GameConfiguration.h"

namespace game {

bool ZoneEntryPass::Held(int zone) { return GameConfiguration::GetIntegerGameKeyValue(KeyOf(zone)) == 1; }

void ZoneEntryPass::Grant(int zone) { GameConfiguration::SetIntegerGameKeyValue(KeyOf(zone), 1); }

void ZoneEntryPass::Use(int zone) {
    // Without a held pass nothing is written.
    if (Held(zone)) GameConfiguration::SetIntegerGameKeyValue(KeyOf(zone), 0);
}

}  // namespace game
