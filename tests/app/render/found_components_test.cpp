/*
 * Checks that lookups of lights follow the world as it changes, with no frame drawn. One test
 * counts the components found through the world's FoundComponents system, the other the point
 * lights that reach the gathered scene lighting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/FoundComponents.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/render/SceneLights.h"

namespace zedtest {
namespace {

using namespace engine;

class FoundComponentsTest : public ::testing::Test {
protected:
    GameObject& addLamp(const std::string& name) {
        GameObject& go = world.CreateObject(name);
        go.AddComponent<Light>([](Light& l) { l.type = LightType::Point; });
        return go;
    }
    std::size_t lampsFound() { return world.system<FoundComponents>().of<Light>().size(); }
    std::size_t lampsLit() { return GatherSceneLighting(world, {}).points.size(); }

    World world;
};

TEST_F(FoundComponentsTest, WhatIsFoundFollowsEachChangeOfTheWorldBetweenFrames) {
    GameObject& first = addLamp("First");
    ASSERT_EQ(lampsFound(), 1u);
    GameObject& parent = world.CreateObject("Parent");
    GameObject* second = &addLamp("Second");
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::size_t found;
    };
    // The cases run in order on one world, each starting from what the last one left. The first
    // changes nothing itself: Second was added after the earlier count of one, so two are due. The
    // last gives First another light after Second is destroyed, so two are found on a single
    // object.
    const Case cases[] = {
        {"a lamp added", [] {}, 2},
        {"a lamp's object deactivated", [&] { first.SetActive(false); }, 1},
        {"that object active again", [&] { first.SetActive(true); }, 2},
        {"a lamp moved under an inactive parent",
         [&] {
             parent.SetActive(false);
             second->transform().SetParent(&parent.transform());
         },
         1},
        {"that parent activated", [&] { parent.SetActive(true); }, 2},
        {"a lamp's object destroyed", [&] { world.Destroy(second); }, 1},
        {"a second light on one object", [&] { first.AddComponent<Light>(); }, 2},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(lampsFound(), c.found) << c.change;
        // Asking again with no change in between must give the same count, so a repeated lookup
        // neither loses nor doubles entries.
        EXPECT_EQ(lampsFound(), c.found) << c.change << ", asked again";
    }
}

TEST_F(FoundComponentsTest, TheFrameIsLitByTheLampsOfTheWorldAsItIsNow) {
    GameObject& lamp = addLamp("Lamp");
    EXPECT_EQ(lampsLit(), 1u);
    addLamp("Another");
    EXPECT_EQ(lampsLit(), 2u) << "a lamp added since the last frame shines";
    // Only the component is disabled; its object stays active, unlike in the SetActive cases
    // above.
    lamp.GetComponent<Light>()->setEnabled(false);
    EXPECT_EQ(lampsLit(), 1u) << "a lamp switched off goes out without any change to the hierarchy";
}

}  // namespace
}  // namespace zedtest
