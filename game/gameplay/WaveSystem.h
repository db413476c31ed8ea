#pragma once
// Turns the level type the menu stored into a running fight: places the player, picks spawn
// points and templates, schedules the spawns, counts waves and zombies, runs the bonus
// countdown and, with the zombies' death handling, decides when a level is won.
//
//   stage (0 and any other value): waves of zombies at the zone's spawn points; a boss with
//       the fourth spawn of each wave from level index 3 on; won when the last wave is cleared.
//   bonus (1): up to 17 alive, one spawn a second, for 30 s; the countdown ends the level.
//   survival (2): one spawn every 3 s until 30 have come; won when the last of them is gone.
//       A bigger `survivalHorde` (the launcher's --horde) may be alive all at once and comes
//       as much faster, so it has all come in the same 90 s.
//
// The object starts inactive; the HUD switches it on shortly after the scene starts, so Awake
// is the level's start. The counters are public: zombie death and the out-of-bounds trigger
// change them on `instance` and then call CheckWaveCleared / CheckSurvivalWon.
//
// Indices read from the key store that lie past the authored tables are clamped to the last
// zone / the zone's last level with one warning line (a finished zone replays its last level).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/gameplay/MissionItems.h"
#include "game/gameplay/SurvivalMissionItems.h"
#include "game/gameplay/Zones.h"

namespace engine {
class Text;
}

namespace game {

class WaveSystem : public engine::Component {
    ZED_COMPONENT(WaveSystem)
public:
    static inline engine::Handle<WaveSystem> instance;

    int CurrentZone = 0;
    int CurrentLevel = 0;
    std::vector<Zones> zoneInfo;
    SurvivalMissionItems survMission;
    MissionItems BonusMission;
    bool bonusGameOver = false;
    float bonusTimeLeft = 30;
    engine::Handle<engine::Text> startText;
    std::vector<engine::Handle<engine::GameObject>> deactiveForSurvival;
    std::vector<engine::Handle<engine::GameObject>> activeForSurvival;
    std::vector<engine::Handle<engine::GameObject>> deactiveForBonus;
    std::vector<engine::Handle<engine::GameObject>> activeForBonus;
    /// Alive in the bonus and survival levels.
    int bonusZombieSpawned = 0;
    int zombiesKilled = 0;
    /// Stage missions: only their count matters (the mission index is drawn and logged).
    std::vector<MissionItems> missions;
    std::vector<engine::Prefab> zombies;
    std::vector<engine::Prefab> zombieBoss;
    int maxActiveOnScreen = 6;
    engine::Handle<engine::GameObject> weaponRoot;
    int simpleZombieHp = 100;
    int bossHp = 200;
    float simpleZombieDamage = 5;
    float bossDamage = 10;
    engine::Prefab bloodExplosion;
    engine::Prefab bloodHead;
    /// Stage: ordinary templates the level draws from; survival: zombies of the level.
    int max_zombies = 1;
    int zombiesLeft_currWave = 0;
    /// Stage and survival: spawned so far; bonus: killed.
    int total_zombies = 0;
    int num_Waves = 1;
    int curr_wave = 1;
    /// Target size of the current wave.
    int num_zombies_first_wave = 1;
    int mission_num = 1;
    int level = 1;
    engine::Handle<engine::GameObject> player_spawnPoint;
    engine::Handle<engine::GameObject> player;
    /// Holds wave progression while set; nothing in the game sets it.
    bool all_spawned = false;
    /// Stage: alive.
    int zombies_in_scene = 0;
    /// Stage: spawned in the current wave, bosses included.
    int zombies_spawned = 0;
    bool lastZombie = false;
    int randTemp = 0;
    bool isSlow = false;
    /// Survival: how many zombies come in all. Above 30 the alive limit is the horde itself.
    int survivalHorde = 30;

    // Scheduled by name on this component.
    void ZombieSpawn();
    void BonusZombieSpawn();
    void SurvivalZombieSpawn();

    /// Starts the next wave: the warning after 2 s, a grown target, spawning after 5 s.
    void currentWaveZombiesSpawned();
    /// Copies the current level's numbers into the wave state.
    void StartSelectedLevel();
    /// Slow motion: time scale 0.2 and a fixed step to match. Not used by the game itself.
    void SlowTime();

    /// Run after a death has lowered zombies_in_scene: when the wave's spawning is over and no
    /// zombie of it is left, starts the next wave or, after the last, completes the level.
    void CheckWaveCleared();
    /// Survival only: completes the level when nobody is alive and all 30 have been spawned.
    /// Returns whether it did (at most once per level).
    bool CheckSurvivalWon();

    /// The level type read at creation: 0 stage, 1 bonus, 2 survival.
    int levelType() const { return levelType_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaceAtPoint(const engine::Handle<engine::GameObject>& point);
    engine::GameObject* SpawnAt(const engine::Prefab& prefab, const engine::Handle<engine::GameObject>& point,
                                float yawDegrees);
    /// The bonus/survival spawn after its gate: point by index, yaw by index, template, hp.
    void SpawnModeZombie(const std::vector<engine::Handle<engine::GameObject>>& points);
    void ShowWaveCount();
    engine::Routine WaveWarning();
    void CompleteLevel();
    Zones* currentZone();
    const Levels* currentLevelData();

    int levelType_ = 0;
    bool levelWon_ = false;
};

}  // namespace game
