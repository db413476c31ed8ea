/*
 * Runs the spawning of a level in one of three modes chosen by a stored key: stage waves, a timed
 * bonus round or a survival horde. Awake reads the keys, clamps zone and level and picks a set-up;
 * Start then places the player and schedules the mode's spawner. In a stage each ZombieSpawn
 * schedules the next until the wave is full, and CheckWaveCleared opens another wave or completes
 * the level. The spawners only raise the counters, so the cleared and won checks depend on
 * zombies_in_scene and bonusZombieSpawned being lowered from outside this class.
 */
#include "game/gameplay/WaveSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/RandomPick.h"
#include "game/economy/EnemyLevels.h"
#include "game/gameplay/Levels.h"
#include "game/gameplay/NamedField.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"

namespace game {

namespace {

// Values of the stored level type; any other value plays a stage level.
constexpr int kBonus = 1;
constexpr int kSurvival = 2;
// More alive than this and the bonus and survival spawners wait (17 alive at most).
constexpr int kModeAliveLimit = 16;
// The horde size up to which the usual alive limit and spawn interval hold; a larger horde raises
// the limit and shortens the interval.
constexpr int kSurvivalZombies = 30;
constexpr float kSurvivalSpawnInterval = 3;

int Key(const std::string& key) { return GameConfiguration::GetIntegerGameKeyValue(key); }

void SwitchAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

// Bonus and survival zombies face by the index of their spawn point.
float YawForPoint(int index) {
    switch (index) {
        case 0: return 0;
        case 1: return 180;
        case 2: return 90;
        default: return -90;
    }
}

}  // namespace

void WaveSystem::Awake() {
    // Before the first spawn: zombies take their numbers from the paid levels.
    LoadStoredEnemyLevels();
    // Read once: the later mode tests use this copy, so changing the key during a level does not
    // switch its mode.
    levelType_ = Key(GameConfiguration::gameLevelTypeKey);
    CurrentZone = Key(GameConfiguration::currentZone);
    // Progress is stored per zone as a 0-based level index, under keys such as "zone2".
    CurrentLevel = Key("zone" + std::to_string(CurrentZone));

    if (zoneInfo.empty()) {
        log().error("WaveSystem: no zones are authored; stage levels cannot spawn");
    } else {
        const int lastZone = static_cast<int>(zoneInfo.size()) - 1;
        if (CurrentZone < 0 || CurrentZone > lastZone) {
            log().warning("WaveSystem: zone " + std::to_string(CurrentZone) + " is not authored; playing zone " +
                          std::to_string(std::clamp(CurrentZone, 0, lastZone)));
            // With three zones a stored 3 becomes 2. This has to come before the level check,
            // which indexes zoneInfo with it.
            CurrentZone = std::clamp(CurrentZone, 0, lastZone);
        }
        const int lastLevel = static_cast<int>(zoneInfo[CurrentZone].levels.size()) - 1;
        // A zone without levels gives a lastLevel of -1 and skips the clamp, whose bounds would be
        // reversed; StartSelectedLevel reports that case.
        if (lastLevel >= 0 && (CurrentLevel < 0 || CurrentLevel > lastLevel)) {
            // A finished zone stores its level count as the next index: replay its last level.
            log().warning("WaveSystem: zone " + std::to_string(CurrentZone) + " has no level " +
                          std::to_string(CurrentLevel) + "; playing level " +
                          std::to_string(std::clamp(CurrentLevel, 0, lastLevel)));
            CurrentLevel = std::clamp(CurrentLevel, 0, lastLevel);
        }
    }

    for (auto& zone : zoneInfo)
        for (std::size_t i = 0; i < zone.levels.size(); ++i) zone.levels[i].level = "Level " + std::to_string(i + 1);

    if (weaponRoot) weaponRoot->SetActive(true);
    // Found by a search, so it does not matter whether the controller has set its static instance
    // yet.
    if (auto* body = world().FindObjectOfType<playercontroller>()) player = &body->gameObject();

    if (levelType_ == kBonus) {
        mission_num = 0;
    } else if (levelType_ == kSurvival) {
        mission_num = PickAvoiding(random(), static_cast<int>(survMission.player_spawn_point.size()),
                                   Key("PrevEnvSurv"));
        // Stored at once, so that the next survival level can avoid this start.
        GameConfiguration::SetIntegerGameKeyValue("PrevEnvSurv", mission_num);
        // The survival achievement counts the survival levels started, as "bonus" does for
        // the bonus level; without this its row could never be reached.
        Achievements::SetVariableIntegerGameKeyValue(Achievements::surviaclKey, 1);
        // Survival leaves here, so the zone's start angles below are not applied to it; the bonus
        // level does get them.
        return;
    } else {
        mission_num = PickAvoiding(random(), static_cast<int>(missions.size()), Key("PrevEnv"));
        GameConfiguration::SetIntegerGameKeyValue("PrevEnv", mission_num);
    }

    if (Zones* zone = currentZone(); zone && player)
        SetNamedField(FindComponentByTypeName(player.get(), "playerrotate"), "startAngles", zone->playerRotation);
}

void WaveSystem::Start() {
    // The first wave system keeps the static instance; a second one does not replace it while the
    // handle is still valid.
    if (!instance) instance = this;

    if (levelType_ == kSurvival) {
        if (mission_num < static_cast<int>(survMission.player_spawn_point.size()))
            PlaceAtPoint(survMission.player_spawn_point[mission_num]);
        simpleZombieDamage = 12;
        bossDamage = 10;
        simpleZombieHp = 100;
        num_Waves = 2;
        num_zombies_first_wave = 12;
        // At least one: with a horde of zero, CheckSurvivalWon would find its counts equal before
        // any zombie had come.
        max_zombies = std::max(survivalHorde, 1);
        SwitchAll(deactiveForSurvival, false);
        SwitchAll(activeForSurvival, true);
        // Hordes of up to 30 arrive 3 s apart; 60 give a factor of 2 and arrive 1.5 s apart, so a
        // large horde takes about as long to come as one of 30.
        const float hordeSpeedUp = std::max(1.0f, static_cast<float>(max_zombies) / kSurvivalZombies);
        InvokeRepeating("SurvivalZombieSpawn", 2, kSurvivalSpawnInterval / hordeSpeedUp);
    } else if (levelType_ == kBonus) {
        if (startText) startText->gameObject().SetActive(true);
        log().info("mission num= " + std::to_string(mission_num));
        PlaceAtPoint(BonusMission.player_spawn_point);
        SwitchAll(deactiveForBonus, false);
        SwitchAll(activeForBonus, true);
        // The repeat is not cancelled when the round ends; BonusZombieSpawn turns its calls away
        // once bonusGameOver is set.
        InvokeRepeating("BonusZombieSpawn", 2, 1);
    } else {
        log().info("mission num= " + std::to_string(mission_num));
        if (Zones* zone = currentZone()) {
            PlaceAtPoint(zone->player_Spawn);
            if (zone->explosiveBarrel)
                SetNamedField(FindComponentByTypeName(zone->explosiveBarrel.get(), "explosive"), "grenadeBarrel", true);
            SwitchAll(zone->soldiers, true);
        }
        if (Key(GameConfiguration::gamePlayerLevelKey) == 0)
            GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gamePlayerLevelKey, 1);
        // Has to run first, as the remaining count, the HUD text and ZombieSpawn's end test all
        // use the wave size it sets.
        StartSelectedLevel();
        zombiesLeft_currWave = num_zombies_first_wave;
        ShowWaveCount();
        Invoke("ZombieSpawn", 3);
    }
}

void WaveSystem::Update() {
    if (levelType_ != kBonus || bonusGameOver) return;
    bonusTimeLeft -= time().deltaTime;
    if (startText) startText->text = engine::Format::Fixed(bonusTimeLeft, 0);
    if (bonusTimeLeft < 0) {
        if (startText) startText->gameObject().SetActive(false);
        if (auto* hud = ZombieUIManager::instance.get()) hud->BonusMissionComplete();
        // Keeps the completion call from repeating on later frames and also stops the bonus
        // spawner.
        bonusGameOver = true;
    }
}

// Loads the level's numbers into the fields that the spawner reads. The wave size grows from
// there, so a call in the middle of a level resets the size but not curr_wave or the spawn counts.
// Without level data the old values stay.
void WaveSystem::StartSelectedLevel() {
    const Levels* data = currentLevelData();
    if (!data) {
        log().error("WaveSystem: zone " + std::to_string(CurrentZone) + " has no levels to play");
        return;
    }
    num_Waves = data->waves;
    num_zombies_first_wave = data->zombies_per_wave;
    max_zombies = data->maxZombies;
}

// Brings one zombie, sometimes a boss as well, and schedules its own next call. If the zone, its
// spawn points or the templates are missing it returns without scheduling, which ends the chain.
void WaveSystem::ZombieSpawn() {
    Zones* zone = currentZone();
    if (!zone || zone->zombie_Spawns.empty() || zombies.empty()) {
        log().error("WaveSystem: the zone has no zombie spawn points or there are no zombie templates");
        return;
    }
    const auto& points = zone->zombie_Spawns;
    const auto& point = points[random().range(0, static_cast<int>(points.size()))];
    // The level draws from the first maxZombies templates; never past the ones there are.
    const int usable = std::clamp(max_zombies, 1, static_cast<int>(zombies.size()));
    SpawnAt(zombies[random().range(0, usable)], point, 0);
    ++total_zombies;
    ++zombies_in_scene;
    ++zombies_spawned;

    // The spawn count restarts with each wave, so a boss can come once per wave. It takes up a
    // place in the wave's size: a wave of 10 is nine ordinary zombies and one boss. The first boss
    // level has a fixed boss, later ones draw from the whole list.
    if (zombies_spawned == kBossSpawn && CurrentLevel >= kFirstBossLevel && !zombieBoss.empty()) {
        const auto& bossPoint = points[random().range(0, static_cast<int>(points.size()))];
        const engine::Prefab& boss = CurrentLevel == kFirstBossLevel
                                         ? zombieBoss[0]
                                         : zombieBoss[random().range(0, static_cast<int>(zombieBoss.size()))];
        SpawnAt(boss, bossPoint, 0);
        ++total_zombies;
        ++zombies_in_scene;
        ++zombies_spawned;
    }

    if (zombies_spawned != num_zombies_first_wave) Invoke("ZombieSpawn", random().range(1.7f, 2.7f));
}

void WaveSystem::BonusZombieSpawn() {
    // Returning leaves the timer running, so spawning resumes by itself when the count drops back
    // to 16.
    if (bonusZombieSpawned > kModeAliveLimit || bonusGameOver) return;
    if (BonusMission.zombie_spawnPoints.empty() || zombies.empty()) return;
    ++bonusZombieSpawned;
    SpawnModeZombie(BonusMission.zombie_spawnPoints);
}

void WaveSystem::SurvivalZombieSpawn() {
    // The test below uses "greater than", so one more than the limit can be alive: a horde of 30
    // pauses at 17, while one of 40 gets a limit of 39 and may be alive all at once. total_zombies
    // counts every spawn so far and ends the spawning at max_zombies.
    const int aliveLimit = max_zombies > kSurvivalZombies ? max_zombies - 1 : kModeAliveLimit;
    if (bonusZombieSpawned > aliveLimit || total_zombies >= max_zombies) return;
    if (survMission.zombie_spawnPoints.empty() || zombies.empty()) return;
    ++total_zombies;
    ++bonusZombieSpawned;
    SpawnModeZombie(survMission.zombie_spawnPoints);
}

// Spawns for the bonus and survival modes, drawing from all templates instead of a level's first
// few. One index picks both the point and the facing, so the order of the authored points matters.
// The callers make sure that neither list is empty.
void WaveSystem::SpawnModeZombie(const std::vector<engine::Handle<engine::GameObject>>& points) {
    const int a = random().range(0, static_cast<int>(points.size()));
    const engine::Prefab& prefab = zombies[random().range(0, static_cast<int>(zombies.size()))];
    if (engine::GameObject* zombie = SpawnAt(prefab, points[a], YawForPoint(a)))
        SetNamedField(FindComponentByTypeName(zombie, "DamageManager"), "hp", simpleZombieHp);
}

// Opens the next wave, 3 to 5 zombies larger: a wave of 10 is followed by one of 13, 14 or 15. The
// warning is due after 2 s and the first zombie after 5, so the player is warned before it comes.
void WaveSystem::currentWaveZombiesSpawned() {
    ++curr_wave;
    StartCoroutine(WaveWarning());
    // Also makes CheckWaveCleared fail until the new wave has spawned in full, so one empty scene
    // cannot advance two waves.
    zombies_spawned = 0;
    num_zombies_first_wave += random().range(3, 6);
    zombiesLeft_currWave = num_zombies_first_wave;
    ShowWaveCount();
    Invoke("ZombieSpawn", 5);
}

engine::Routine WaveSystem::WaveWarning() {
    co_await engine::Wait::Seconds(2);
    // Looked up after the wait, so a HUD that went away in the meantime is skipped.
    if (auto* hud = ZombieUIManager::instance.get()) hud->WarningShow();
}

void WaveSystem::CheckWaveCleared() {
    if (levelType_ == kBonus || levelType_ == kSurvival || levelWon_) return;
    // An empty scene alone is not enough: between two spawns nobody may be alive while part of the
    // wave is still to come.
    if (zombies_spawned != num_zombies_first_wave || all_spawned || zombies_in_scene != 0) return;
    if (curr_wave < num_Waves) currentWaveZombiesSpawned();
    else CompleteLevel();
}

// Won when the whole horde has come and none of it is left. True is returned only by the call that
// completes the level, since levelWon_ turns later ones away.
bool WaveSystem::CheckSurvivalWon() {
    if (levelType_ != kSurvival || levelWon_) return false;
    if (bonusZombieSpawned > 0 || total_zombies != max_zombies) return false;
    CompleteLevel();
    return true;
}

void WaveSystem::SlowTime() {
    isSlow = true;
    log().info("slow");
    world().setTimeScale(0.2f);
    // The physics step shrinks with the time scale, to 0.02 * 0.2 = 0.004 s, which keeps 50 steps
    // per real second and motion smooth. The scale must be set first because it is read back here.
    world().time().fixedDeltaTime = 0.02f * time().timeScale;
}

void WaveSystem::CompleteLevel() {
    // Set before the HUD is told, so a check made during MissionComplete cannot complete the level
    // again.
    levelWon_ = true;
    if (auto* hud = ZombieUIManager::instance.get()) hud->MissionComplete();
}

void WaveSystem::ShowWaveCount() {
    auto* hud = ZombieUIManager::instance.get();
    // Shows the zombies left over the wave's size, such as "7/10".
    if (hud && hud->zombieCount)
        hud->zombieCount->text = std::to_string(zombiesLeft_currWave) + "/" + std::to_string(num_zombies_first_wave);
}

void WaveSystem::PlaceAtPoint(const engine::Handle<engine::GameObject>& point) {
    // Moves the position only and leaves the rotation as it is.
    if (player && point) player->transform().setPosition(point->transform().position());
}

engine::GameObject* WaveSystem::SpawnAt(const engine::Prefab& prefab, const engine::Handle<engine::GameObject>& point,
                                        float yawDegrees) {
    if (!prefab || !point) return nullptr;
    return world().Instantiate(prefab, point->transform().position(), engine::Quaternion::Euler(0, yawDegrees, 0));
}

Zones* WaveSystem::currentZone() {
    // Null for an index outside the table, which callers must test. The pointer refers into
    // zoneInfo, so it must not be kept across changes to that container.
    if (CurrentZone < 0 || CurrentZone >= static_cast<int>(zoneInfo.size())) return nullptr;
    return &zoneInfo[CurrentZone];
}

const Levels* WaveSystem::currentLevelData() {
    Zones* zone = currentZone();
    if (!zone || CurrentLevel < 0 || CurrentLevel >= static_cast<int>(zone->levels.size())) return nullptr;
    return &zone->levels[CurrentLevel];
}

void WaveSystem::Fields(engine::FieldVisitor& v) {
    v.field("CurrentZone", CurrentZone);
    v.field("CurrentLevel", CurrentLevel);
    v.field("bonusGameOver", bonusGameOver);
    v.field("bonusTimeLeft", bonusTimeLeft);
    v.field("startText", startText);
    v.field("deactiveForSurvival", deactiveForSurvival);
    v.field("activeForSurvival", activeForSurvival);
    v.field("deactiveForBonus", deactiveForBonus);
    v.field("activeForBonus", activeForBonus);
    v.field("bonusZombieSpawned", bonusZombieSpawned);
    v.field("zombiesKilled", zombiesKilled);
    v.field("maxActiveOnScreen", maxActiveOnScreen);
    v.field("weaponRoot", weaponRoot);
    v.field("simpleZombieHp", simpleZombieHp);
    v.field("bossHp", bossHp);
    v.field("simpleZombieDamage", simpleZombieDamage);
    v.field("bossDamage", bossDamage);
    v.field("max_zombies", max_zombies);
    v.field("survivalHorde", survivalHorde);
    v.field("zombiesLeft_currWave", zombiesLeft_currWave);
    v.field("total_zombies", total_zombies);
    v.field("num_Waves", num_Waves);
    v.field("curr_wave", curr_wave);
    v.field("num_zombies_first_wave", num_zombies_first_wave);
    v.field("mission_num", mission_num);
    v.field("level", level);
    v.field("player_spawnPoint", player_spawnPoint);
    v.field("player", player);
    v.field("all_spawned", all_spawned);
    v.field("zombies_in_scene", zombies_in_scene);
    v.field("zombies_spawned", zombies_spawned);
    v.field("lastZombie", lastZombie);
    v.field("randTemp", randTemp);
    v.field("isSlow", isSlow);
    // Invoke and InvokeRepeating are given these same names, so a renamed operation has to be
    // changed there too.
    v.op("ZombieSpawn", this, &WaveSystem::ZombieSpawn);
    v.op("BonusZombieSpawn", this, &WaveSystem::BonusZombieSpawn);
    v.op("SurvivalZombieSpawn", this, &WaveSystem::SurvivalZombieSpawn);
    v.op("currentWaveZombiesSpawned", this, &WaveSystem::currentWaveZombiesSpawned);
    v.op("StartSelectedLevel", this, &WaveSystem::StartSelectedLevel);
    v.op("SlowTime", this, &WaveSystem::SlowTime);
    v.op("CheckWaveCleared", this, &WaveSystem::CheckWaveCleared);
    v.op("CheckSurvivalWon", this, &WaveSystem::CheckSurvivalWon);
}

}  // namespace game
