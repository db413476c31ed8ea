/*
 * Checks that a Light can be switched off and on without losing its settings, that its fields can
 * be written through a FieldVisitor, and that LightingSettings computes fog by mode. The settings
 * object belongs to the World, which hands out the same instance at every request in these tests.
 * The fog cases run as a parameterised suite over one fixed density and range.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/fx/LightingSettings.h"

namespace engine::test {
namespace {

TEST(Lights, ALightIsFoundWhileEnabledAndKeepsItsSettings) {
    World world;
    auto& lamp = world.CreateObject("lamp").AddComponent<Light>([](Light& l) {
        l.type = LightType::Point;
        l.color = Color(1, 0.8f, 0.6f, 1);
        l.intensity = 2.5f;
        l.range = 12;
    });
    lamp.setEnabled(false);
    EXPECT_FALSE(lamp.isActiveAndEnabled());
    lamp.setEnabled(true);
    EXPECT_TRUE(lamp.isActiveAndEnabled());
    ASSERT_EQ(world.FindObjectsOfType<Light>().size(), 1u);
    EXPECT_FLOAT_EQ(lamp.intensity, 2.5f);
    EXPECT_EQ(lamp.type, LightType::Point);
}

TEST(Lights, TheInspectorReadsAndWritesTheLightsFields) {
    World world;
    auto& lamp = world.CreateObject("lamp").AddComponent<Light>();
    ASSERT_EQ(lamp.callOperation("nothing", {}), CallStatus::NotFound);
    struct Writer : FieldVisitor {
        // Fields calls this for the light's fields by name; the value is written through the
        // reference, and set reports whether it was taken.
        void visitField(std::string_view name, const FieldRef& ref) override {
            if (name == "intensity") ok = ref.set(Value(0.25f));
        }
        bool ok = false;
    } writer;
    lamp.Fields(writer);
    EXPECT_TRUE(writer.ok);
    EXPECT_FLOAT_EQ(lamp.intensity, 0.25f);
}

struct FogCase {
    FogMode mode;
    float distance;
    float expected;
};

class Fog : public ::testing::TestWithParam<FogCase> {};

TEST_P(Fog, TheFogFactorFallsWithDistanceByItsMode) {
    World world;
    auto& lighting = world.system<LightingSettings>();
    lighting.fog = true;
    lighting.fogMode = GetParam().mode;
    lighting.fogDensity = 0.1f;
    lighting.fogStartDistance = 10;
    lighting.fogEndDistance = 30;
    EXPECT_NEAR(lighting.FogFactor(GetParam().distance), GetParam().expected, 1e-4f);
}

// Linear fog is (30 - distance) / (30 - 10), held within 0 and 1, so distance 20 gives 0.5. With
// density 0.1, the exponential mode at 10 gives e^-1 = 0.3679. The squared mode squares the
// exponent first, so it agrees at 10 but falls to e^-4 = 0.0183 at 20.
INSTANTIATE_TEST_SUITE_P(Modes, Fog,
                         ::testing::Values(FogCase{FogMode::Linear, 5, 1}, FogCase{FogMode::Linear, 20, 0.5f},
                                           FogCase{FogMode::Linear, 40, 0},
                                           FogCase{FogMode::Exponential, 10, 0.367879f},
                                           FogCase{FogMode::ExponentialSquared, 10, 0.367879f},
                                           FogCase{FogMode::ExponentialSquared, 20, 0.0183156f}));

TEST(Fog, WithoutFogEverythingKeepsItsColour) {
    World world;
    auto& lighting = world.system<LightingSettings>();
    // Fog is off by default, and the factor is then 1 however far the point lies.
    EXPECT_FLOAT_EQ(lighting.FogFactor(1000), 1.0f);
    EXPECT_EQ(&lighting, &world.system<LightingSettings>()) << "one per world";
}

}  // namespace
}  // namespace engine::test
