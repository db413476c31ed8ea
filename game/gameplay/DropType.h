#pragma once
// The four kinds of drop object a dead zombie scatters; each flies to its own HUD counter.

namespace game {

enum class DropType { Shards = 0, TravelPoints = 1, Fragments = 2, Blueprints = 3 };

}  // namespace game
