#pragma once
// The arsenal's authored weapons: three categories, each weapon's price, store index and four
// upgrade steps. Base stats are the weapon profiles' own, so the arsenal and the selection
// screen describe the same gun.
#include <vector>

#include "game/menu/WeaponStoreRecords.h"

namespace content::menu {

std::vector<game::WeaponCategory> ArsenalCatalogue();

}  // namespace content::menu
