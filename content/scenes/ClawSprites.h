#pragma once
// The pain flash's pictures, drawn by code: a red wash over the whole screen torn by three or
// four curved claw scratches, each picture with its own rake of marks.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

/// Adds the pictures to the world's sprite library (once) and returns their names.
std::vector<std::string> ClawSprites(engine::World& world);

}  // namespace content
