#pragma once
// The chests the chest screen presents.
namespace game {

enum class ChestType { None = 0, Silver = 1, Golden = 2 };

}  // namespace game
