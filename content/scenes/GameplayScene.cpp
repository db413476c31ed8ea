/*
 * Assembles the one scene in which stage, bonus and survival levels are played. Arenas come first,
 * because explosives, the player's start, spawn points and soldiers are all placed in them; the
 * HUD follows, since the player rig takes it as input. WaveSystem is built near the end and
 * receives everything gathered so far: zones with their levels, the bonus and survival setups,
 * zombie prefabs and the objects to switch per level type. It is left inactive for the HUD to
 * start, and the navigation mesh is built once all geometry stands.
 */
#include "content/scenes/GameplayScene.h"

#include <string>

#include "content/scenes/GameplayHud.h"
#include "content/scenes/LevelBlocks.h"
#include "content/scenes/PlayerRig.h"
#include "content/scenes/SoldierSquads.h"
#include "content/scenes/SoldierTemplates.h"
#include "content/scenes/WeaponRig.h"
#include "content/scenes/ZombieTemplates.h"
#include "content/scenes/ZoneArenas.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/fx/LightingSettings.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/ContentPath.h"
#include "game/core/PoolingManager.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/DestroyZombie.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/ZoneTableAsset.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace {

using ObjectList = std::vector<engine::Handle<GameObject>>;

// Stage missions are only counted (the drawn index is logged); three keep the pick varied.
constexpr int kStageMissions = 3;

// Sets scene-wide values in LightingSettings and adds one directional light. Fog begins at
// distance 15 and is complete at 75, so anything farther away is lost in the fog colour.
void SetUpLighting(World& world) {
    auto& lighting = world.system<engine::LightingSettings>();
    lighting.ambientLight = engine::Color(0.16f, 0.17f, 0.22f, 1);
    lighting.fog = true;
    lighting.fogColor = engine::Color(0.07f, 0.08f, 0.1f, 1);
    lighting.fogStartDistance = 15;
    lighting.fogEndDistance = 75;
    GameObject& moon = world.CreateObject("Moonlight");
    // Only the rotation is set: a directional light shines the same way everywhere, so its
    // position would change nothing.
    moon.transform().setEulerAngles(Vector3(50, -30, 0));
    moon.AddComponent<engine::Light>([](engine::Light& l) {
        l.type = engine::LightType::Directional;
        l.color = engine::Color(0.6f, 0.65f, 0.85f, 1);
        l.intensity = 0.5f;
    });
}

// Below the arena floor: a zombie that falls out of the level is removed there.
void OutOfBounds(World& world, GameObject& parent) {
    // The box is 4 high and centred at -8, so it spans y -10 to -6. It reaches 10 units past the
    // arena on each side, which also catches a zombie that drifts outward while falling.
    GameObject& volume = Marker(world, parent, "OutOfBounds", Vector3(0, -8, 0));
    volume.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.isTrigger = true;
        // Keeps the trigger out of the navigation mesh; otherwise its top could count as walkable
        // ground.
        b.navigationStatic = false;
        b.size = Vector3(2 * kArenaHalf + 20, 4, 2 * kArenaHalf + 20);
    });
    volume.AddComponent<game::DestroyZombie>();
}

// Bonus zombies walk straight across the street: one that reaches a wall on the far side has
// crossed it and leaves there, freeing its spawn slot. The strips lie inside the walls, beyond
// the spawn points, where the walkable area ends.
constexpr float kFarSideDepth = 0.8f;

void FarSideExits(World& world, GameObject& parent) {
    // Centres a strip so that its outer face lies on the arena's edge: it covers kArenaHalf - 0.8
    // to kArenaHalf. A spawn point moved into that band would put its zombie inside an exit from
    // the start.
    const float middle = kArenaHalf - kFarSideDepth / 2;
    const float length = 2 * kArenaHalf;
    const struct {
        Vector3 at, size;
    } strips[] = {{Vector3(0, 1, middle), Vector3(length, 2, kFarSideDepth)},
                  {Vector3(0, 1, -middle), Vector3(length, 2, kFarSideDepth)},
                  {Vector3(middle, 1, 0), Vector3(kFarSideDepth, 2, length)},
                  {Vector3(-middle, 1, 0), Vector3(kFarSideDepth, 2, length)}};
    for (const auto& strip : strips) {
        GameObject& exit = Marker(world, parent, "FarSideExit", strip.at);
        exit.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.isTrigger = true;
            b.navigationStatic = false;
            b.size = strip.size;
        });
        exit.AddComponent<game::DestroyZombie>();
    }
}

// The bonus level in the street: a start in the middle and one spawn point on each side,
// in the order whose index sets the zombie's facing (south, north, west, east, then more east).
GameObject& BuildBonusSetup(World& world, const ZoneArena& arena, game::MissionItems& out) {
    // Writes the start and spawn points into `out` by appending, so `out` should arrive empty. The
    // setup hangs under the arena's root and is found again through WaveSystem's activeForBonus.
    GameObject& setup = world.CreateObject("BonusSetup", arena.root);
    out.player_spawn_point = &Marker(world, setup, "PlayerStart", Vector3(0, 0.05f, 0));
    // Index 0 is south at z -17, 1 north at z 18, 2 west, 3 east, and 4 and 5 are the extra
    // eastern points. Insert new points only where the facing for that index fits.
    const Vector3 points[] = {Vector3(0, 0.05f, -17), Vector3(0, 0.05f, 18),   Vector3(-17, 0.05f, 0),
                              Vector3(17, 0.05f, 0),  Vector3(16, 0.05f, -15), Vector3(16, 0.05f, 15)};
    for (const Vector3& at : points) out.zombie_spawnPoints.push_back(&Marker(world, setup, "Spawn", at));
    OutOfBounds(world, setup);
    FarSideExits(world, setup);
    // Off until a bonus level starts. Left on, the exit strips would also remove zombies of zone
    // 0's stage levels when they come near a wall.
    setup.SetActive(false);
    return setup;
}

// The survival level in the graveyard: three alternative starts and six spawn points.
GameObject& BuildSurvivalSetup(World& world, const ZoneArena& arena, game::SurvivalMissionItems& out) {
    GameObject& setup = world.CreateObject("SurvivalSetup", arena.root);
    for (const Vector3& at : {Vector3(0, 0.05f, -16), Vector3(-12, 0.05f, -3), Vector3(13, 0.05f, -8)})
        out.player_spawn_point.push_back(&Marker(world, setup, "PlayerStart", at));
    // Four spawns sit in the corners at 17, the fifth in the middle of the north side at 18 and
    // the sixth in the middle of the east side. No exit strips are added here, so reaching a wall
    // does not remove a survival zombie.
    const float r = 17;
    for (const Vector3& at : {Vector3(-r, 0.05f, r), Vector3(r, 0.05f, r), Vector3(r, 0.05f, -r),
                              Vector3(-r, 0.05f, -r), Vector3(0, 0.05f, r + 1), Vector3(r, 0.05f, 0)})
        out.zombie_spawnPoints.push_back(&Marker(world, setup, "Spawn", at));
    OutOfBounds(world, setup);
    setup.SetActive(false);
    return setup;
}

// Joins the zone table with the built arenas by position: entry i of the table describes arena i.
// `ordinaryTemplates` is the number of prefabs that WaveSystem gets as its ordinary zombies.
std::vector<game::Zones> ZoneInfo(World& world, const std::vector<ZoneArena>& arenas, int ordinaryTemplates,
                                  GameObject& player) {
    const auto file = game::ContentPath("data/zones.json");
    auto table = game::LoadZoneTable(file, ordinaryTemplates);
    // A table of the wrong length is turned into an error like a failed load. Four zones for five
    // arenas give "zones.json: zones: 4 zones for 5 arenas". This check is what keeps (*table)[i]
    // in range in the loop below.
    if (table && table->size() != arenas.size())
        table = engine::Result<game::ZoneTable>::Error(file.filename().string() +
                                                       ": zones: " + std::to_string(table->size()) + " zones for " +
                                                       std::to_string(arenas.size()) + " arenas");
    if (!table) world.log().error(table.error());

    std::vector<game::Zones> zones;
    // Runs even without a table, so the result has one entry per arena and bonus and survival
    // levels keep their surroundings. The zone name then comes from the arena and `levels` stays
    // empty.
    for (std::size_t i = 0; i < arenas.size(); ++i) {
        const ZoneArena& arena = arenas[i];
        game::Zones zone;
        zone.zone = table ? (*table)[i].zone : arena.name;
        zone.player_Spawn = arena.playerStart;
        zone.playerRotation = arena.lookAngles;
        zone.explosiveBarrel = arena.barrel;
        for (GameObject* spawn : arena.spawns) zone.zombie_Spawns.push_back(spawn);
        for (GameObject* soldier : PlaceSoldiers(world, arena, static_cast<int>(i), player))
            zone.soldiers.push_back(soldier);
        if (table) zone.levels = (*table)[i].levels;
        zones.push_back(std::move(zone));
    }
    return zones;
}

void BuildSoundManager(World& world) {
    const auto& library = engine::SoundLibrary::shared();
    GameObject& go = world.CreateObject("SoundManager");
    // Two silent sources, added before SoundManager so that they are already on the object when it
    // arrives.
    for (int i = 0; i < 2; ++i)
        go.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    go.AddComponent<game::SoundManager>([&](game::SoundManager& m) {
        // The list is positional: music at 0 and 1, the won sound at 2, the lost sound at 3.
        // Changing the order changes which clip an index plays.
        m.sounds = {library.find("music_1"), library.find("music_2"), library.find("level_won"),
                    library.find("level_lost")};
        m.rankSound = library.find("rank_up");
        m.warning_snd = library.find("wave_warning");
        m.zombieAttack = library.find("zombie_attack");
        m.zombieDie = library.find("zombie_death");
        m.zombie_headshot = library.find("zombie_groan_3");
    });
}

}  // namespace

// Needs at least one arena, because the first and last are used without a check. The local vectors
// only have to last through the build.
void BuildGameplayScene(World& world) {
    SetUpLighting(world);
    std::vector<ZoneArena> arenas = BuildZoneArenas(world);
    for (std::size_t z = 0; z < arenas.size(); ++z)
        PlaceZoneExplosives(world, *arenas[z].root, *arenas[z].barrel, static_cast<int>(z));
    GameplayHud hud = BuildGameplayHud(world);
    PlayerRig rig = BuildPlayerRig(world, hud, arenas[0].playerStart->transform().position());
    AddWeaponRig(world, *rig.player, *rig.camera, *rig.weaponRoot);
    BuildSoundManager(world);
    SetUpBulletLayer(world);
    world.CreateObject("PoolingManager").AddComponent<game::PoolingManager>([](game::PoolingManager& p) {
        p.Pools = DropPools();
    });

    // Fetched once and used twice: its size goes into the zone table load and the list itself into
    // WaveSystem, so the two cannot disagree.
    const std::vector<engine::Prefab> ordinary = OrdinaryZombies();
    GameObject& wavesObject = world.CreateObject("WaveSystem");
    auto& waves = wavesObject.AddComponent<game::WaveSystem>([&](game::WaveSystem& w) {
        w.zoneInfo = ZoneInfo(world, arenas, static_cast<int>(ordinary.size()), *rig.player);
        w.missions.resize(kStageMissions);
        // The first arena hosts the bonus level and the last one survival. With five arenas these
        // are zones 0 and 4; adding an arena at the end would move survival to it.
        GameObject& bonus = BuildBonusSetup(world, arenas.front(), w.BonusMission);
        GameObject& survival = BuildSurvivalSetup(world, arenas.back(), w.survMission);
        // Waves and their counter belong to the stage levels.
        w.deactiveForBonus = ObjectList{&hud.zombieCount->gameObject()};
        w.activeForBonus = ObjectList{&bonus};
        w.deactiveForSurvival = ObjectList{&hud.zombieCount->gameObject()};
        w.activeForSurvival = ObjectList{&survival};
        // Survival is no zone level: its completion panel goes home without saving zone progress.
        for (GameObject* go : hud.notForSurvival) w.deactiveForSurvival.emplace_back(go);
        for (GameObject* go : hud.survivalOnly) w.activeForSurvival.emplace_back(go);
        w.startText = hud.startText;
        w.zombies = ordinary;
        w.zombieBoss = BossZombies();
        w.weaponRoot = rig.weaponRoot;
        w.bloodExplosion = BloodBurst();
        w.bloodHead = BloodHead();
    });
    wavesObject.SetActive(false);
    // Set afterwards because the manager was created with the HUD, before WaveSystem existed. It
    // needs the pointer to switch the inactive object on.
    hud.manager->wave_system = &waves;

    // Zombies walk on the level geometry placed above; the mesh is cached, so a retry reuses it.
    world.system<engine::NavigationSystem>().BuildNavMesh();
}

// Only stores the builder under index 2; nothing is created until that scene is loaded.
void RegisterScenes(World& world) { world.RegisterScene(2, "Gameplay", &BuildGameplayScene); }

}  // namespace content
