/*
 * Sets off barrels, grenades and rockets near zombies and counts what is left in the world by
 * object name. Explosions and wrecks are bare marker objects, so a blast is seen as one more live
 * object with a given name. A barrel blows up in the step after its hit points run out, whether
 * through damage, a direct write or the grenade control, and the zombies in reach are killed then.
 * The kills, grenades and blasts are read from the key store.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/explosive.h"
#include "game/gameplay/rocket.h"
#include "tests/game/gameplay/ZombieFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The lambda keeps only the pointer, so the name must outlive the prefab; the callers pass string
// literals.
engine::Prefab Marked(const char* name) {
    return engine::Prefab{name, [name](engine::World& w) -> GameObject& { return w.CreateObject(name); }};
}

class Explosives : public ZombieScene {
protected:
    engine::Text* grenadeText = nullptr;

    void SetUp() override {
        // Must come first: hud is null until the scene has been built.
        BuildScene(0);
        grenadeText = &world.CreateObject("GrenadeText").AddComponent<engine::Text>();
        hud->grenadeText = grenadeText;
    }
    // At y = 0.6 the 1.2 high box rests on y = 0. The returned reference ends with the object, so
    // it must not be used after an ordinary barrel has exploded; a grenade barrel survives its
    // blasts.
    explosive& Barrel(Vector3 at, bool grenadeBarrel = false) {
        engine::World::BuildScope scope(world);
        GameObject& go = world.CreateObject("Barrel");
        go.transform().setPosition(at);
        go.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(0.7f, 1.2f, 0.7f); });
        return go.AddComponent<explosive>([&](explosive& e) {
            e.grenadeBarrel = grenadeBarrel;
            e.explosion = Marked("BarrelExplosion");
            e.spawnobject = Marked("BarrelWreck");
        });
    }
    int Live(const std::string& name) const {
        int n = 0;
        // Skips objects that are marked destroyed but still in the world's list, which would
        // otherwise be counted as live.
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroyed()) ++n;
        return n;
    }
    void Step(int frames = 1) { world.StepFrames(frames, 1.0f / 60); }
};

TEST_F(Explosives, ABarrelShotTwiceForThirtyExplodesOnTheSecondHit) {
    explosive& barrel = Barrel(Vector3(0, 0.6f, 0));
    GameObject* object = &barrel.gameObject();
    Step();
    // Sent by name, the way a caller that does not know the component would do it. One hit of 30
    // must leave the barrel standing; the second brings the damage to 60.
    object->SendMessage("Damage", engine::Value(30.0f));
    Step();
    EXPECT_EQ(Live("BarrelExplosion"), 0);
    object->SendMessage("Damage", engine::Value(30.0f));
    Step();
    EXPECT_EQ(Live("BarrelExplosion"), 1);
    EXPECT_EQ(Live("BarrelWreck"), 1);
    EXPECT_EQ(Live("Barrel"), 0) << "an ordinary barrel is gone";
    EXPECT_EQ(Key("barrelCount"), 1);
}

TEST_F(Explosives, ABlastKillsEveryZombieInReachAsANonHeadshotKillAndSparesTheRest) {
    // Two zombies stand 2 and about 2.1 units from the barrel on the ground plane, the third 8
    // units away.
    GameObject& near = AddZombie({.position = Vector3(2, 0, 0)});
    GameObject& alsoNear = AddZombie({.position = Vector3(-1.5f, 0, 1.5f)});
    GameObject& far = AddZombie({.position = Vector3(8, 0, 0)});
    explosive& barrel = Barrel(Vector3(0, 0.6f, 0));
    Step();
    Damage(near).hp = 900;
    // Writing the field directly skips Damage, so the barrel has to notice the empty hit points in
    // its own update.
    barrel.hitpoints = 0;
    Step();
    EXPECT_LE(Damage(near).hp, 0) << "1000 beats any health below it";
    EXPECT_LE(Damage(alsoNear).hp, 0);
    EXPECT_GT(Damage(far).hp, 0);
    EXPECT_EQ(Key("zmbiekilled"), 2);
    EXPECT_EQ(Key("headCount"), 0);
}

TEST_F(Explosives, TheGrenadeControlSpendsAGrenadeEveryThreeSecondsUntilNoneIsLeft) {
    world.store().setInt("grenade", 3);
    explosive& barrel = Barrel(Vector3(0, 0.6f, 0), true);
    Step();
    // The key is never released, so the later blasts come from holding it, each one as the 3 s
    // lock runs out.
    world.input().SetKey(engine::KeyCode::K, true);
    Step();
    EXPECT_EQ(Key("grenade"), 2);
    EXPECT_EQ(grenadeText->text, "2");
    EXPECT_TRUE(world.log().contains("grenade"));
    Step();
    EXPECT_EQ(Live("BarrelExplosion"), 1);
    EXPECT_FLOAT_EQ(barrel.hitpoints, 50) << "ready again at once";
    EXPECT_EQ(Live("BarrelWreck"), 1);
    world.StepSeconds(2.9f);
    EXPECT_EQ(Key("grenade"), 2) << "locked for 3 s";
    // About 9.2 s have now passed since the first grenade, enough for the second near 3 s and the
    // third near 6 s. The 4 s after that would allow another, but the count must stay at 0 and not
    // go negative.
    world.StepSeconds(6.3f);
    EXPECT_EQ(Key("grenade"), 0);
    world.StepSeconds(4);
    EXPECT_EQ(Key("grenade"), 0);
    EXPECT_EQ(Key("grenadeee"), 3);
    EXPECT_EQ(Live("Barrel"), 1) << "the grenade barrel stays";
}

TEST_F(Explosives, WithNoGrenadeTheControlDoesNothing) {
    world.store().setInt("grenade", 0);
    Barrel(Vector3(0, 0.6f, 0), true);
    world.input().SetKey(engine::KeyCode::K, true);
    world.StepSeconds(1);
    EXPECT_EQ(Live("BarrelExplosion"), 0);
    EXPECT_EQ(Key("grenadeee"), 0);
}

TEST_F(Explosives, ShootingTheGrenadeBarrelSetsItOffWithoutSpendingAGrenade) {
    world.store().setInt("grenade", 2);
    explosive& barrel = Barrel(Vector3(0, 0.6f, 0), true);
    Step();
    barrel.Damage(60);
    Step();
    EXPECT_EQ(Live("BarrelExplosion"), 1);
    EXPECT_EQ(Key("grenade"), 2);
    // This key counts blasts of the grenade barrel, not grenades spent, so it rises although the
    // stock stays at 2.
    EXPECT_EQ(Key("grenadeee"), 1);
}

class Rockets : public Explosives {
protected:
    // No speed is given here, so the flight comes from the rocket component itself. Gravity is
    // off, which keeps the rocket at its launch height.
    rocket& Launch(Vector3 at) {
        engine::World::BuildScope scope(world);
        GameObject& go = world.CreateObject("Rocket");
        go.transform().setPosition(at);
        go.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(0.2f, 0.2f, 0.6f); });
        go.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.useGravity = false; });
        return go.AddComponent<rocket>([](rocket& r) { r.explosion = Marked("RocketExplosion"); });
    }
};

TEST_F(Rockets, ARocketThatTouchesNothingRemovesItselfWithoutABlast) {
    Launch(Vector3(0, 30, 0));
    // 4.9 s and then 5.1 s bracket the rocket's life of 5 s; at height 30 there is nothing for it
    // to hit.
    world.StepSeconds(4.9f);
    EXPECT_EQ(Live("Rocket"), 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(Live("Rocket"), 0);
    EXPECT_EQ(Live("RocketExplosion"), 0);
}

TEST_F(Rockets, ARocketExplodesOnTheFirstWallItTouchesAndKillsZombiesInReach) {
    // The zombie stands beside the flight path, 1.5 to the side and just before the wall's near
    // face at z = 9.75, so it is the blast at the wall that has to reach it.
    GameObject& zombie = AddZombie({.position = Vector3(1.5f, 0, 9)});
    GameObject& wall = world.CreateObject("Wall");
    wall.transform().setPosition(Vector3(0, 1, 10));
    wall.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(6, 4, 0.5f); });
    Launch(Vector3(0, 1, 2));
    ASSERT_TRUE([&] {
        // Checks after each single frame and stops at the first blast; 300 frames are 5 s, as long
        // as a rocket lasts.
        for (int i = 0; i < 300 && Live("RocketExplosion") == 0; ++i) Step();
        return Live("RocketExplosion") == 1;
    }());
    Step();
    EXPECT_EQ(Live("Rocket"), 0);
    EXPECT_LE(Damage(zombie).hp, 0);
    EXPECT_EQ(Key("barrelCount") + Key("grenadeee"), 0) << "rockets count for no achievement";
}

}  // namespace
}  // namespace game::test
