#pragma once
// Where soldiers fight: from the third arena (zone index 2) on, an enemy squad of three to five
// soldiers of different types at authored patrol, alert and cover points (one on the ladder
// platform's roof, and from zone index 3 on a rocket launcher at the far end), and one ally near the player's start who takes on the squad. The soldiers
// are root objects of the scene (their tag is their side) and start inactive; the wave system
// switches on its zone's squad in a stage level (Zones::soldiers). Their points are markers
// under the arena's "SoldierPoints", which stays switched off (only positions are read).
#include <vector>

#include "content/scenes/ZoneArenas.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr int kFirstSoldierZone = 2;

/// The squad and ally of `zone` (none before kFirstSoldierZone), aimed at `player`.
std::vector<engine::GameObject*> PlaceSoldiers(engine::World& world, const ZoneArena& arena, int zone,
                                               engine::GameObject& player);

}  // namespace content
