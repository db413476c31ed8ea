/*
 * Builds one queue of inactive objects per named pool at Start, and serves spawns by cycling
 * through it. Awake first settles which manager is registered. SpawnObject reads the dictionary
 * that Start fills, so Start has to run before the first spawn. Objects stay in their queue while
 * in use, which means nothing has to be returned.
 */
#include "game/core/PoolingManager.h"

#include "engine/core/World.h"

namespace game {

void PoolingManager::Awake() {
    if (!Instance) {
        Instance = this;
        return;
    }
    // One pool manager per scene: a newcomer steps aside so the registered one keeps serving.
    log().warning("PoolingManager on '" + gameObject().name() + "' removed: '" + Instance->gameObject().name() +
                  "' already manages the pools");
    world().Destroy(this);
}

void PoolingManager::Start() {
    startPooling = false;
    poolDictionary.clear();
    for (const Pool& pool : Pools) {
        engine::GameObject* group = pool.ObjectGroup ? world().Instantiate(pool.ObjectGroup) : nullptr;
        if (!group) group = &world().CreateObject(pool.name);
        group->setName(pool.name);
        group->transform().SetParent(&transform(), false);
        std::deque<engine::Handle<engine::GameObject>> queue;
        for (int i = 0; i < pool.size && !pool.poolObject.empty(); ++i) {
            const auto& variant =
                pool.poolObject[static_cast<std::size_t>(random().range(0, static_cast<int>(pool.poolObject.size())))];
            engine::GameObject* item = world().Instantiate(variant);
            // An instantiation that yields nothing is skipped, so a queue may end up shorter than
            // size.
            if (!item) continue;
            item->transform().SetParent(&group->transform(), false);
            item->SetActive(false);
            queue.emplace_back(item);
        }
        // Keyed by name: of two pools sharing one, the later queue replaces the earlier.
        poolDictionary[pool.name] = std::move(queue);
    }
}

engine::GameObject* PoolingManager::SpawnObject(engine::Vector3 position, engine::Quaternion rotation,
                                                std::string objectName) {
    auto it = poolDictionary.find(objectName);
    if (it == poolDictionary.end()) {
        log().warning("PoolingManager: no pool named '" + objectName + "'");
        return nullptr;
    }
    auto& queue = it->second;
    // Objects destroyed by someone else leave the ring.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        log().warning("PoolingManager: pool '" + objectName + "' has no objects");
        return nullptr;
    }
    engine::Handle<engine::GameObject> item = queue.front();
    queue.pop_front();
    float dx = random().range(-0.5f, 0.5f);
    // The scatter is up to 0.5 either way on x and z, but 0 to 1.4 on y, so it never lowers the
    // object below `position`.
    float dy = random().range(0.0f, 1.4f);
    float dz = random().range(-0.5f, 0.5f);
    item->transform().setPositionAndRotation(position + engine::Vector3(dx, dy, dz), rotation);
    item->SetActive(true);
    // Goes straight back to the end: with three objects the fourth spawn moves the first one, even
    // if it is still in use.
    queue.push_back(item);
    return item.get();
}

void PoolingManager::Fields(engine::FieldVisitor& v) { v.field("startPooling", startPooling); }

}  // namespace game
