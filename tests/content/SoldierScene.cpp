/*
 * Sets up a real level with soldiers and gives tests direct control of who stands where and who is
 * shot. Load has to run first: it writes the level keys, loads the gameplay scene and waits for
 * the wave system, and the other helpers then act on the objects of that world. Shots go through
 * the game's own bullets and hit scan, aimed at the middle of a body part's collider.
 */
#include "SoldierScene.h"

#include "content/scenes/GameplayScene.h"
#include "content/scenes/SoldierTemplates.h"
#include "content/scenes/ZoneArenas.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/ai/AIController.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/bulletNormal.h"
#include "game/weapons/raycastfire.h"

namespace content::test {

void SoldierScene::Load(int zone, bool zombies) {
    zone_ = zone;
    // The keys are written before the scene is loaded, so that it starts on the chosen level: zone
    // 2 gives current_zone 2 and a key zone2 set to 0.
    game::GameConfiguration::SetIntegerGameKeyValue("LevelType", 0);
    game::GameConfiguration::SetIntegerGameKeyValue("current_zone", zone);
    game::GameConfiguration::SetIntegerGameKeyValue("zone" + std::to_string(zone), 0);
    content::RegisterScenes(world);
    ASSERT_TRUE(world.LoadScene(2));
    for (int i = 0; i < 120 && !game::WaveSystem::instance; ++i) world.Step(kFrame);
    ASSERT_TRUE(game::WaveSystem::instance);
    if (!zombies) game::WaveSystem::instance->CancelInvoke();
}

std::vector<game::AIController*> SoldierScene::Soldiers(const std::string& tag) {
    std::vector<game::AIController*> out;
    for (game::AIController* s : world.FindObjectsOfType<game::AIController>(true))
        if (s->gameObject().CompareTag(tag) && s->gameObject().activeInHierarchy()) out.push_back(s);
    return out;
}

void SoldierScene::KeepOnly(std::initializer_list<game::AIController*> keep) {
    // Soldiers in the list are left as they are, not switched on; an empty list switches every
    // soldier off.
    for (game::AIController* s : world.FindObjectsOfType<game::AIController>(true))
        if (std::find(keep.begin(), keep.end(), s) == keep.end()) s->gameObject().SetActive(false);
}

game::playercontroller& SoldierScene::Player() { return *game::playercontroller::instance; }

void SoldierScene::PlacePlayer(const engine::Vector3& position, const engine::Vector3& lookAt) {
    engine::Transform& t = Player().transform();
    engine::Vector3 along = lookAt - position;
    // Flattened so that the player stays upright whatever the height of lookAt. The two points
    // must differ on the ground, or no direction is left.
    along.y = 0;
    t.setPositionAndRotation(position, engine::Quaternion::LookRotation(along.normalized()));
}

void SoldierScene::PlaceSoldier(game::AIController& soldier, const engine::Vector3& position,
                                const engine::Vector3& lookAt) {
    engine::Vector3 along = lookAt - position;
    along.y = 0;
    // The agent is warped as well, so that navigation goes on from the new place and not from the
    // old one.
    if (auto* agent = soldier.GetComponent<engine::NavMeshAgent>()) agent->Warp(position);
    soldier.transform().setPositionAndRotation(position, engine::Quaternion::LookRotation(along.normalized()));
}

engine::Vector3 SoldierScene::Centre(const engine::GameObject& part) {
    const auto* collider = part.GetComponent<engine::Collider>();
    return collider ? collider->bounds().center : part.transform().position();
}

engine::GameObject* SoldierScene::FireBulletAt(int side, const engine::GameObject& part, const engine::Vector3& from,
                                               float distance, float damage) {
    const engine::Vector3 target = Centre(part);
    // The direction points away from the part and the flight is its opposite: with from (0, 0, 1)
    // and distance 3, the bullet starts 3 units along +z and flies toward -z.
    const engine::Vector3 start = target + from * distance;
    engine::GameObject* bullet = world.Instantiate(
        content::SoldierBullet(side == 0 ? content::SoldierSide::Enemy : content::SoldierSide::Friend), start,
        engine::Quaternion::LookRotation(-from));
    if (bullet) bullet->GetComponent<game::bulletNormal>()->Damage = damage;
    return bullet;
}

engine::Vector3 SoldierScene::Arena() const { return content::ArenaCentre(zone_); }

void SoldierScene::Alert(game::AIController& soldier) {
    soldier.getAlert();
    soldier.GetAlert = true;
}

engine::GameObject& SoldierScene::Part(game::AIController& soldier, const char* name) {
    return soldier.transform().FindDeep(name)->gameObject();
}

void SoldierScene::ShootAt(const engine::GameObject& part) {
    auto* hitScan = world.FindObjectOfType<game::raycastfire>();
    ASSERT_NE(hitScan, nullptr);
    const auto* collider = part.GetComponent<engine::Collider>();
    const engine::Vector3 target = collider ? collider->bounds().center : part.transform().position();
    // The player's position is at the feet, so the eye is taken 1.6 above it.
    const engine::Vector3 eye = Player().transform().position() + engine::Vector3(0, 1.6f, 0);
    hitScan->transform().setPositionAndRotation(eye, engine::Quaternion::LookRotation((target - eye).normalized()));
    // Without spread the ray runs straight to the target; the value stays 0 for later shots of
    // this hit scan.
    hitScan->inaccuracy = 0;
    hitScan->firebullet();
}

int SoldierScene::Count(const std::string& name) {
    int n = 0;
    // An object already marked as destroyed can still be in the list, so it has to be left out
    // here.
    for (const auto& o : world.objects())
        if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) ++n;
    return n;
}

int SoldierScene::Key(const std::string& key) { return game::GameConfiguration::GetIntegerGameKeyValue(key); }

}  // namespace content::test
