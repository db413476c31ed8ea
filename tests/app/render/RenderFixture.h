#pragma once
// A window, a renderer and a world with a camera, for tests that draw and read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace zedtest {

/// Pixels of a screenshot, addressed like screen points (origin bottom left, y up).
struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first, as in the file
    engine::Color at(int x, int y) const;
    engine::Color at(const engine::Vector3& screenPoint) const;
    /// Number of distinct colours (quantised to 5 bits a channel).
    int distinctColors() const;
};

/// How far apart two colours are (largest channel difference).
float ColorDistance(const engine::Color& a, const engine::Color& b);

/// Reads a PNG screenshot.
Shot ReadShot(const std::string& path);

/// Renders one frame of `world`, saves it as render-shots/<fileStem>.png in the build folder
/// and reads it back.
Shot DrawAndRead(engine::World& world, engine::Window& window, engine::Renderer& renderer, const std::string& fileStem);

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640, kHeight = 360;
    void SetUp() override;
    void TearDown() override;

    /// A camera at `position` looking at `target`, tagged MainCamera.
    engine::Camera& addCamera(engine::Vector3 position, engine::Vector3 target);
    /// addCamera's camera clearing to black, where nothing else is drawn; by default at the
    /// origin looking along +z (a frame for the UI alone).
    engine::Camera& addBlackCamera(engine::Vector3 position = {0, 0, 0}, engine::Vector3 target = {0, 0, 1});
    /// A canvas of one canvas unit per pixel, with the UI's own input routing off (tests tap it).
    engine::GameObject& addPixelCanvas();
    engine::GameObject& addShape(const std::string& name, engine::PrimitiveShape shape, engine::Vector3 position,
                                 engine::Vector3 scale, engine::Color color);
    /// addShape's shape as static geometry, which the light bake draws, with its surface material.
    engine::MeshRenderer& addStaticShape(const std::string& name, engine::PrimitiveShape shape,
                                         engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                         engine::SurfaceMaterial material = engine::SurfaceMaterial::Plain);
    /// Only ambient light of `ambient`, without fog, so a surface's colour reads straight off.
    void useFlatLight(engine::Color ambient);
    /// Renders one frame, saves it as <test name>.png in the build folder and reads it back.
    Shot shoot(const std::string& suffix = "");

    engine::World world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace zedtest
