// Trigger enter/stay/exit and collision enter: when they fire, how often, and on whom.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace engine::test {
namespace {

using Events = PhysicsTest;

// A kinematic sphere walked through a trigger box along x, one step per frame.
class TriggerCrossing : public PhysicsTest {
protected:
    // Reaches from -1 to 1; with the mover's radius of 0.25 they overlap while the mover's x is
    // between -1.25 and 1.25.
    GameObject& zone = trigger("zone", {0, 0, 0}, {2, 2, 2});
    Rigidbody& mover = ball("mover", {-3, 0, 0}, 0.25f, true);
    EventLog& zoneLog = zone.AddComponent<EventLog>();
    EventLog& moverLog = mover.gameObject().AddComponent<EventLog>();

    void moveTo(float x) {
        mover.transform().setPosition({x, 0, 0});
        frames(1);
    }
};

TEST_F(TriggerCrossing, EnterFiresOnceStayEachStepAndExitOnceOnBothSides) {
    moveTo(-2);
    EXPECT_TRUE(zoneLog.events.empty());
    moveTo(-0.9f);
    EXPECT_EQ(zoneLog.events, std::vector<std::string>{"Enter:mover"});
    EXPECT_EQ(moverLog.events, std::vector<std::string>{"Enter:zone"});
    moveTo(0);
    moveTo(0.5f);
    moveTo(3);
    moveTo(4);
    // The step that enters raises no Stay, and neither does the one that leaves: the two Stays
    // come from x = 0 and x = 0.5. The last move, from 3 to 4, adds nothing.
    const std::vector<std::string> expected{"Enter:mover", "Stay:mover", "Stay:mover", "Exit:mover"};
    EXPECT_EQ(zoneLog.events, expected);
    EXPECT_EQ(moverLog.count("Exit:zone"), 1);
    EXPECT_EQ(moverLog.count("Stay:zone"), 2);
}

TEST_F(TriggerCrossing, SwitchingTheOtherObjectOffRaisesExitOnceAtOnce) {
    moveTo(0);
    mover.gameObject().SetActive(false);
    // Checked before any frame runs: the exit is raised inside SetActive, and the frames that
    // follow must not raise it again.
    EXPECT_EQ(zoneLog.count("Exit:mover"), 1);
    frames(3);
    EXPECT_EQ(zoneLog.count("Exit:mover"), 1);
    EXPECT_EQ(zoneLog.count("Stay:mover"), 0);
    // Back on inside the zone: a fresh enter.
    mover.gameObject().SetActive(true);
    frames(1);
    EXPECT_EQ(zoneLog.count("Enter:mover"), 2);
}

TEST_F(TriggerCrossing, DestroyingTheOtherObjectRaisesExitOnce) {
    moveTo(0);
    // The exit is looked for after the next frame here, unlike switching off, where it comes
    // within the call.
    world.Destroy(&mover.gameObject());
    frames(1);
    EXPECT_EQ(zoneLog.count("Exit:mover"), 1);
    frames(3);
    EXPECT_EQ(zoneLog.count("Exit:mover"), 1);
    // Nothing may follow the exit, such as a Stay for an object that is gone.
    EXPECT_EQ(zoneLog.events.back(), "Exit:mover");
}

TEST_F(TriggerCrossing, SwitchingTheTriggerOffTellsWhatWasInside) {
    moveTo(0);
    zone.SetActive(false);
    EXPECT_EQ(moverLog.count("Exit:zone"), 1);
    EXPECT_EQ(zoneLog.count("Exit:mover"), 0);  // its own components are off by then
}

TEST_F(TriggerCrossing, DisablingOnlyTheColliderTellsBothSides) {
    moveTo(0);
    zone.GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(moverLog.count("Exit:zone"), 1);
    // The zone's object stays active, so its own log still hears the exit, unlike when the whole
    // object is switched off.
    EXPECT_EQ(zoneLog.count("Exit:mover"), 1);
}

// A component that destroys whatever enters its trigger, at once.
class Shredder : public Component {
    ZED_COMPONENT(Shredder)
public:
    // Removes the object while the events of the step are still being handed out, so the sender
    // must not touch `other` again afterwards.
    void OnTriggerEnter(Collider& other) override { world().DestroyImmediate(&other.gameObject()); }
};

TEST_F(TriggerCrossing, CallbacksMayDestroyTheOtherObjectAtOnce) {
    zone.AddComponent<Shredder>();
    GameObject& second = object("second", {0.5f, 0, 0});
    second.AddComponent<SphereCollider>([](SphereCollider& s) { s.radius = 0.25f; });
    second.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    // Both spheres enter in this one step, since `second` has not been through a frame yet. The
    // first removal therefore happens while the other sphere's enter belongs to the same step.
    moveTo(0);
    EXPECT_EQ(world.Find("mover"), nullptr);
    EXPECT_EQ(world.Find("second"), nullptr);
    frames(2);
    EXPECT_EQ(zoneLog.count("Stay:mover"), 0);
}

TEST_F(Events, StaticCollidersDoNotTriggerEachOther) {
    GameObject& zone = trigger("zone", {0, 0, 0}, {2, 2, 2});
    // Overlaps the zone from the start, but neither object has a rigid body.
    box("wall", {0.5f, 0, 0});
    auto& log = zone.AddComponent<EventLog>();
    frames(3);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(Events, ACharacterControllerEntersTriggers) {
    GameObject& zone = trigger("zone", {0, 1, 5}, {2, 2, 2});
    auto& log = zone.AddComponent<EventLog>();
    GameObject& player = object("player", {0, 0, 0});
    auto& cc = player.AddComponent<CharacterController>([](CharacterController& c) { c.center = {0, 1, 0}; });
    frames(1);
    // Carries the player from z = 0 into the zone, which begins at z = 4. The player has no rigid
    // body: the controller alone is enough to raise the event, at the next step.
    cc.Move({0, 0, 5});
    frames(1);
    EXPECT_EQ(log.count("Enter:player"), 1);
}

TEST_F(Events, ChildTriggerOfABodyReportsToBothItsObjectAndTheBodysObject) {
    GameObject& pickup = trigger("pickup", {0, 0, 0}, {2, 2, 2});
    GameObject& drop = object("drop", {5, 0, 0});
    auto& body = drop.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    GameObject& sensor = object("sensor", {5, 0, 0}, &drop);
    sensor.AddComponent<SphereCollider>([](SphereCollider& s) {
        s.radius = 0.3f;
        s.isTrigger = true;
    });
    auto& dropLog = drop.AddComponent<EventLog>();
    auto& sensorLog = sensor.AddComponent<EventLog>();
    auto& pickupLog = pickup.AddComponent<EventLog>();
    // A step with the sensor well outside, so that the next one is a real entry.
    frames(1);
    // Moving the body's object takes the child sensor along.
    body.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(dropLog.count("Enter:pickup"), 1);
    EXPECT_EQ(sensorLog.count("Enter:pickup"), 1);
    // The other side is given the collider that entered, so it reads the child's name and not the
    // body's.
    EXPECT_EQ(pickupLog.count("Enter:sensor"), 1);
}

TEST_F(Events, AFallingBodyRaisesCollisionEnterOnceOnBothSides) {
    GameObject& ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& groundLog = ground.AddComponent<EventLog>();
    Rigidbody& rock = ball("rock", {0, 2, 0});
    auto& rockLog = rock.gameObject().AddComponent<EventLog>();
    frames(100);
    // The rock goes on lying on the ground for the rest of the 2 s, and that contact must not
    // count as new.
    EXPECT_EQ(groundLog.count("Collision:rock"), 1);
    EXPECT_EQ(rockLog.count("Collision:ground"), 1);
    ASSERT_EQ(rockLog.collisions.size(), 1u);
    const Collision& c = rockLog.collisions[0];
    EXPECT_EQ(c.gameObject, &ground);
    // The ground has a collider but no rigid body, so there is none to name.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // out of the ground, towards the rock
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
    // The other's velocity minus one's own: 0 - (-5.4) after a fall of 1.5 m at 9.81 m/s².
    EXPECT_GT(c.relativeVelocity.y, 3.0f);  // the ground rushes up at the rock
    // Each side gets the normal pointing towards itself, so the ground sees the rock's turned
    // round.
    EXPECT_LT(groundLog.collisions[0].contacts[0].normal.y, -0.9f);
    EXPECT_EQ(groundLog.collisions[0].rigidbody, &rock);
}

TEST_F(Events, IgnoredLayerPairsNeitherCollideNorTrigger) {
    physics.IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting holds for the pair, not for one direction.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    box("ground", {0, -0.5f, 0}, {10, 1, 10}).setLayer(8);
    GameObject& zone = trigger("zone", {0, 1, 0}, {2, 2, 2});
    zone.setLayer(8);
    auto& zoneLog = zone.AddComponent<EventLog>();
    Rigidbody& ghost = ball("ghost", {0, 1, 0});
    ghost.gameObject().setLayer(9);
    frames(60);
    // The ghost starts inside the zone and falls through its lower half too, so it had every
    // chance to trigger it.
    EXPECT_LT(ghost.position().y, -2.0f);  // fell through the ground
    EXPECT_TRUE(zoneLog.events.empty());
    // Queries keep their own masks.
    EXPECT_TRUE(physics.Raycast({0, 5, 0}, Vector3::down(), 10, LayerMask::Bit(8)));
}

}  // namespace
}  // namespace engine::test
