#pragma once
// The build list: 0 the start-up scene, 1 "MainMenu", 2 "Gameplay".
namespace engine {
class World;
}

namespace content {

void RegisterAllScenes(engine::World& world);

}  // namespace content
