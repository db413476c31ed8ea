/*
 * Names the key-store entries for progress, currency and settings, and declares the component that
 * seeds them. Other code can reach the values through the static accessors with these keys without
 * holding an instance, as long as a current world exists to supply the store. Awake runs the
 * set-up, and the default check writes only while the marker key reads 0.
 */
#pragma once
// The progress and economy keys, their first-run defaults and the typed accessors every
// subsystem uses. One instance lives on an object of the start-up scene that survives scene
// changes; a second copy arriving with a reloaded scene removes its object. The typed
// accessors come from KeyStoreAccessors.
#include <string>

#include "engine/core/Component.h"
#include "game/core/KeyAccess.h"

namespace game {

class GameConfiguration : public engine::Component, public KeyStoreAccessors {
    ZED_COMPONENT(GameConfiguration)
public:
    // Set by the first copy to wake; a later copy finds it occupied and destroys its own object.
    static inline engine::Handle<GameConfiguration> instance;

    // These strings are the names under which saves hold their values, so changing one makes
    // existing data read as absent.
    static inline const std::string shieldKey = "shield";
    static inline const std::string gameLevelTypeKey = "LevelType";
    static inline const std::string bonusLevelsKey = "bonusLevel";
    static inline const std::string surviavlcAvailKey = "survivalAvailLevel";
    static inline const std::string bonusAvailKey = "bonusAvailLevel";
    static inline const std::string survivalLevelsKey = "survivalLevel";
    static inline const std::string gamePlayerLevelKey = "playerLevel";
    static inline const std::string gameGrenadeKey = "grenade";
    static inline const std::string gameRankValueKey = "rankValue";
    static inline const std::string gameRankNumKey = "rank";
    // Reads inverted: 0 means sound on, since PlayButtonSound plays only at 0, and the first-run
    // default is 0.
    static inline const std::string gameSoundKey = "sound";
    static inline const std::string gameMusicKey = "music";
    static inline const std::string gameCashKey = "dollars";
    static inline const std::string gameGoldKey = "goldBar";
    static inline const std::string gameEnergyKey = "energy";
    static inline const std::string gameHealthKey = "health";
    static inline const std::string gamePlayerXPKey = "playerXP";
    static inline const std::string gameSelectedWeapon = "selectedWeapon";
    static inline const std::string heliMission = "heali";
    static inline const std::string sceneLoadFromSlot = "saveSlot";
    static inline const std::string gamePlayerNameKey = "playerName";
    static inline const std::string userProfileIcon = "profileIcon";
    static inline const std::string playerShards = "player_shards";
    static inline const std::string playerTravelPoints = "travel_Points";
    static inline const std::string playerBlueprints = "blueprints";
    static inline const std::string playerFragments = "fragments";
    static inline const std::string weaponBlueprints = "weapon_blueprints";
    static inline const std::string enemyLevel = "enemy_level";
    static inline const std::string primaryWeapon = "primary";
    static inline const std::string secondaryWeapon = "secondary";
    static inline const std::string fragmentsUpgrade = "frags";
    static inline const std::string primaryClass = "weaponClass";
    static inline const std::string unlockZones = "unlock_zones";
    static inline const std::string currentZone = "current_zone";
    static inline const std::string currentLevel = "current_level";
    static inline const std::string completedLevels = "completed_levels";
    // Holds 1 once the defaults have been written; MigratePerkLevelKeys also reads it to recognise
    // an existing save.
    static inline const std::string defaultValueKey = "default";

    // Joins the two parts into one key with no separator, so "ab" with "c" and "a" with "bc" name
    // the same entry.
    static void SetFragments(std::string first, std::string second, int value);
    static int GetFragments(std::string first, std::string second);
    /// Plays the audio source on the object named "ButtonClick" while "sound" is 0.

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    void CheckForDefaultValues();
    // Writes its starting values over whatever is stored, so calling it directly puts dollars back
    // to 300, for example.
    void AssignDefaultValues();
};

}  // namespace game
