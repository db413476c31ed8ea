/*
 * Copies the shield count into the shield perk's level once per save, then marks the save.
 */
#include "game/core/PerkKeys.h"

#include <algorithm>

#include "game/core/GameConfiguration.h"

namespace game {

void MigratePerkLevelKeys() {
    using Keys = GameConfiguration;
    if (Keys::GetIntegerGameKeyValue(kPerkKeysMigratedKey) != 0) return;
    const bool existingSave = Keys::GetIntegerGameKeyValue(Keys::defaultValueKey) != 0;
    // An existing save with shield 4 gets perk_shield 4; a level already stored is kept, and a
    // negative count becomes 0.
    if (existingSave && !Keys::HasKey(kPerkLevelKeys[kShieldPerk]))
        Keys::SetIntegerGameKeyValue(kPerkLevelKeys[kShieldPerk],
                                     std::max(0, Keys::GetIntegerGameKeyValue(Keys::shieldKey)));
    Keys::SetIntegerGameKeyValue(kPerkKeysMigratedKey, 1);
}

}  // namespace game
