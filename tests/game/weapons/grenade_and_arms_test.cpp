/*
 * Checks the grenade arm, the grenade it releases and the melee arm, each on its own without a
 * gun. A throw takes one from the selector's count, plays the arm's clip and creates the
 * projectile after a delay. The grenade then waits for its fuse and leaves an explosion that hurts
 * the zombies in reach. The melee arm plays a swing and, partway through it, has the hit scan cast
 * a ray. Helpers build small prefabs and clips, and timed steps place the checks before and after
 * each delay.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/DamageManager.h"
#include "game/weapons/ExplosionBlast.h"
#include "game/weapons/grenade.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/throwgrenade.h"
#include "game/weapons/weaponselector.h"
#include "tests/game/gameplay/ZombieFixture.h"
#include "tests/game/weapons/HitScanFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Puts the selector on the existing playerController and adds a separate hit scan at height 1.5,
// the height at which the arms and the melee target are placed. One frame runs before a test
// builds its arm.
class Arms : public ZombieScene {
protected:
    weaponselector* selector = nullptr;
    raycastfire* hitScan = nullptr;

    void SetUp() override {
        BuildScene(0);
        GameObject& body = *world.Find("playerController");
        selector = &body.AddComponent<weaponselector>();
        hitScan = &world.CreateObject("HitScan").AddComponent<raycastfire>();
        hitScan->transform().setPosition(Vector3(0, 1.5f, 0));
        Step();
    }
    void Step(int frames = 1) { world.StepFrames(frames, 1.0f / 60); }
    // Skips objects already marked destroyed, since they can still be in the world's list and
    // would be counted as present.
    int Live(const std::string& name) const {
        int n = 0;
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroyed()) ++n;
        return n;
    }
    // A name and a length are all these tests need: the clips serve for timing and move nothing.
    static engine::AnimationClipRef Clip(const char* name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        return clip;
    }
    static engine::Prefab Explosion(float radius) {
        // The radius is captured by value because the builder runs when the prefab is
        // instantiated, after this function has returned.
        return engine::Prefab{"Explosion", [radius](engine::World& w) -> GameObject& {
                                  GameObject& go = w.CreateObject("Explosion");
                                  go.AddComponent<ExplosionBlast>([&](ExplosionBlast& b) { b.radius = radius; });
                                  return go;
                              }};
    }
    static engine::Prefab Thrown() {
        return engine::Prefab{"Grenade", [](engine::World& w) -> GameObject& {
                                  GameObject& go = w.CreateObject("Grenade");
                                  go.AddComponent<engine::SphereCollider>([](auto& c) { c.radius = 0.05f; });
                                  // Without gravity the grenade moves only when pushed. One that
                                  // is merely placed hangs where it was put, at a known distance
                                  // from the zombies.
                                  go.AddComponent<engine::Rigidbody>([](auto& b) { b.useGravity = false; });
                                  go.AddComponent<grenade>([](grenade& g) { g.explosion = Explosion(5); });
                                  return go;
                              }};
    }
    throwgrenade& GrenadeArm() {
        engine::World::BuildScope scope(world);
        GameObject& arm = world.CreateObject("GrenadeArm");
        arm.transform().setPosition(Vector3(0, 1.5f, 0));
        arm.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
            // Only a throw may start the clip, or the IsPlaying check would prove nothing.
            a.playAutomatically = false;
            a.AddClip(Clip("throwAnim", 1.2f));
        });
        return arm.AddComponent<throwgrenade>([](throwgrenade& t) {
            t.ejectdelay = 0.5f;
            t.projectile = Thrown();
        });
    }
};

TEST_F(Arms, TheArmSpendsTheLastGrenadeAndRefusesTheNextThrow) {
    throwgrenade& arm = GrenadeArm();
    selector->grenade = 1;
    arm.gameObject().SendMessage("throwstuff");
    EXPECT_EQ(selector->grenade, 0);
    EXPECT_TRUE(arm.myanimation->IsPlaying("throwAnim"));
    // Outlasts both the 1.2 s clip and the 0.5 s delay, so the next throw can be refused only for
    // want of a grenade.
    world.StepSeconds(1.5f);
    arm.gameObject().SendMessage("throwstuff");
    world.StepSeconds(1);
    EXPECT_EQ(selector->grenade, 0);
    EXPECT_EQ(Live("Grenade"), 1) << "one thrown, none for the refused throw";
}

TEST_F(Arms, TheGrenadeLeavesAfterTheDelayPushedForward) {
    throwgrenade& arm = GrenadeArm();
    selector->grenade = 2;
    arm.throwstuff();
    // Still 0.05 s short of the release. The next step ends at 0.75 s, which leaves the grenade
    // about a quarter of a second of flight.
    world.StepSeconds(0.45f);
    EXPECT_EQ(Live("Grenade"), 0);
    world.StepSeconds(0.3f);
    GameObject* thrown = world.Find("Grenade");
    ASSERT_NE(thrown, nullptr);
    EXPECT_GT(thrown->transform().position().z, 0.1f) << "moving along the arm's forward axis";
}

TEST_F(Arms, AThrowCutOffBeforeTheReleaseMakesNoGrenade) {
    throwgrenade& arm = GrenadeArm();
    selector->grenade = 2;
    arm.throwstuff();
    world.StepSeconds(0.2f);
    // The release is due at 0.5 s, and switching the arm off at 0.2 s cancels it. The count went
    // from 2 to 1 when the throw began and is not given back.
    arm.gameObject().SetActive(false);
    world.StepSeconds(1);
    EXPECT_EQ(Live("Grenade"), 0);
    EXPECT_EQ(selector->grenade, 1) << "the one spent stays spent";
}

TEST_F(Arms, AShotGrenadeStillWaitsForItsFuseAndItsBlastKillsZombiesInReach) {
    // The blast has a radius of 5 around x = 0, so the zombie 3 units to the side is inside it and
    // the one at 12 is well outside.
    GameObject& near = AddZombie({.position = Vector3(3, 0, 5)});
    GameObject& far = AddZombie({.position = Vector3(12, 0, 5)});
    GameObject& thrown = *world.Instantiate(Thrown(), Vector3(0, 0.5f, 5), engine::Quaternion::identity());
    Step();
    thrown.SendMessage("Damage", engine::Value(500.0f));
    // It started with 50, and 50 - 500 = -450. Falling below zero does not set it off; only the
    // fuse does.
    EXPECT_FLOAT_EQ(thrown.GetComponent<grenade>()->hitpoints, -450);
    // Together with the single frame above, about 1.92 s have passed, just under the fuse of 2 s.
    // The next step goes past it.
    world.StepSeconds(1.9f);
    EXPECT_EQ(Live("Explosion"), 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(Live("Grenade"), 0);
    EXPECT_EQ(Live("Explosion"), 1);
    // The blast needs a frame of its own after it appears before the damage can be read.
    Step();
    EXPECT_LE(Damage(near).hp, 0);
    EXPECT_GT(Damage(far).hp, 0);
}

TEST_F(Arms, ASecondMeleeWhileTheSwingPlaysDoesNothing) {
    GameObject& target = world.CreateObject("Target");
    target.transform().setPosition(Vector3(0, 1.5f, 1.5f));
    target.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(2, 2, 0.2f); });
    auto& probe = target.AddComponent<MessageProbe>();
    GameObject& armObject = world.CreateObject("MeleeArm");
    const auto swing = Clip("swing", 0.5f);
    // Carries the component out of the block, so that the build scope is closed before the first
    // message is sent.
    meleeWeapon* built = nullptr;
    {
        engine::World::BuildScope scope(world);
        armObject.AddComponent<engine::LegacyAnimation>([&](engine::LegacyAnimation& a) {
            a.playAutomatically = false;
            a.AddClip(swing);
        });
        built = &armObject.AddComponent<meleeWeapon>([&](meleeWeapon& m) {
            m.attackAnims = {swing};
            m.rayfirer = &hitScan->gameObject();
        });
    }
    meleeWeapon& arm = *built;
    armObject.SendMessage("melee");
    world.StepSeconds(0.1f);
    // Sent 0.1 s into a swing of 0.5 s. If it were accepted, a second ray would follow at about
    // 0.3 s, which the last wait, ending at 0.75 s, would catch.
    armObject.SendMessage("melee");
    world.StepSeconds(0.15f);
    EXPECT_EQ(probe.damage.size(), 1u) << "cast 0.2 s after the swing began";
    world.StepSeconds(0.5f);
    EXPECT_EQ(probe.damage.size(), 1u);
    // The arm was given only the object in rayfirer and has taken the raycastfire component from
    // it.
    EXPECT_EQ(arm.weaponfirer.get(), hitScan);
}

}  // namespace
}  // namespace game::test
