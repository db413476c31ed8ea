/*
 * Builds the scene for the hit-scan tests and gives them ways to inspect what a shot did. The
 * constructor equips the shooter with a `raycastfire` whose templates create bare objects named
 * after their fields, and publishes an inactive WaveSystem through its static instance. Tests then
 * place walls, crates or zombie parts in the line of fire. Results are read back by counting live
 * objects by name through Made, from the messages kept by each target's probe, and from the
 * DamageManager behind a zombie part.
 */
#include "tests/game/weapons/HitScanFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/WaveSystem.h"
#include "game/weapons/raycastfire.h"

namespace game::test {

namespace {

using engine::GameObject;
using engine::Vector3;

// The name is captured by value, so the prefab stays valid after the caller's string is gone.
engine::Prefab Marker(const std::string& name) {
    return {name, [name](engine::World& w) -> GameObject& { return w.CreateObject(name); }};
}

}  // namespace

// Members are initialised in the order the header declares them: the world first, then the
// references taken from it, with `shooter` ahead of the `firer` added to it.
HitScanRange::HitScanRange()
    : physics(world.system<engine::PhysicsWorld>()),
      shooter(world.CreateObject("Shooter")),
      firer(shooter.AddComponent<raycastfire>([](raycastfire& r) {
          r.impactnormal = Marker("impactnormal");
          r.impactconcrete = Marker("impactconcrete");
          r.impactwood = Marker("impactwood");
          r.impactblood = Marker("impactblood");
          r.impactwater = Marker("impactwater");
          r.impactmetal = Marker("impactmetal");
          r.impactglass = Marker("impactglass");
          r.impactmelee = Marker("impactmelee");
          r.impactnodecal = Marker("impactnodecal");
      })) {
    // Inactive, so none of its level logic runs; it only lends its blood burst.
    GameObject& holder = world.CreateObject("WaveSystem");
    // Has to come before AddComponent, so the wave system is never added to an active object.
    holder.SetActive(false);
    waves = &holder.AddComponent<WaveSystem>([](WaveSystem& w) { w.bloodExplosion = Marker("bloodExplosion"); });
    WaveSystem::instance = waves;
}

// Runs before the `world` member is destroyed, so the static never refers to a component of a
// world that is gone, and the next test starts without one.
HitScanRange::~HitScanRange() { WaveSystem::instance = nullptr; }

GameObject& HitScanRange::Wall(const std::string& tag, Vector3 position, Vector3 size) {
    GameObject& wall = world.CreateObject("wall_" + tag);
    wall.setTag(tag);
    wall.transform().setPosition(position);
    wall.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) { c.size = size; });
    wall.AddComponent<MessageProbe>();
    return wall;
}

GameObject& HitScanRange::Crate(const std::string& tag, Vector3 position) {
    GameObject& crate = world.CreateObject("crate_" + tag);
    crate.setTag(tag);
    crate.transform().setPosition(position);
    crate.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
        // Without gravity the crate stays where it was put until something pushes it.
        b.useGravity = false;
        b.mass = 10;
    });
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<MessageProbe>();
    return crate;
}

// The root sits 1.5 below the part: a head at (0, 1.5, 5) gets a root at (0, 0, 5). Only the root
// carries the DamageManager and the probe, so damage and messages are seen only if they travel up
// from the part that was hit. Any tag other than "head" yields an object named "torso".
GameObject& HitScanRange::ZombiePart(const std::string& partTag, Vector3 position, float hp) {
    GameObject& root = world.CreateObject("zombie");
    root.setTag("Enemy");
    root.transform().setPosition(position - Vector3(0, 1.5f, 0));
    root.AddComponent<DamageManager>([&](DamageManager& d) { d.hp = hp; });
    root.AddComponent<MessageProbe>();
    GameObject& part = world.CreateObject(partTag == "head" ? "head" : "torso", &root);
    part.setTag(partTag);
    part.transform().setPosition(position);
    // A turned part, so its rotation is told apart from the hit's.
    part.transform().setRotation(engine::Quaternion::Euler(0, 40, 0));
    part.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
        b.isKinematic = true;
        b.useGravity = false;
    });
    part.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = Vector3(0.4f, 0.4f, 0.4f); });
    return part;
}

// Only for parts made by ZombiePart: the lookup is dereferenced unchecked, and walls and crates
// have no DamageManager to find.
DamageManager& HitScanRange::DamageOf(GameObject& part) { return *part.GetComponentInParent<DamageManager>(); }

std::vector<GameObject*> HitScanRange::Made(const std::string& name) const {
    std::vector<GameObject*> out;
    // Destroyed objects can still be listed until the world removes them, so they are filtered out
    // here. The pointers returned belong to the world.
    for (const auto& o : world.objects())
        if (o->name() == name && !o->isDestroyed()) out.push_back(o.get());
    return out;
}

}  // namespace game::test
