// Rigid bodies: gravity, poses written back, kinematic following, forces and their modes,
// explosions, constraints, determinism.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

namespace engine::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ADynamicBodyFallsAndRestsOnTheGroundThroughItsTransform) {
    box("ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& rock = ball("rock", {0, 3, 0});
    // Ten steps are 0.2 s; at 9.81 m/s² that gives nearly -2 m/s, well past the -1 asked for
    // below.
    frames(10);
    EXPECT_LT(rock.transform().position().y, 3.0f);
    EXPECT_LT(rock.velocity().y, -1.0f);
    frames(150);
    // The ground's top is at -0.5 + 1/2 = 0, so the centre of the ball rests one radius above it.
    EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rock.velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(Bodies, GravityIsOptionalPerBody) {
    Rigidbody& balloon = ball("balloon", {0, 3, 0});
    balloon.useGravity = false;
    frames(20);
    EXPECT_FLOAT_EQ(balloon.position().y, 3.0f);
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody& rock = ball("rock", {0, 0, 0});
    rock.useGravity = false;
    // The body takes part in a step first, so the move below changes the pose of a body that is
    // already being simulated.
    frames(1);
    rock.transform().setPosition({5, 0, 0});
    frames(1);
    EXPECT_NEAR(rock.position().x, 5.0f, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Rigidbody& pusher = ball("pusher", {-2, 0.5f, 0}, 0.5f, true);
    Rigidbody& crate = ball("crate", {0, 0.5f, 0});
    crate.useGravity = false;
    // 40 moves of 0.05 m bring the pusher from x = -2 to 0. With two radii of 0.5 it meets the
    // crate at x = -1, halfway through, and from then on drives it ahead to about x = 1; the check
    // leaves some slack.
    for (int i = 0; i < 40; ++i) {
        pusher.transform().setPosition(pusher.transform().position() + Vector3{0.05f, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(pusher.position().x, 0.0f, 1e-4f);  // nothing pushes a kinematic body back
    EXPECT_GT(crate.position().x, 0.9f);
}

TEST_F(Bodies, MovePositionTakesAKinematicBodyThereAtTheNextStep) {
    Rigidbody& platform = ball("platform", {0, 0, 0}, 0.5f, true);
    platform.MovePosition({1, 2, 3});
    // The call only notes the target: the transform stays put until a step has run.
    EXPECT_EQ(platform.transform().position(), Vector3(0, 0, 0));
    frames(1);
    EXPECT_NEAR(Vector3::Distance(platform.transform().position(), {1, 2, 3}), 0, 1e-5f);
}

// Force and Impulse are divided by the mass, Acceleration and VelocityChange are not; Force and
// Acceleration are also scaled by the length of the step. The second Impulse case, with 5 kg,
// expects 2 m/s where 2 kg gave 5.
TEST_F(Bodies, ForceModesScaleWithMassOrNot) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;
    } cases[] = {
        // One step of 0.02 s: a force of 10 N on 2 kg gives 0.1 m/s; an impulse of 10 N s gives 5 m/s.
        {ForceMode::Force, 2, 10.0f / 2 * kFrame}, {ForceMode::Acceleration, 2, 10.0f * kFrame},
        {ForceMode::Impulse, 2, 10.0f / 2},        {ForceMode::VelocityChange, 2, 10.0f},
        {ForceMode::Impulse, 5, 10.0f / 5},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Every case adds a body to the same world. Starting each one 10 m further on, the first
        // at x = 10, keeps it clear of earlier ones that still coast at up to 10 m/s, which is 0.2
        // m per step.
        Rigidbody& b = ball("b", {x += 10, 0, 0});
        b.useGravity = false;
        b.mass = c.mass;
        frames(1);
        b.AddForce({10, 0, 0}, c.mode);
        frames(1);
        EXPECT_NEAR(b.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode) << " mass " << c.mass;
    }
}

TEST_F(Bodies, RelativeForceAndTorqueUseTheBodysAxes) {
    Rigidbody& b = ball("b", {0, 0, 0});
    b.useGravity = false;
    b.transform().setRotation(Quaternion::Euler(0, 90, 0));  // forward is now +x
    frames(1);
    b.AddRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
    b.AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);  // about local x = world -z
    frames(1);
    // Had the push been taken in world axes, the 4 would show up in z, and the spin in x instead
    // of z.
    EXPECT_NEAR(b.velocity().x, 4, 1e-3f);
    EXPECT_NEAR(b.velocity().z, 0, 1e-3f);
    EXPECT_NEAR(b.angularVelocity().z, -1, 1e-3f);
}

TEST_F(Bodies, AForceOffCentreAlsoTurnsTheBody) {
    Rigidbody& b = ball("b", {0, 0, 0});
    b.useGravity = false;
    frames(1);
    // The lever arm (1, 0, 0) crossed with the impulse (0, 0, 10) gives (0, -10, 0), so the spin
    // is about y. The check below takes the absolute value and leaves its direction open.
    b.AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
    frames(1);
    EXPECT_GT(b.velocity().z, 1.0f);
    EXPECT_GT(std::abs(b.angularVelocity().y), 0.5f);
}

TEST_F(Bodies, FrozenRotationKeepsABodyUpright) {
    Rigidbody& b = ball("b", {0, 0, 0});
    b.useGravity = false;
    b.constraints = RigidbodyConstraints::FreezeRotation;
    frames(1);
    // Torque about all three axes, so that one axis left free would show in the spin or in the
    // rotation.
    b.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    frames(10);
    EXPECT_EQ(b.angularVelocity(), Vector3());
    EXPECT_EQ(b.rotation(), Quaternion::identity());
}

TEST_F(Bodies, DragSlowsABodyDown) {
    Rigidbody& b = ball("b", {0, 0, 0});
    b.useGravity = false;
    b.drag = 1.0f;
    frames(1);
    b.setVelocity({10, 0, 0});
    frames(50);  // one second: about 10 / (1 + 0.02)^50
    // Each step divides the speed by 1 + drag * step = 1.02, which leaves about 3.7 of the 10 m/s.
    EXPECT_NEAR(b.velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(Bodies, ABodyAtRestFallsAsleepAndAPushWakesIt) {
    box("ground", {0, -0.5f, 0}, {10, 1, 10});
    // Starts just touching the ground, so the frames that follow are spent settling and not
    // falling.
    Rigidbody& rock = ball("rock", {0, 0.5f, 0});
    frames(200);
    EXPECT_TRUE(rock.IsSleeping());
    // The push itself has to wake the body; nothing else in the scene touches it or changes. At 5
    // m/s it would cover 0.5 m in five steps without friction, and 0.1 m is asked for.
    rock.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    frames(5);
    EXPECT_FALSE(rock.IsSleeping());
    EXPECT_GT(rock.position().z, 0.1f);
}

TEST_F(Bodies, AFastBodyWithContinuousDetectionStopsAtAThinWall) {
    // Fills z from 4.975 to 5.025. Moved in plain steps of 6 m, the shot would go from z = 0 to z
    // = 6 without ever overlapping it, so a position short of 5 shows that the path between the
    // poses was tested.
    box("wall", {0, 0, 5}, {4, 4, 0.05f});
    Rigidbody& shot = ball("shot", {0, 0, 0}, 0.05f);
    shot.useGravity = false;
    shot.collisionDetectionMode = CollisionDetectionMode::Continuous;
    frames(1);
    shot.setVelocity({0, 0, 300});  // 6 m per step
    frames(3);
    EXPECT_LT(shot.position().z, 5.0f);
}

// On its first contact it removes itself and what it hit, as a rocket that blows up a barrel.
class Demolisher : public Component {
    ZED_COMPONENT(Demolisher)
public:
    void OnCollisionEnter(const Collision& c) override {
        // The order matters to the test below: the fast body goes first, then what it touched. The
        // next line still uses this component and `c`, so it relies on Destroy leaving the object
        // in place until the callback has returned.
        world().Destroy(&gameObject());
        world().Destroy(&c.collider->gameObject());
    }
};

// A fast body leaves predictive contacts for the step it moved in; removing it and then what it
// touched in the same frame must not reach the removed body through them (the sanitizer build
// reads freed memory there).
TEST_F(Bodies, AFastBodyRemovedWithWhatItHitLeavesTheRestAwakeAndFalling) {
    // The top is at -2 + 0.1 = -1.9, so a crate of radius 0.5 at y = -1.4 starts out touching it.
    box("floor", {0, -2, 0}, {20, 0.2f, 20});
    Rigidbody& crate = ball("crate", {3, -1.4f, 0}, 0.5f);
    frames(60);  // the crate comes to rest on the floor
    const float restingHeight = crate.position().y;
    // 6 m to the side of the crate, so that the floor is the only thing it can hit.
    Rigidbody& shot = ball("shot", {-3, 3, 0}, 0.05f);
    shot.useGravity = false;
    shot.collisionDetectionMode = CollisionDetectionMode::Continuous;
    shot.gameObject().AddComponent<Demolisher>();
    frames(1);
    // 6 m per step against 4.9 m down to the floor, so the hit falls within the first step.
    shot.setVelocity({0, -300, 0});
    frames(3);
    // Proves that the collision was heard; without it the check on the crate would say nothing
    // about removal.
    EXPECT_EQ(world.Find("floor"), nullptr);
    frames(10);
    // The crate had come to rest, so it has to be woken when its support goes. Ten frames of free
    // fall at 9.81 m/s² are about 0.2 m, four times what is asked for.
    EXPECT_LT(crate.position().y, restingHeight - 0.05f) << "what rested on the floor falls";
}

class Explosion : public PhysicsTest {
protected:
    // Bodies at rest in zero gravity at distance d along +x from the blast.
    Rigidbody& at(float d) {
        Rigidbody& b = ball("b" + std::to_string(d), {d, 0, 0}, 0.5f);
        b.useGravity = false;
        return b;
    }
};

TEST_F(Explosion, PushesAwayWeakerWithDistanceAndNotBeyondReach) {
    Rigidbody& nearBody = at(2);
    Rigidbody& farBody = at(5);
    Rigidbody& outside = at(12);
    frames(1);
    // The reach of 8 is measured to the nearest point of each ball: 1.5, 4.5 and 11.5 m, so the
    // last one gets nothing. The bodies stand in one line, and the near one does not shield those
    // behind it.
    for (Rigidbody* b : {&nearBody, &farBody, &outside}) b->AddExplosionForce(100, {0, 0, 0}, 8, 0, ForceMode::Impulse);
    // A single step, since the near body is the faster one and would in time run into the far one.
    frames(1);
    EXPECT_GT(nearBody.velocity().x, 0);
    EXPECT_GT(farBody.velocity().x, 0);
    EXPECT_GT(nearBody.velocity().x, farBody.velocity().x);
    EXPECT_EQ(outside.velocity(), Vector3());
    // Linear falloff from the nearest point of each body: 1 - 1.5/8 and 1 - 4.5/8.
    EXPECT_NEAR(nearBody.velocity().x / farBody.velocity().x, (1 - 1.5f / 8) / (1 - 4.5f / 8), 0.02f);
}

TEST_F(Explosion, UpwardsModifierLiftsWhatItPushes) {
    Rigidbody& flat = at(3);
    Rigidbody& lifted = ball("lifted", {0, 0, 3}, 0.5f);
    lifted.useGravity = false;
    frames(1);
    flat.AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    // If the blast is taken to come from 3 m lower, a body 3 m away is pushed up at 45 degrees,
    // with y about equal to z; the check asks for half of that.
    lifted.AddExplosionForce(100, {0, 0, 0}, 10, 3, ForceMode::Impulse);
    frames(1);
    EXPECT_NEAR(flat.velocity().y, 0, 1e-3f);
    EXPECT_GT(lifted.velocity().y, 0.5f * lifted.velocity().z);
}

TEST_F(Bodies, ABodyRestingOnWhatGoesAwayFallsAgain) {
    GameObject& shelf = box("shelf", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody& rock = ball("rock", {0, 0.5f, 0});
    frames(200);  // long enough to fall asleep
    EXPECT_NEAR(rock.position().y, 0.5f, 0.05f);
    // The rock may be asleep by now, so losing its support has to wake it. 30 frames of free fall
    // are over 1.5 m at 9.81 m/s², far more than the 0.5 m needed to pass y = 0.
    world.Destroy(&shelf);
    frames(30);
    EXPECT_LT(rock.position().y, 0.0f);
}

TEST_F(Bodies, ABodyWithoutCollidersFallsAndTakesCollidersAddedLater) {
    GameObject& go = object("bare", {0, 5, 0});
    Rigidbody& body = go.AddComponent<Rigidbody>();
    frames(10);
    EXPECT_LT(body.position().y, 5.0f);
    go.AddComponent<BoxCollider>();
    // One step lets the body that is already falling take up the new collider.
    frames(1);
    EXPECT_EQ(go.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
    // Starts above the body, which has only fallen since y = 5, and reaches down to y = -10. The
    // hit has to lead back to the body and not just to the collider.
    auto hit = physics.Raycast({0, 10, 0}, Vector3::down(), 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, &body);
}

TEST_F(Bodies, CollidersOfChildrenMakeOneBody) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20});
    // Has no collider of its own: the body added below gets its shape from the two children alone.
    // Their positions are world positions, so they sit 1 m to either side of the cart.
    GameObject& cart = object("cart", {0, 2, 0});
    box("left", {-1, 2, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    box("right", {1, 2, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    cart.AddComponent<Rigidbody>();
    frames(150);
    // Both wheels rest on the ground and keep their distance.
    const Transform& l = *cart.transform().Find("left");
    const Transform& r = *cart.transform().Find("right");
    EXPECT_NEAR(l.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(r.position().y, 0.25f, 0.05f);
    // Two separate bodies would drift apart on landing; parts of one body keep their distance to
    // the millimetre.
    EXPECT_NEAR(Vector3::Distance(l.position(), r.position()), 2.0f, 1e-3f);
}

TEST_F(Bodies, AHingeHoldsABodyToItsPivot) {
    GameObject& door = box("door", {1, 0, 0}, {2, 1, 0.1f});
    door.AddComponent<Rigidbody>();
    door.AddComponent<HingeJoint>([](HingeJoint& h) {
        // In the door's own space: from its centre at x = 1 this puts the pivot at the world
        // origin. No connected body is set, so the door hangs from a fixed point. The axis along z
        // keeps the swing in the xy plane.
        h.anchor = {-1, 0, 0};
        h.axis = {0, 0, 1};
    });
    frames(100);
    // It swings down about the pivot at the origin, its centre staying 1 m away.
    const Vector3 c = door.transform().position();
    EXPECT_NEAR(c.magnitude(), 1.0f, 0.05f);
    // On a circle of 1 m this means more than 30 degrees below the horizontal start.
    EXPECT_LT(c.y, -0.5f);
    EXPECT_NEAR(c.z, 0, 0.05f);
    EXPECT_TRUE(door.GetComponent<HingeJoint>()->connected());
}

TEST_F(Bodies, ACharacterJointTiesTwoPartsOfARagdoll) {
    GameObject& torso = box("torso", {0, 5, 0}, {0.5f, 1, 0.3f});
    auto& torsoBody = torso.AddComponent<Rigidbody>();
    // Holds the torso in place, so the shoulder has a fixed point to be measured against.
    torsoBody.isKinematic = true;
    GameObject& arm = box("arm", {0, 3.9f, 0}, {0.2f, 1, 0.2f}, &torso);
    arm.AddComponent<Rigidbody>();
    arm.AddComponent<CharacterJoint>([&](CharacterJoint& j) {
        j.connectedBody = &torsoBody;
        // The top of the arm: 3.9 + 0.5 = 4.4, which is where the shoulder is expected at the end.
        j.anchor = {0, 0.5f, 0};
        j.axis = {0, 1, 0};
        j.swingAxis = {1, 0, 0};
    });
    frames(10);
    arm.GetComponent<Rigidbody>()->AddForce({50, 0, 0}, ForceMode::Impulse);
    frames(60);
    // The shoulder stays where it was while the arm swings.
    const Vector3 shoulder = arm.transform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(Vector3::Distance(shoulder, {0, 4.4f, 0}), 0, 0.05f);
    EXPECT_TRUE(arm.GetComponent<CharacterJoint>()->connected());
    torso.SetActive(false);
    // No step lies in between, so the joint must let go as soon as the torso is switched off.
    EXPECT_FALSE(arm.GetComponent<CharacterJoint>()->connected());
}

// The same scene stepped twice gives the same poses, bit for bit.
TEST(BodiesDeterminism, SameInputsGiveTheSameResult) {
    auto run = [] {
        World world;
        world.time().fixedDeltaTime = 0.02f;
        GameObject& ground = world.CreateObject("ground");
        ground.AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {20, 1, 20}; });
        ground.transform().setPosition({0, -0.5f, 0});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject& go = world.CreateObject("b");
            // The offsets make the boxes land off centre on each other, which gives the solver
            // many uneven contacts to repeat; box 5, for example, starts at (0.6, 6, 0.2).
            go.transform().setPosition({0.3f * (i % 3), 1.0f + i, 0.2f * (i % 2)});
            go.AddComponent<BoxCollider>();
            bodies.push_back(&go.AddComponent<Rigidbody>());
        }
        world.StepFrames(120, 0.02f);
        // The bodies die with this run's world, so plain numbers are carried out instead of
        // pointers.
        std::vector<float> out;
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    // Compared without tolerance. Each run has a world of its own, so anything that hangs on
    // memory addresses or on state left by the first run can show up here.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine::test
