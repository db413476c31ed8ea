// Kinematic parts under a kinematic body of their layer ride in that body's compound (one
// broadphase object for a living zombie) and still act as bodies of their own.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

constexpr int kPartLayer = 9;

class HostedBodies : public PhysicsTest {
protected:
    /// A kinematic body of `layer` with a small box, under `parent` at `local`.
    Rigidbody& part(const std::string& name, GameObject* parent, const Vector3& local, int layer = kPartLayer) {
        GameObject& go = world.CreateObject(name, parent);
        go.transform().setLocalPosition(local);
        go.setLayer(layer);
        go.AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {0.4f, 0.4f, 0.4f}; });
        return go.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    }
    /// A body of three parts: hips at `at`, a torso above them and a head above that.
    Rigidbody& figure(const Vector3& at) {
        Rigidbody& hips = part("hips", nullptr, at);
        Rigidbody& torso = part("torso", &hips.gameObject(), {0, 1, 0});
        part("head", &torso.gameObject(), {0, 1, 0});
        return hips;
    }
    std::optional<RaycastHit> shootAlongX(float height) {
        return physics.Raycast({-5, height, 0}, Vector3::right(), 20, LayerMask::Bit(kPartLayer));
    }
    int worldObjects() { return physics.scene().worldObjects(); }
};

TEST_F(HostedBodies, KinematicPartsOfOneLayerShareTheirTopBodysWorldObject) {
    figure({0, 0, 0});
    frames(1);
    EXPECT_EQ(worldObjects(), 1);
}

TEST_F(HostedBodies, APartOfAnotherLayerOrHeldByAJointStandsAlone) {
    Rigidbody& hips = figure({0, 0, 0});
    part("flag", &hips.gameObject(), {1, 0, 0}, kPartLayer + 1);
    Rigidbody& tail = part("tail", &hips.gameObject(), {-1, 0, 0});
    frames(1);
    EXPECT_EQ(worldObjects(), 2);
    tail.gameObject().AddComponent<CharacterJoint>([&](CharacterJoint& j) { j.connectedBody = &hips; });
    frames(1);
    EXPECT_EQ(worldObjects(), 3);
}

TEST_F(HostedBodies, AHitOnAHostedPartNamesThePartItsBodyAndItsObject) {
    figure({0, 0, 0});
    frames(1);
    const auto hit = shootAlongX(2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "head");
    EXPECT_EQ(hit->collider->gameObject().name(), "head");
    ASSERT_NE(hit->rigidbody, nullptr);
    EXPECT_EQ(&hit->rigidbody->gameObject(), hit->gameObject);
}

TEST_F(HostedBodies, AHostedPartFollowsItsPoseAndItsHost) {
    Rigidbody& hips = figure({0, 0, 0});
    Transform& head = *hips.transform().Find("torso/head");
    head.setLocalPosition({0, 2, 0});  // the head pose rises
    frames(1);
    EXPECT_FALSE(shootAlongX(2));
    EXPECT_TRUE(shootAlongX(3));
    hips.transform().setPosition({0, 5, 0});  // the whole figure walks up a step
    frames(1);
    EXPECT_FALSE(shootAlongX(3));
    ASSERT_TRUE(shootAlongX(8));
    EXPECT_EQ(shootAlongX(8)->gameObject->name(), "head");
}

TEST_F(HostedBodies, AHostedPartPushesADynamicBodyAndHearsTheCollisionItself) {
    Rigidbody& hips = figure({0, 0, 0});
    auto& heard = hips.transform().Find("torso/head")->gameObject().AddComponent<EventLog>();
    Rigidbody& crate = ball("crate", {1, 2, 0}, 0.3f);
    crate.useGravity = false;
    for (int i = 0; i < 30; ++i) {
        hips.transform().setPosition(hips.transform().position() + Vector3{0.05f, 0, 0});
        frames(1);
    }
    EXPECT_GT(crate.position().x, 1.3f);
    EXPECT_GT(heard.count("Collision:crate"), 0);
}

TEST_F(HostedBodies, APartTurnedDynamicLeavesItsHostAndFalls) {
    box("ground", {0, -10.5f, 0}, {20, 1, 20});
    Rigidbody& hips = figure({0, 0, 0});
    frames(1);
    Rigidbody& torso = *hips.transform().Find("torso")->gameObject().GetComponent<Rigidbody>();
    torso.isKinematic = false;
    frames(25);
    EXPECT_EQ(worldObjects(), 4);  // the ground, the hips, the torso and the head under it
    EXPECT_LT(torso.position().y, 0.5f);
    EXPECT_NEAR(hips.position().y, 0, 1e-6f);
}

TEST_F(HostedBodies, GuestsOfARemovedHostGetWorldObjectsOfTheirOwn) {
    Rigidbody& hips = figure({0, 0, 0});
    frames(1);
    world.Destroy(&hips);
    frames(1);
    EXPECT_EQ(worldObjects(), 2);  // the hips' box, now static; the torso hosting the head
    ASSERT_TRUE(shootAlongX(2));
    EXPECT_EQ(shootAlongX(2)->gameObject->name(), "head");
    ASSERT_TRUE(shootAlongX(0));
    EXPECT_EQ(shootAlongX(0)->rigidbody, nullptr);
}

TEST_F(HostedBodies, MovePositionTakesAHostedPartThereAtTheNextStep) {
    Rigidbody& hips = figure({0, 0, 0});
    Rigidbody& torso = *hips.transform().Find("torso")->gameObject().GetComponent<Rigidbody>();
    frames(1);
    torso.MovePosition({0, 4, 0});
    frames(1);
    EXPECT_NEAR(Vector3::Distance(torso.transform().position(), {0, 4, 0}), 0, 1e-5f);
    frames(1);
    EXPECT_TRUE(shootAlongX(4));
}

}  // namespace
}  // namespace engine::test
