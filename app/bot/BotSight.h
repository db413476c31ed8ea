#pragma once
// What the bot sees of its foes, the zombies and the enemy soldiers ("NPC"; allies are none):
// the living ones, where their heads and bodies are, and which of them a straight line from
// its eye reaches (PhysicsWorld::Raycast, the same layers a shot hits). Read-only: nothing
// here changes the world.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class World;
}

namespace app {

struct ZombieInView {
    engine::Handle<engine::GameObject> zombie;
    /// The point to shoot at: the head when the eye sees it, else the body.
    engine::Vector3 aimPoint;
    bool head = false;
    float distance = 0;
};

class BotSight {
public:
    explicit BotSight(engine::World& world) : world_(world) {}

    /// Living foes (zombies tagged "Enemy" with health above 0, then soldiers tagged "NPC" not
    /// dead), active, in scene order. Looked up once per frame: the pointers are good until the
    /// world steps again.
    const std::vector<engine::GameObject*>& livingZombies() const;
    /// The nearest living zombie whose head or body the eye sees, head first.
    std::optional<ZombieInView> nearestInSight(engine::Vector3 eye) const;
    /// The nearest living zombie, seen or not (to turn toward what is coming).
    engine::GameObject* nearest(engine::Vector3 from) const;
    /// Whether the first thing along the ray is a living zombie's part.
    bool rayHitsZombie(engine::Vector3 origin, engine::Vector3 direction, float range) const;
    /// Living zombies within `radius` of `point`.
    int zombiesNear(engine::Vector3 point, float radius) const;

private:
    /// Whether the first thing on the line from `eye` to `point` belongs to `zombie`.
    bool sees(engine::Vector3 eye, engine::Vector3 point, const engine::GameObject& zombie) const;
    static bool Alive(const engine::GameObject& zombie);

    engine::World& world_;
    mutable std::vector<engine::GameObject*> living_;
    mutable int livingFrame_ = -1;
};

}  // namespace app
