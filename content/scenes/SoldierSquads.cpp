/*
 * Turns hand-written placement tables into soldiers standing in an arena. PlaceSoldiers picks the
 * zone's squad, adds the ally, and has PlaceSoldier make each one from a template and copy its
 * table entry into the AIController. Route points become marker objects under one parent in the
 * arena, and the controllers hold handles to them. Soldiers are returned switched off, and the
 * marker parent is switched off once all of them are placed.
 */
#include "content/scenes/SoldierSquads.h"

#include <string>

#include "content/scenes/LevelBlocks.h"
#include "content/scenes/SoldierTemplates.h"
#include "engine/core/World.h"
#include "game/ai/AIController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using Type = game::AIController::Enemies;
using Behave = game::AIController::Behave;

// One soldier's table entry, with positions relative to the arena's root. Entries name only the
// fields that differ from these defaults, and designated initialisers must keep the order in which
// the fields are declared. The default yaw of 180 faces toward negative z, the end where the
// player starts.
struct Placement {
    SoldierSide side = SoldierSide::Enemy;
    Type type = Type::Soldier;
    Behave idle = Behave::STANDING;
    Vector3 at;
    float yaw = 180;
    std::vector<Vector3> alert, cover, patrol;
    bool alertInStart = false;
    float health = 150;
};

// The roof is the ladder platform's top (x -14 … -6, z 12 … 20, 3 m up), the same in every arena.
const Vector3 kRoof(-10, 3.05f, 17);
// Stands at y 3.05, just above the roof's 3 m top. It has no alert, cover or patrol points, so its
// marker lists stay empty. kRoof must remain defined above it, because objects in one file are
// initialised in order.
const Placement kRoofGuard{.type = Type::Roof, .idle = Behave::StandingRoof, .at = kRoof, .alertInStart = true};
// The rocket launcher stands its ground at the far end and fires on sight, one rocket a cycle.
Placement RocketLauncher(Vector3 at, float yaw) {
    return {.type = Type::rocketLauncher, .at = at, .yaw = yaw, .alertInStart = true, .health = 120};
}
// The ally starts beside the player's start (0, -14) and moves up with it.
const Placement kAlly{.side = SoldierSide::Friend,
                      .type = Type::Commandor,
                      .at = Vector3(2.5f, 0, -15),
                      .yaw = 0,
                      .alert = {Vector3(3, 0, -9)},
                      .health = 400};

// Lists only the enemies; the ally is added by PlaceSoldiers. A zone without a case gives an empty
// list, which the caller takes to mean that no soldiers belong there.
std::vector<Placement> Squad(int zone) {
    switch (zone) {
        case 2:  // Warehouse: shelf rows at x -9, -3, 3, 9 (z -3 … 7) hide the north half.
            return {{.type = Type::Soldier,
                     .idle = Behave::WALKING,
                     .at = Vector3(0, 0, 15),
                     .alert = {Vector3(0, 0, 5), Vector3(0.5f, 0, -5)},
                     .patrol = {Vector3(0, 0, 15), Vector3(6, 0, 15)}},
                    {.type = Type::Tactical,
                     .idle = Behave::AIMING_RANDOM,
                     .at = Vector3(-6, 0, 12),
                     .alert = {Vector3(-6, 0, -5), Vector3(-11, 0, -6), Vector3(-6, 0, 10)},
                     .cover = {Vector3(-6, 0, 8.5f), Vector3(-12, 0, -7.5f)},
                     .alertInStart = true},
                    {.type = Type::Commandor,
                     .idle = Behave::AIMING_RANDOM,
                     .at = Vector3(13, 0, 13),
                     .yaw = 200,
                     .alert = {Vector3(12, 0, 0), Vector3(11, 0, -5)}}};
        // Several alert points lie just behind a pillar as seen from the player's start: (8, 5.5)
        // is 1.5 beyond the pillar at (8, 4), and (8.5, -6.5) is 1.5 beyond the one at z -8. If
        // the pillars move, these points have to move with them.
        case 3:  // Parking: pillars at x ±8, z -8 and 4; a burnt car in the middle.
            return {kRoofGuard,
                    {.type = Type::Commandor,
                     .idle = Behave::AIMING_RANDOM,
                     .at = Vector3(10, 0, 14),
                     .yaw = 200,
                     .alert = {Vector3(8, 0, 5.5f), Vector3(8.5f, 0, -6.5f)}},
                    {.type = Type::Soldier,
                     .idle = Behave::WALKING,
                     .at = Vector3(-2, 0, 14),
                     .alert = {Vector3(-2, 0, 8.5f), Vector3(-8, 0, 5.5f)},
                     .patrol = {Vector3(-2, 0, 14), Vector3(6, 0, 16)}},
                    {.type = Type::Chief,
                     .at = Vector3(14, 0, -2),
                     .yaw = 250,
                     .alert = {Vector3(12, 0, 4), Vector3(13, 0, -10)}},
                    RocketLauncher(Vector3(3, 0, 17), 185)};
        // The Chief starts at z 8, which is 1.5 in front of the crypt's near wall at z 9.5.
        case 4:  // Graveyard: the crypt (x 9 … 15, z 9.5 … 14.5), rows of tombstones.
            return {kRoofGuard,
                    {.type = Type::Chief,
                     .at = Vector3(12, 0, 8),
                     .yaw = 200,
                     .alert = {Vector3(8, 0, 5), Vector3(5, 0, 0.5f)}},
                    {.type = Type::Tactical,
                     .idle = Behave::AIMING_RANDOM,
                     .at = Vector3(-12, 0, 12),
                     .yaw = 160,
                     .alert = {Vector3(-10, 0, 3), Vector3(-4, 0, 0), Vector3(-12, 0, 12)},
                     .cover = {Vector3(-15, 0, 8)}},
                    RocketLauncher(Vector3(1, 0, 16), 180)};
        default: return {};
    }
}

std::vector<engine::Handle<GameObject>> Points(engine::World& world, GameObject& parent, const char* name,
                                               const std::vector<Vector3>& at) {
    std::vector<engine::Handle<GameObject>> out;
    out.reserve(at.size());
    // One marker per position, in table order; an empty table gives an empty list and creates
    // nothing.
    for (const Vector3& p : at) out.emplace_back(&Marker(world, parent, name, p));
    return out;
}

GameObject* PlaceSoldier(engine::World& world, const ZoneArena& arena, GameObject& points, const Placement& p,
                         GameObject& player, int number) {
    // The rocket launcher has a body of its own, chosen by type before the side is looked at. Any
    // other type takes the body of its side.
    const engine::Prefab& body = p.type == Type::rocketLauncher ? RocketSoldierTemplate() : SoldierTemplate(p.side);
    // Soldiers are not children of the arena, so its position is added by hand: with the root at z
    // 60, an entry at z 15 stands at z 75. Only the position is added, so a rotated arena would
    // not turn its squad.
    GameObject* soldier = world.Instantiate(body, arena.root->transform().position() + p.at,
                                            engine::Quaternion::Euler(0, p.yaw, 0));
    if (!soldier) return nullptr;
    soldier->setName(soldier->name() + "_" + std::to_string(number));
    soldier->SetActive(false);
    // Every soldier template must carry an AIController, since it is used right away.
    auto* ai = soldier->GetComponent<game::AIController>();
    ai->TypeOfEnemies = p.type;
    ai->CurrentBehave = p.idle;
    ai->Health = p.health;
    ai->AlertInStart = p.alertInStart;
    // Points hang under the arena's marker parent, not under the soldier; otherwise they would
    // move along with the one walking to them.
    ai->AlertPoints = Points(world, points, "Alert", p.alert);
    ai->CoverPoints = Points(world, points, "Cover", p.cover);
    ai->WalkingPoints = Points(world, points, "Patrol", p.patrol);
    ai->enemyHeighting = p.type != Type::Roof;
    ai->AlertTime = 2;
    ai->AttackDelay = {1, 3};
    ai->CoverDelay = {2, 4};
    ai->FireTime = {3, 6};
    ai->Hide_And_Fire = {0, 1};
    ai->Up_Down = {1, 0};
    ai->CoverInOut = {1, 0};
    // Tactical soldiers are also the ones whose table entries have cover points. Giving this to
    // another type calls for cover points in its entry.
    ai->AttackCoverThenAttack = p.type == Type::Tactical;
    ai->followingTarget = p.side == SoldierSide::Friend;
    // Only enemies are given the player as target. The ally is set to follow instead and gets no
    // target here.
    if (p.side == SoldierSide::Enemy) ai->target = &player;
    return soldier;
}

}  // namespace

std::vector<GameObject*> PlaceSoldiers(engine::World& world, const ZoneArena& arena, int zone, GameObject& player) {
    std::vector<Placement> squad = Squad(zone);
    // Checked before the ally is added; afterwards the list could never be empty, and zones
    // without a squad would get a lone ally and a marker parent.
    if (squad.empty()) return {};
    squad.push_back(kAlly);
    GameObject& points = world.CreateObject("SoldierPoints", arena.root);
    std::vector<GameObject*> placed;
    // The number in a soldier's name is the count placed so far, so one that fails to instantiate
    // is left out and leaves no gap. The ally is last in the list: in zone 2, with three enemies,
    // it gets number 3.
    for (const Placement& p : squad)
        if (GameObject* soldier = PlaceSoldier(world, arena, points, p, player, static_cast<int>(placed.size())))
            placed.push_back(soldier);
    // Only the markers' positions are read; switched off they stay out of every query.
    points.SetActive(false);
    return placed;
}

}  // namespace content
