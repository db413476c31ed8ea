#pragma once
// The five stage arenas of the gameplay scene, one per zone, side by side along x:
//
//   0 "Street"     asphalt between shop fronts, parked cars, street lamps, fire-escape ladder
//   1 "Yard"       grass inside fences, shed with a roof ladder, trees, hay, a well
//   2 "Warehouse"  concrete floor, shelf rows, crate stacks, catwalk with a ladder
//   3 "Parking"    a parking deck: pillars, cars, barriers, a ladder to the upper deck
//   4 "Graveyard"  dark soil, tombstones, crypt with a roof ladder, dead trees, iron fence
//
// Each arena root ("Zone0" … "Zone4") carries the LightingZone of its mood (ambient light, fog,
// sky and moon or sun, so every zone reads as its own place) and holds "Geometry" (static colliders: the navigation
// mesh's input), "Props", "Lights", "PlayerStart", "ZombieSpawns" (eight "Spawn" markers along
// its walls), the barrel placeholder "ExplosiveBarrel" and a "Ladder". An arena is 40 x 40 m
// inside its walls, centred on its root.
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr int kZoneArenas = 5;
/// Distance between the centres of neighbouring arenas along x.
inline constexpr float kArenaSpacing = 120;
/// Half the inner width of an arena.
inline constexpr float kArenaHalf = 20;

struct ZoneArena {
    std::string name;
    engine::GameObject* root = nullptr;
    engine::GameObject* playerStart = nullptr;
    /// Start look angles in degrees (yaw towards the arena's middle).
    engine::Vector3 lookAngles;
    engine::GameObject* barrel = nullptr;
    std::vector<engine::GameObject*> spawns;
    engine::GameObject* ladder = nullptr;
};

/// Builds the arenas under new roots; the result is in zone order.
std::vector<ZoneArena> BuildZoneArenas(engine::World& world);

/// The centre of arena `zone` in world space.
engine::Vector3 ArenaCentre(int zone);

}  // namespace content
