/*
 * Renders particles through a real camera and checks pixels where they should and should not
 * appear. The fixture points a camera along +z against plain black, so a yellow pixel can only
 * come from a particle. Tests place particles by hand, shoot a frame and project world points back
 * to the screen with the same camera to know which pixel to read.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/fx/ParticleSystem.h"

namespace zedtest {
namespace {

using namespace engine;

class ParticleRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &addCamera({0, 1, 0}, {0, 1, 10});
        camera->clearFlags = CameraClear::SolidColor;
        camera->backgroundColor = Color::black();
    }
    // Builds a system that does not play on awake and fills it with given points, so nothing is
    // emitted or simulated and positions stay exact. Points are read in the chosen space: world
    // positions, or offsets from the system.
    ParticleSystem& addSystem(Vector3 position, SimulationSpace space, const std::vector<Vector3>& points) {
        GameObject& go = world.CreateObject("Sparks");
        go.transform().setPosition(position);
        ParticleSystem& system = go.AddComponent<ParticleSystem>([&](ParticleSystem& s) {
            s.playOnAwake = false;
            s.simulationSpace = space;
        });
        std::vector<Particle> particles;
        for (Vector3 p : points) {
            Particle particle;
            particle.position = p;
            particle.size = 0.6f;
            particle.color = Color(1, 0.9f, 0.1f, 1);
            particle.remainingLifetime = particle.startLifetime = 5;
            particles.push_back(particle);
        }
        system.SetParticles(particles, static_cast<int>(particles.size()));
        return system;
    }
    static bool yellow(const Color& c) { return c.r > 0.6f && c.g > 0.5f && c.b < 0.3f; }
    Camera* camera = nullptr;
};

TEST_F(ParticleRenderTest, ParticlesDrawAsDiscsWhereTheyAre) {
    addSystem({0, 0, 0}, SimulationSpace::World, {{-1, 1, 5}, {1.5f, 0.5f, 6}});
    Shot shot = shoot();
    EXPECT_TRUE(yellow(shot.at(camera->WorldToScreenPoint({-1, 1, 5}))));
    EXPECT_TRUE(yellow(shot.at(camera->WorldToScreenPoint({1.5f, 0.5f, 6}))));
    // The midpoint is about 1.37 units from either centre, well beyond the 0.3 radius of a
    // particle of size 0.6.
    EXPECT_FALSE(yellow(shot.at(camera->WorldToScreenPoint({0.25f, 0.75f, 5.5f})))) << "between them is empty";
}

TEST_F(ParticleRenderTest, LocalSpaceParticlesMoveWithTheirSystem) {
    ParticleSystem& system = addSystem({0, 0, 0}, SimulationSpace::Local, {{0, 1, 5}});
    // Moved after the particles are set, so the offset must be applied when drawing: (0, 1, 5)
    // plus (1.5, 0, 1) gives (1.5, 1, 6).
    system.transform().setPosition({1.5f, 0, 1});
    Shot shot = shoot();
    EXPECT_TRUE(yellow(shot.at(camera->WorldToScreenPoint({1.5f, 1, 6}))));
    EXPECT_FALSE(yellow(shot.at(camera->WorldToScreenPoint({0, 1, 5}))));
}

TEST_F(ParticleRenderTest, ParticlesOutsideTheCullingMaskAreNotDrawn) {
    addSystem({0, 0, 0}, SimulationSpace::World, {{0, 1, 5}}).gameObject().setLayer(5);
    camera->cullingMask = ~(1 << 5);
    // One colour means the background alone; a single particle pixel would add a second.
    EXPECT_EQ(shoot().distinctColors(), 1);
}

}  // namespace
}  // namespace zedtest
