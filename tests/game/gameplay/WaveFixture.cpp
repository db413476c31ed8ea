/*
 * Assembles a small wave level from bare objects: stored keys first, then the objects inside one
 * build scope, then a frame that starts them. The wave system's templates are prefabs whose
 * factories add a record to the spawned list, and the counting helpers read that list afterwards.
 * The wave system begins inactive, so a test calls Build, then StartLevel to wait for it, and only
 * then looks at spawns.
 */
#include "tests/game/gameplay/WaveFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/DestroyZombie.h"
#include "game/gameplay/DisableObject.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"

namespace game::test {

using engine::GameObject;
using engine::Vector3;

namespace {

// The position is set in world space after parenting, so it does not depend on where the parent
// stands.
GameObject& Point(engine::World& w, GameObject& parent, const char* name, Vector3 at) {
    GameObject& go = w.CreateObject(name, &parent);
    go.transform().setPosition(at);
    return go;
}

engine::Text& Label(engine::World& w, const char* name, GameObject* parent = nullptr) {
    return w.CreateObject(name, parent).AddComponent<engine::Text>();
}

}  // namespace

void WaveScene::Build(int levelType, int levelIndex, std::vector<Levels> levels, int ordinaryTemplates, int missions) {
    // The level selection is stored before an object exists, so start-up code that reads it finds
    // this test's values.
    GameConfiguration::SetIntegerGameKeyValue("LevelType", levelType);
    GameConfiguration::SetIntegerGameKeyValue("current_zone", 0);
    GameConfiguration::SetIntegerGameKeyValue("zone0", levelIndex);

    {
        // The inner braces close the build scope before the step, so the first frame runs on the
        // complete set of objects.
        engine::World::BuildScope build(world);
        BuildObjects(std::move(levels), ordinaryTemplates, missions);
    }
    world.Step(1.0f / 60);
}

void WaveScene::BuildObjects(std::vector<Levels> levels, int ordinaryTemplates, int missions) {
    GameObject& floor = world.CreateObject("Floor");
    // A box of height 1 centred at -0.5 has its top at y = 0, the ground height the spawn and
    // start points are laid out for.
    floor.transform().setPosition(Vector3(0, -0.5f, 0));
    floor.transform().setLocalScale(Vector3(80, 1, 80));
    floor.AddComponent<engine::BoxCollider>();

    GameObject& body = world.CreateObject("playerController");
    body.setTag("Player");
    body.AddComponent<engine::CharacterController>([](engine::CharacterController& c) {
        c.radius = 0.4f;
        c.center = Vector3(0, 1, 0);
    });
    GameObject& camera = world.CreateObject("MainCamera", &body);
    camera.transform().setLocalPosition(Vector3(0, 1.75f, 0));
    GameObject& weaponRoot = world.CreateObject("WeaponRoot", &camera);
    weaponRoot.SetActive(false);
    player = &body.AddComponent<playercontroller>([&](playercontroller& p) {
        p.mycamera = &camera;
        p.recoilCamera = &camera;
        // Far beyond what stand-ins could do: the level never fails by itself.
        p.hitpoints = 1e9f;
    });

    GameObject& canvas = world.CreateObject("HUD");
    zombieCount = &Label(world, "ZombieCount", &canvas);
    warning = &world.CreateObject("Warning", &canvas);
    warning->AddComponent<DisableObject>([](DisableObject& d) { d.time = 3; });
    // As a child of the warning, this label is hidden and shown together with it.
    levelText = &Label(world, "LevelText", warning);
    warning->SetActive(false);
    cover = &world.CreateObject("LoadingCover", &canvas);
    cover->SetActive(false);
    startText = &Label(world, "StartText", &canvas);
    startText->gameObject().SetActive(false);

    Zones zone;
    zone.zone = "Test";
    GameObject& zoneRoot = world.CreateObject("Zone0");
    // Zone, bonus and survival starts all lie at different places, so the player's position tells
    // which set-up was used.
    zoneStart = &Point(world, zoneRoot, "PlayerStart", Vector3(3, 0.05f, -10));
    zone.player_Spawn = zoneStart;
    zone.playerRotation = Vector3(0, 45, 0);
    // The six points run along x at -15, -9, -3, 3, 9 and 15.
    for (int i = 0; i < 6; ++i)
        zone.zombie_Spawns.push_back(&Point(world, zoneRoot, "Spawn", Vector3(-15.0f + 6 * i, 0.05f, 15)));
    zone.levels = std::move(levels);

    MissionItems bonus;
    GameObject& bonusRoot = world.CreateObject("BonusSetup");
    bonusStart = &Point(world, bonusRoot, "PlayerStart", Vector3(-4, 0.05f, 2));
    bonus.player_spawn_point = bonusStart;
    for (Vector3 at : {Vector3(0, 0, -15), Vector3(0, 0, 15), Vector3(-15, 0, 0), Vector3(15, 0, 0), Vector3(15, 0, 8)})
        bonus.zombie_spawnPoints.push_back(&Point(world, bonusRoot, "Spawn", at));
    SurvivalMissionItems survival;
    for (Vector3 at : {Vector3(-6, 0.05f, 0), Vector3(6, 0.05f, 0), Vector3(0, 0.05f, 6)})
        survival.player_spawn_point.push_back(&Point(world, bonusRoot, "SurvivalStart", at));
    // The spawn list is copied here while bonus still owns it; further down bonus is moved into
    // the wave system.
    survival.zombie_spawnPoints = bonus.zombie_spawnPoints;

    // The trigger spans y from -22 to -18, well under the floor, so an object on the ground does
    // not touch it until a test puts it there.
    outOfBounds = &world.CreateObject("OutOfBounds");
    outOfBounds->transform().setPosition(Vector3(0, -20, 0));
    outOfBounds->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.isTrigger = true;
        b.size = Vector3(10, 4, 10);
    });
    outOfBounds->AddComponent<DestroyZombie>();

    // The factory runs long after this lambda has returned, so it keeps its own copy of the name.
    // It also holds the fixture's pointer, through which each spawn is recorded with the world
    // time of its creation.
    auto standIn = [this](const std::string& name) {
        return engine::Prefab{name, [this, name](engine::World& w) -> GameObject& {
                                  GameObject& go = w.CreateObject(name);
                                  go.setTag("Enemy");
                                  go.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                                      b.isKinematic = true;
                                      b.useGravity = false;
                                  });
                                  go.AddComponent<engine::BoxCollider>();
                                  go.AddComponent<DamageManager>();
                                  spawned.push_back({name, w.time().time, &go});
                                  return go;
                              }};
    };

    GameObject& wavesObject = world.CreateObject("WaveSystem");
    waves = &wavesObject.AddComponent<WaveSystem>([&](WaveSystem& w) {
        w.zoneInfo = {std::move(zone)};
        w.missions.resize(missions);
        w.BonusMission = std::move(bonus);
        w.survMission = std::move(survival);
        w.startText = startText;
        w.weaponRoot = &weaponRoot;
        // Ordinary templates are named Walker0, Walker1 and so on, and the bosses Boss0 and Boss1.
        // CountSpawned tells the groups apart by these prefixes, so renaming one changes the
        // counts.
        for (int i = 0; i < ordinaryTemplates; ++i) w.zombies.push_back(standIn("Walker" + std::to_string(i)));
        w.zombieBoss = {standIn("Boss0"), standIn("Boss1")};
    });
    // Switched off while still inside the build, so that the wave system does not start with the
    // first frame.
    wavesObject.SetActive(false);

    // The HUD comes last because it is handed the labels, the cover and the wave system made
    // above.
    hud = &canvas.AddComponent<ZombieUIManager>([&](ZombieUIManager& m) {
        m.zombieCount = zombieCount;
        m.warningImg = warning;
        m.LevelText = levelText;
        m.loadingSampleScrn = cover;
        m.wave_system = waves;
    });
}

// Steps without a frame limit, so Build must have run and the HUD must be left to go on by itself.
void WaveScene::StartLevel() {
    while (!waves->gameObject().activeSelf()) world.Step(1.0f / 60);
}

int WaveScene::CountSpawned(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. An empty prefix counts every record.
    for (const auto& s : spawned) n += s.templateName.rfind(prefix, 0) == 0;
    return n;
}

int WaveScene::Alive() const {
    int n = 0;
    // Records stay in the list after their object is gone; the handle then reads null, so this can
    // fall while CountSpawned does not.
    for (const auto& s : spawned) n += s.object != nullptr;
    return n;
}

// The object is placed at the trigger's centre and two frames follow for the contact and its
// effects. The zombie may be gone on return, so check through Alive and not through the reference.
void WaveScene::DropOutOfBounds(GameObject& zombie) {
    zombie.transform().setPosition(outOfBounds->transform().position());
    world.StepFrames(2);
}

}  // namespace game::test
