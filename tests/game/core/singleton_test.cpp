/*
 * Checks the Singleton base class through a small component: finding a placed instance, creating
 * one on demand, dropping a duplicate and refusing access after quit. Instance() is static and
 * takes no World, so it serves whichever World is alive, and the tests keep just one alive at a
 * time.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/Singleton.h"

namespace game {
namespace {

class Registry : public Singleton<Registry> {
    ZED_COMPONENT(Registry)
public:
    int awakes = 0;
    // The base call comes first because it is what destroys a duplicate. The check after it looks
    // at both the component and its object, as either may have been marked, and keeps a rejected
    // copy from counting as awake.
    void Awake() override {
        Singleton<Registry>::Awake();
        if (isDestroyed() || gameObject().isDestroyed()) return;
        ++awakes;
    }
};

TEST(Singleton, ReadingTheInstanceWithoutOneCreatesAnObjectNamedAfterTheClass) {
    engine::World world;
    Registry* r = Registry::Instance();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject().name(), "Registry");
    EXPECT_EQ(Registry::Instance(), r);
    EXPECT_TRUE(Registry::HasInstance());
    // An instance made on demand goes to the persistent scene, so it does not belong to any scene
    // that is loaded later.
    EXPECT_EQ(r->gameObject().scene(), engine::kPersistentScene);
}

TEST(Singleton, AnExistingComponentInTheSceneIsFoundNotDuplicated) {
    engine::World world;
    auto& placed = world.CreateObject("Placed").AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &placed);
    EXPECT_EQ(world.FindObjectsOfType<Registry>().size(), 1u);
}

TEST(Singleton, ASecondCopyFromAReloadedSceneDestroysItselfAndTheFirstStays) {
    engine::World world;
    world.RegisterScene(1, "MainMenu", [](engine::World& w) { w.CreateObject("Menu").AddComponent<Registry>(); });
    world.LoadScene(1);
    Registry* first = Registry::Instance();
    // Loading the same scene again builds a second Registry, while the first has outlived the
    // scene it came from.
    world.LoadScene(1);
    world.Step(0.016f);
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<Registry>().size(), 1u);
    EXPECT_EQ(first->awakes, 1);
}

TEST(Singleton, AfterQuitTheInstanceIsNoneWithALogLineAndANewWorldStartsAfresh) {
    {
        engine::World world;
        Registry::Instance();
        world.Quit();
        EXPECT_TRUE(Registry::IsDestroyed());
        auto mark = world.log().mark();
        // After quit, a read gives null instead of creating an object, so code that runs during
        // shutdown has to check the result.
        EXPECT_EQ(Registry::Instance(), nullptr);
        EXPECT_TRUE(world.log().contains("Registry [Nub.Singleton] is already destroyed", mark));
    }
    // The block above has ended the first World by now, and the destroyed state does not carry
    // over to this one.
    engine::World next;
    EXPECT_NE(Registry::Instance(), nullptr);
}

}  // namespace
}  // namespace game
