#pragma once
// The build indices of the game's scenes.

namespace game {

inline constexpr int kStartupScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kGameplayScene = 2;

}  // namespace game
