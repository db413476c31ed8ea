/*
 * Answers the bot's questions about its foes from two sources: a list of living ones gathered once
 * per frame, and physics rays. The distance queries walk the list, and the sight test adds a ray
 * per candidate part. Rays strike single body parts, so each hit is traced up the hierarchy to the
 * tagged foe that owns it.
 */
#include "app/bot/BotSight.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ai/AIController.h"
#include "game/gameplay/DamageManager.h"

namespace app {

namespace {
// The parts the bot aims at, best first: a head, else a zombie's torso or a soldier's chest.
constexpr const char* kAimParts[] = {"head", "torso", "mixamorig:Spine2"};
// Zombies and enemy soldiers; the player's allies are no targets.
constexpr const char* kFoeTags[] = {"Enemy", "NPC"};

bool IsFoe(const engine::GameObject& object) {
    for (const char* tag : kFoeTags)
        if (object.CompareTag(tag)) return true;
    return false;
}

// Starts at the part itself and stops at the nearest tagged ancestor; null means the ray struck
// something that is no foe.
const engine::GameObject* ZombieRootOf(const engine::GameObject& part) {
    for (const engine::Transform* t = &part.transform(); t; t = t->parent())
        if (IsFoe(t->gameObject())) return &t->gameObject();
    return nullptr;
}
}  // namespace

bool BotSight::Alive(const engine::GameObject& zombie) {
    if (zombie.isDestroyed() || !zombie.activeInHierarchy()) return false;
    // A soldier's controller has the final say, and its hp is not consulted. A tagged object with
    // neither component counts as not alive.
    if (const auto* soldier = zombie.GetComponent<game::AIController>()) return soldier->alive();
    const auto* damage = zombie.GetComponent<game::DamageManager>();
    return damage && damage->hp > 0;
}

const std::vector<engine::GameObject*>& BotSight::livingZombies() const {
    // A foe that dies after the list is built stays in it until the frame count changes. The
    // returned reference is refilled then, so callers should not keep it.
    if (livingFrame_ == world_.time().frameCount) return living_;
    livingFrame_ = world_.time().frameCount;
    living_.clear();
    for (const char* tag : kFoeTags)
        for (engine::GameObject* z : world_.FindGameObjectsWithTag(tag))
            if (Alive(*z)) living_.push_back(z);
    return living_;
}

bool BotSight::sees(engine::Vector3 eye, engine::Vector3 point, const engine::GameObject& zombie) const {
    const engine::Vector3 toPoint = point - eye;
    const float distance = toPoint.magnitude();
    // Too close to normalise: the division below would be by almost zero.
    if (distance < 1e-3f) return true;
    // The extra half metre lets the ray reach a surface lying slightly behind the point, as when a
    // part has no collider and its pivot is used.
    auto hit = world_.system<engine::PhysicsWorld>().Raycast(eye, toPoint / distance, distance + 0.5f);
    // Any part of the same foe counts, so an arm in front of the head does not hide it.
    return hit && hit->gameObject && ZombieRootOf(*hit->gameObject) == &zombie;
}

std::optional<ZombieInView> BotSight::nearestInSight(engine::Vector3 eye) const {
    std::optional<ZombieInView> best;
    for (engine::GameObject* z : livingZombies()) {
        const float distance = engine::Vector3::Distance(eye, z->transform().position());
        // Skips the rays for foes that could not win. Only a foe actually seen becomes `best`, so
        // a nearer one behind a wall does not shut out a farther one in view.
        if (best && distance >= best->distance) continue;
        for (const char* name : kAimParts) {
            engine::Transform* part = z->transform().FindDeep(name);
            if (!part) continue;
            // Parts pivot at their joints; their colliders' middles are what to hit.
            const auto* collider = part->gameObject().GetComponent<engine::Collider>();
            const engine::Vector3 point = collider ? collider->bounds().center : part->position();
            if (!sees(eye, point, *z)) continue;
            best = ZombieInView{z, point, part->gameObject().CompareTag("head"), distance};
            // The parts are ordered by preference, so the first one seen settles this foe.
            break;
        }
    }
    return best;
}

engine::GameObject* BotSight::nearest(engine::Vector3 from) const {
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::GameObject* z : livingZombies()) {
        const float d = engine::Vector3::Distance(from, z->transform().position());
        // The null test admits the first foe, since `bestDistance` starts at 0 and nothing could
        // be less. With no living foes the result stays null.
        if (!best || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

bool BotSight::rayHitsZombie(engine::Vector3 origin, engine::Vector3 direction, float range) const {
    auto hit = world_.system<engine::PhysicsWorld>().Raycast(origin, direction, range);
    if (!hit || !hit->gameObject) return false;
    const engine::GameObject* root = ZombieRootOf(*hit->gameObject);
    // Checked afresh, because a ray can also strike the body of a foe that is already dead.
    return root && Alive(*root);
}

int BotSight::zombiesNear(engine::Vector3 point, float radius) const {
    int count = 0;
    // Measured to the foe's own position, not its colliders, and a foe exactly at `radius` counts.
    for (engine::GameObject* z : livingZombies())
        if (engine::Vector3::Distance(point, z->transform().position()) <= radius) ++count;
    return count;
}

}  // namespace app
