#include "SoldierScene.h"

#include "content/scenes/GameplayScene.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/ai/AIController.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/raycastfire.h"

namespace content::test {

void SoldierScene::Load(int zone, bool zombies) {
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
        if (s->gameObject().CompareTag(tag)) out.push_back(s);
    return out;
}

void SoldierScene::KeepOnly(std::initializer_list<game::AIController*> keep) {
    for (game::AIController* s : world.FindObjectsOfType<game::AIController>(true))
        if (std::find(keep.begin(), keep.end(), s) == keep.end()) s->gameObject().SetActive(false);
}

game::playercontroller& SoldierScene::Player() { return *game::playercontroller::instance; }

void SoldierScene::PlacePlayer(const engine::Vector3& position, const engine::Vector3& lookAt) {
    engine::Transform& t = Player().transform();
    engine::Vector3 along = lookAt - position;
    along.y = 0;
    t.setPositionAndRotation(position, engine::Quaternion::LookRotation(along.normalized()));
}

void SoldierScene::PlaceSoldier(game::AIController& soldier, const engine::Vector3& position,
                                const engine::Vector3& lookAt) {
    engine::Vector3 along = lookAt - position;
    along.y = 0;
    if (auto* agent = soldier.GetComponent<engine::NavMeshAgent>()) agent->Warp(position);
    soldier.transform().setPositionAndRotation(position, engine::Quaternion::LookRotation(along.normalized()));
}

engine::GameObject& SoldierScene::Part(game::AIController& soldier, const char* name) {
    return soldier.transform().FindDeep(name)->gameObject();
}

void SoldierScene::ShootAt(const engine::GameObject& part) {
    auto* hitScan = world.FindObjectOfType<game::raycastfire>();
    ASSERT_NE(hitScan, nullptr);
    const auto* collider = part.GetComponent<engine::Collider>();
    const engine::Vector3 target = collider ? collider->bounds().center : part.transform().position();
    const engine::Vector3 eye = Player().transform().position() + engine::Vector3(0, 1.6f, 0);
    hitScan->transform().setPositionAndRotation(eye, engine::Quaternion::LookRotation((target - eye).normalized()));
    hitScan->inaccuracy = 0;
    hitScan->firebullet();
}

int SoldierScene::Count(const std::string& name) {
    int n = 0;
    for (const auto& o : world.objects())
        if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) ++n;
    return n;
}

int SoldierScene::Key(const std::string& key) { return game::GameConfiguration::GetIntegerGameKeyValue(key); }

}  // namespace content::test
