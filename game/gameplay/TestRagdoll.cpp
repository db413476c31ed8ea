/*
 * Spawns the drops of a kill and throws the ragdoll with one physics impulse. TakeBookedDrops has
 * to run before the first frame to have an effect: Start scatters the amounts it kept, or reads
 * the keys itself if it was not called. Both ways go through BookedDrops, and one table ties each
 * pair of keys to the pool that supplies the objects.
 */
#include "game/gameplay/TestRagdoll.h"

#include <array>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PoolingManager.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/WaveSystem.h"

namespace game {

namespace {

struct DropKind {
    const char* flagKey;
    const char* earnedKey;
    const char* pool;
};

// The order fixes each kind's slot in DropCounts, so a new kind needs both array sizes raised.
constexpr std::array<DropKind, 4> kDropKinds = {{
    {"Shards_true", "Shards_earned", "shards_drop"},
    {"Travelpoints_true", "Travelpoints_earned", "travelpoints_drop"},
    {"Fragments_true", "Fragments_earned", "fragments_drop"},
    {"Blueprints_true", "Blueprints_earned", "blueprints_drop"},
}};

}  // namespace

void TestRagdoll::TakeBookedDrops() {
    drops_ = BookedDrops();
    // A separate flag, because four zeros are a valid result and must not send Start back to the
    // keys.
    dropsTaken_ = true;
}

void TestRagdoll::Start() {
    ScatterDrops(dropsTaken_ ? drops_ : BookedDrops());
    if (isHeadshot) PushHead();
    else PushRandomPart();
}

TestRagdoll::DropCounts TestRagdoll::BookedDrops() {
    DropCounts counts{};
    for (std::size_t k = 0; k < kDropKinds.size(); ++k)
        if (GameConfiguration::GetIntegerGameKeyValue(kDropKinds[k].flagKey) == 1)
            counts[k] = GameConfiguration::GetIntegerGameKeyValue(kDropKinds[k].earnedKey);
    return counts;
}

void TestRagdoll::ScatterDrops(const DropCounts& counts) {
    PoolingManager* pools = PoolingManager::Instance.get();
    if (!pools) return;
    const engine::Vector3 position = transform().position();
    const engine::Quaternion rotation = transform().rotation();
    for (std::size_t k = 0; k < kDropKinds.size(); ++k)
        for (int i = 0; i < counts[k]; ++i) pools->SpawnObject(position, rotation, kDropKinds[k].pool);
}

void TestRagdoll::PushHead() {
    engine::GameObject* headObject = head.get();
    if (!headObject) return;
    const engine::Vector3 at = headObject->transform().position();
    if (WaveSystem* waves = WaveSystem::instance.get(); waves && waves->bloodHead) {
        // Parented to the head so that the blood follows it as the body falls.
        if (engine::GameObject* blood = world().Instantiate(waves->bloodHead, at, engine::Quaternion::Euler(-90, 0, 0)))
            blood->transform().SetParent(&headObject->transform());
    }
    engine::Collider* collider = headObject->GetComponentInChildren<engine::Collider>();
    if (!collider) return;
    // The rigidbody is reached through the collider, so it need not sit on the head object itself.
    if (engine::Rigidbody* body = collider->attachedRigidbody())
        body->AddForceAtPosition(transform().forward() * force, at, engine::ForceMode::Impulse);
}

void TestRagdoll::PushRandomPart() {
    // The draw below needs at least one collider to index, hence the early return on an empty
    // list.
    std::vector<engine::Collider*> colliders = GetComponentsInChildren<engine::Collider>();
    if (colliders.empty()) return;
    engine::Collider* collider =
        colliders[static_cast<std::size_t>(random().range(0, static_cast<int>(colliders.size())))];
    if (engine::Rigidbody* body = collider->attachedRigidbody())
        body->AddForceAtPosition(transform().forward() * (force + 10), collider->transform().position(),
                                 engine::ForceMode::Impulse);
}

void TestRagdoll::Fields(engine::FieldVisitor& v) {
    v.field("force", force);
    v.field("head", head);
    v.field("isHeadshot", isHeadshot);
    v.field("enemyRewards", enemyRewards);
    v.field("particles", particles);
    v.field("particles1", particles1);
}

}  // namespace game
