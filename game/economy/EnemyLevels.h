#pragma once
// The zombie levels the player paid for, between the key store and the shared profiles. The
// stored level is the authority: both the menu and the gameplay scene load it into the shared
// profile when they start, and only an upgrade writes it. A type whose key was never written
// keeps its authored level.
#include "game/economy/EnemyProfile.h"

namespace game {

/// Loads every type's stored level into its profile in Profiles (clamped to 0 … the length of
/// its price list) and sets MaxLevel for a type at its highest level.
void LoadStoredEnemyLevels();
/// The same for one profile.
void LoadStoredEnemyLevel(EnemyProfile& profile);
/// Sets the profile's level and stores it under its level key.
void StoreEnemyLevel(EnemyProfile& profile, int level);

}  // namespace game
