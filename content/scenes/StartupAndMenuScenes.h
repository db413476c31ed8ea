#pragma once
// Registers the start-up scene (build index 0) and the menu scene (1, "MainMenu").
namespace engine {
class World;
}

namespace content {

void RegisterStartupAndMenuScenes(engine::World& world);

}  // namespace content
