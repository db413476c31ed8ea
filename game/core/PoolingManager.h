#pragma once
// Named rings of pre-created objects (the drops dead zombies scatter), so a kill never creates
// objects: a spawn takes the oldest object of a pool, places and switches it on, and puts it
// back at the end of the queue.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class PoolingManager : public engine::Component {
    ZED_COMPONENT(PoolingManager)
public:
    struct Pool {
        std::string name;
        std::vector<engine::Prefab> poolObject;  // variants, equally likely
        int size = 0;
        engine::Prefab ObjectGroup;  // the container; an empty object when not set
    };

    static inline engine::Handle<PoolingManager> Instance;

    bool startPooling = false;
    std::vector<Pool> Pools;
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> poolDictionary;

    /// Places the pool's oldest object at `position` plus a small scatter, switches it on and
    /// returns it; none (with a log line) when there is no such pool or it is empty.
    engine::GameObject* SpawnObject(engine::Vector3 position, engine::Quaternion rotation, std::string objectName);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
