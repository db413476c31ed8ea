/*
 * Builds the prefabs for everything that blows up, with its effects and remains, and for the ammo
 * and grenade pickups. Each prefab function returns a name and a builder that runs when the prefab
 * is instantiated. Shared helpers make the common bodies (explosion effect, drum, pickup volume),
 * and the prefab functions add the gameplay component and its numbers. PlaceZoneExplosives then
 * sets barrels and pickups out in a zone from a fixed table of spots.
 */
#include <string>

#include "content/scenes/weapons/WeaponParts.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/explosive.h"
#include "game/gameplay/rocket.h"
#include "game/weapons/ExplosionBlast.h"
#include "game/weapons/TriggerClip.h"
#include "game/weapons/grenadepickup.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;
using namespace weaponparts;

namespace {

const Color kBarrelRed(0.75f, 0.12f, 0.08f, 1);
// Shared by the fireball, its light and the rocket's flame, so a change here alters all three.
const Color kFire(1, 0.55f, 0.15f, 1);
// Must stay above the smoke's lifetime of 2 seconds, or the smoke would vanish while still
// visible.
constexpr float kExplosionSeconds = 3;
constexpr float kWreckSeconds = 30;

// A fireball, its light, a burst of smoke and the bang; the whole effect removes itself.
GameObject& ExplosionEffect(World& world, const char* name, float size) {
    GameObject& root = world.CreateObject(name);
    GameObject& ball = Part(world, root, "Fireball", PrimitiveShape::Sphere, Vector3(0, size * 0.3f, 0),
                            Vector3(size, size, size), kFire);
    // Emission makes the ball glow in its own colour instead of depending on the light around it.
    ball.GetComponent<engine::MeshRenderer>()->emission = kFire;
    // The ball is only a flash and goes after a quarter of a second, well before the rest of the
    // effect.
    world.Destroy(&ball, 0.25f);
    root.AddComponent<engine::Light>([size](engine::Light& l) {
        l.color = kFire;
        l.intensity = 6;
        // Light, smoke and ball all scale with `size`: the grenade's 1.6 gives a range of 9.6 and
        // the rocket's 2.6 gives 15.6.
        l.range = size * 6;
    });
    root.AddComponent<engine::ParticleSystem>([size](engine::ParticleSystem& p) {
        p.loop = false;
        p.duration = 0.5f;
        // No steady emission; the single burst releases all 24 particles at time 0, and with
        // looping off it does not repeat.
        p.rateOverTime = 0;
        p.bursts = {{0, 24}};
        p.startLifetime = 2;
        p.startSpeed = size * 1.5f;
        p.startSize = size * 0.4f;
        p.startColor = Color(0.25f, 0.24f, 0.23f, 0.7f);
        // A slightly negative gravity lets the smoke drift upward.
        p.gravityModifier = -0.05f;
        p.shape = engine::ParticleShape::Sphere;
        p.radius = size * 0.3f;
        p.simulationSpace = engine::SimulationSpace::World;
    });
    root.AddComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = Sound("explosion");
        s.playOnAwake = true;
    });
    // Removing the root takes the light, smoke and sound source along, so whoever spawns the
    // effect need not clean up.
    world.Destroy(&root, kExplosionSeconds);
    return root;
}

// A red drum standing on its base, with two yellow bands; the collider covers the drum.
GameObject& Drum(World& world, const char* name) {
    GameObject& root = world.CreateObject(name);
    // A cylinder is 2 units high at scale 1, so 0.6 gives 1.2. Centred at 0.6 it stands with its
    // base at 0, and the box collider below has the same height and centre.
    Part(world, root, "Drum", PrimitiveShape::Cylinder, Vector3(0, 0.6f, 0), Vector3(0.7f, 0.6f, 0.7f), kBarrelRed);
    // The bands are 0.72 wide against the drum's 0.7, so they stand out by 0.01 all round and do
    // not flicker against its surface.
    for (float y : {0.35f, 0.85f})
        Part(world, root, "Band", PrimitiveShape::Cylinder, Vector3(0, y, 0), Vector3(0.72f, 0.03f, 0.72f),
             Color(0.95f, 0.8f, 0.15f, 1));
    root.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.center = Vector3(0, 0.6f, 0);
        b.size = Vector3(0.7f, 1.2f, 0.7f);
        b.navigationStatic = false;
    });
    return root;
}

// A pickup volume the player walks into, on the layer shots pass through.
GameObject& PickupVolume(World& world, const char* name, Color colour) {
    GameObject& root = world.CreateObject(name);
    Part(world, root, "Crate", PrimitiveShape::Box, Vector3(0, 0.2f, 0), Vector3(0.5f, 0.4f, 0.35f), colour);
    Part(world, root, "Strap", PrimitiveShape::Box, Vector3(0, 0.2f, 0), Vector3(0.52f, 0.08f, 0.37f),
         Color(0.85f, 0.75f, 0.2f, 1));
    // The trigger is a 1 unit cube resting on the floor, larger than the crate, so the player need
    // not hit the crate exactly. As a trigger it does not block movement.
    root.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.isTrigger = true;
        b.center = Vector3(0, 0.5f, 0);
        b.size = Vector3(1, 1, 1);
        b.navigationStatic = false;
    });
    // Runs after the crate and strap are attached, so that they receive the layer along with the
    // root.
    root.setLayerRecursive(engine::LayerMask::IgnoreRaycastLayer);
    return root;
}

/// Zone spots (local to the zone's root, on its floor), clear of its level geometry.
struct ZoneSpots {
    Vector3 barrels[2];
    Vector3 ammo[2];
    Vector3 grenade;
};

// Indexed by zone number, from 0 to 4. Every spot has y 0, the floor of the zone, since drums and
// crates are built upward from their origin.
constexpr ZoneSpots kZoneSpots[] = {
    {{Vector3(-12, 0, -1), Vector3(13, 0, 13)}, {Vector3(-3, 0, -12), Vector3(7, 0, -15)}, Vector3(-8, 0, -16)},
    {{Vector3(-14, 0, 2), Vector3(14, 0, -3)}, {Vector3(3, 0, -15), Vector3(-6, 0, -14)}, Vector3(9, 0, -16)},
    {{Vector3(-15, 0, -8), Vector3(15, 0, 5)}, {Vector3(-3, 0, -16), Vector3(5, 0, -13)}, Vector3(0, 0, -10)},
    {{Vector3(-13, 0, 8), Vector3(12, 0, -12)}, {Vector3(3, 0, -16), Vector3(-4, 0, -17)}, Vector3(13, 0, -17)},
    {{Vector3(-14, 0, -6), Vector3(13, 0, 7)}, {Vector3(2, 0, -17), Vector3(5, 0, -15)}, Vector3(-7, 0, -17)},
};

}  // namespace

// The only one of the three explosions here with an ExplosionBlast of its own, so damage and push
// come with the effect. The blast radius of 5 is separate from the visual size of 1.6; changing
// one leaves the other as it is.
engine::Prefab GrenadeExplosion() {
    return engine::Prefab{"GrenadeExplosion", [](World& world) -> GameObject& {
                              GameObject& root = ExplosionEffect(world, "GrenadeExplosion", 1.6f);
                              root.AddComponent<game::ExplosionBlast>([](game::ExplosionBlast& b) {
                                  b.radius = 5;
                                  b.power = 300;
                                  b.upwardsModifier = 1;
                                  b.damage = 1000;
                              });
                              return root;
                          }};
}

// Purely the visible and audible effect, with no blast component attached.
engine::Prefab BarrelExplosion() {
    return engine::Prefab{"BarrelExplosion",
                          [](World& world) -> GameObject& { return ExplosionEffect(world, "BarrelExplosion", 2.2f); }};
}

engine::Prefab RocketExplosion() {
    return engine::Prefab{"RocketExplosion",
                          [](World& world) -> GameObject& { return ExplosionEffect(world, "RocketExplosion", 2.6f); }};
}

// What is left after a barrel: a flat scorch disc, 0.02 high, and a dark shell. It removes itself
// after kWreckSeconds, so wrecks do not pile up during a long stage.
engine::Prefab BarrelWreck() {
    return engine::Prefab{"BarrelWreck", [](World& world) -> GameObject& {
                              GameObject& root = world.CreateObject("BarrelWreck");
                              Part(world, root, "Scorch", PrimitiveShape::Cylinder, Vector3(0, 0.01f, 0),
                                   Vector3(1.6f, 0.01f, 1.6f), Color(0.06f, 0.05f, 0.05f, 1));
                              GameObject& shell = Part(world, root, "Shell", PrimitiveShape::Cylinder,
                                                       Vector3(0.3f, 0.3f, 0), Vector3(0.7f, 0.3f, 0.7f),
                                                       Color(0.2f, 0.06f, 0.04f, 1));
                              // Tipped by 80 degrees, so the shell lies almost flat beside the
                              // middle of the scorch mark.
                              shell.transform().setLocalEulerAngles(Vector3(0, 0, 80));
                              world.Destroy(&root, kWreckSeconds);
                              return root;
                          }};
}

// Has a Rigidbody, so physics can push it around, and names both the explosion and the wreck as
// prefabs for its explosive component.
engine::Prefab Barrel() {
    return engine::Prefab{"Barrel", [](World& world) -> GameObject& {
                              GameObject& root = Drum(world, "Barrel");
                              root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.mass = 40; });
                              root.AddComponent<game::explosive>([](game::explosive& e) {
                                  e.explosion = BarrelExplosion();
                                  e.spawnobject = BarrelWreck();
                              });
                              return root;
                          }};
}

// Differs from Barrel in three ways: it is flagged as grenadeBarrel, has no Rigidbody and sets no
// wreck.
engine::Prefab GrenadeBarrel() {
    return engine::Prefab{"GrenadeBarrel", [](World& world) -> GameObject& {
                              GameObject& root = Drum(world, "GrenadeBarrel");
                              root.AddComponent<game::explosive>([](game::explosive& e) {
                                  e.grenadeBarrel = true;
                                  e.explosion = BarrelExplosion();
                              });
                              return root;
                          }};
}

engine::Prefab Rocket() {
    return engine::Prefab{"Rocket", [](World& world) -> GameObject& {
                              GameObject& root = world.CreateObject("Rocket");
                              GameObject& body = Part(world, root, "Body", PrimitiveShape::Cylinder, Vector3::zero(),
                                                      Vector3(0.12f, 0.3f, 0.12f), Color(0.4f, 0.42f, 0.38f, 1));
                              // Cylinders and cones point along y, so the body and nose are turned
                              // by 90 degrees to lie along z, the rocket's long axis. The flame
                              // gets the opposite turn to point backward.
                              body.transform().setLocalEulerAngles(Vector3(90, 0, 0));
                              GameObject& nose = Part(world, root, "Nose", PrimitiveShape::Cone, Vector3(0, 0, 0.3f),
                                                      Vector3(0.12f, 0.15f, 0.12f), kBarrelRed);
                              nose.transform().setLocalEulerAngles(Vector3(90, 0, 0));
                              GameObject& flame = Part(world, root, "Flame", PrimitiveShape::Cone,
                                                       Vector3(0, 0, -0.38f), Vector3(0.08f, 0.16f, 0.08f), kFire);
                              flame.transform().setLocalEulerAngles(Vector3(-90, 0, 0));
                              flame.GetComponent<engine::MeshRenderer>()->emission = kFire;
                              // Direction 2 is the z axis, matching the turned body. The body is
                              // 0.6 long, and the height of 0.7 reaches 0.05 past each of its
                              // ends.
                              root.AddComponent<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
                                  c.radius = 0.07f;
                                  c.height = 0.7f;
                                  c.direction = 2;
                              });
                              // Without gravity the rocket does not drop in flight. Continuous
                              // detection keeps a fast body from passing through a thin collider
                              // between two physics steps.
                              root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                                  b.useGravity = false;
                                  b.collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
                              });
                              root.AddComponent<game::rocket>([](game::rocket& r) { r.explosion = RocketExplosion(); });
                              return root;
                          }};
}

// Both numbers are captured by value because the builder runs after this function has returned;
// references to the parameters would no longer be valid then.
engine::Prefab AmmoPickup(int weaponNumber, int ammo) {
    return engine::Prefab{"AmmoPickup", [weaponNumber, ammo](World& world) -> GameObject& {
                              GameObject& root = PickupVolume(world, "AmmoPickup", Color(0.25f, 0.32f, 0.18f, 1));
                              root.AddComponent<game::TriggerClip>([&](game::TriggerClip& t) {
                                  t.weaponNumber = weaponNumber;
                                  t.ammo = ammo;
                              });
                              return root;
                          }};
}

engine::Prefab GrenadePickup() {
    return engine::Prefab{"GrenadePickup", [](World& world) -> GameObject& {
                              GameObject& root = PickupVolume(world, "GrenadePickup", Color(0.3f, 0.3f, 0.28f, 1));
                              Part(world, root, "Grenade", PrimitiveShape::Sphere, Vector3(0, 0.5f, 0),
                                   Vector3(0.12f, 0.15f, 0.12f), Color(0.22f, 0.3f, 0.16f, 1));
                              root.AddComponent<game::grenadepickup>();
                              return root;
                          }};
}

// Besides filling the zone, this arms a barrel that already exists. Each call places a new set of
// objects, so it should run once per zone.
void PlaceZoneExplosives(World& world, GameObject& zoneRoot, GameObject& barrel, int zone) {
    // Adds the component only where it is missing, so a barrel that already has one keeps its
    // settings. This comes before the zone check and therefore also happens for a zone without
    // spots.
    if (!barrel.GetComponent<game::explosive>())
        barrel.AddComponent<game::explosive>([](game::explosive& e) { e.explosion = BarrelExplosion(); });
    // With five entries in the table, zone -1 or 5 is logged and nothing is placed, instead of
    // reading outside the array.
    if (zone < 0 || zone >= static_cast<int>(std::size(kZoneSpots))) {
        world.log().error("weapons: no barrel and pickup spots for zone " + std::to_string(zone));
        return;
    }
    const ZoneSpots& spots = kZoneSpots[zone];
    engine::Transform& parent = zoneRoot.transform();
    // Sets the position as local to the zone's root, so the spots move along with the zone
    // wherever it stands. A prefab that yields no object is skipped.
    const auto place = [&](const engine::Prefab& prefab, Vector3 local) {
        if (GameObject* placed = world.Instantiate(prefab, &parent, false)) placed->transform().setLocalPosition(local);
    };
    // Every zone gets two barrels, two ammo pickups and one grenade pickup, five objects in all.
    for (const Vector3& at : spots.barrels) place(Barrel(), at);
    for (const Vector3& at : spots.ammo) place(AmmoPickup(0, kZoneAmmoPickup), at);
    place(GrenadePickup(), spots.grenade);
}

}  // namespace content
