#include "game/gameplay/DestroyZombie.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/WaveSystem.h"

namespace game {

namespace {

// The zombie a collider belongs to: the nearest object tagged "Enemy" at or above it.
engine::GameObject* EnemyOf(engine::Collider& collider) {
    for (engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (t->gameObject().CompareTag("Enemy")) return &t->gameObject();
    return nullptr;
}

}  // namespace

void DestroyZombie::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* zombie = EnemyOf(other);
    if (!zombie || zombie->isDestroyed()) return;
    world().Destroy(zombie);
    log().info("triggerin");
    if (auto* waves = WaveSystem::instance.get()) {
        --waves->bonusZombieSpawned;
        waves->CheckSurvivalWon();
    }
}

}  // namespace game
