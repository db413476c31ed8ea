/*
 * Fires the rays of raycastfire at walls, crates and zombie parts placed straight ahead, and
 * checks where they land and what they do there. firebullet casts a single ray, fire casts
 * projectilecount of them, and fireMelee casts a short one with its own force and damage. What a
 * ray hits is pushed and sent a damage message, and its tag then picks the mark that is left, or
 * blood and direct damage for body parts. Spread is set to zero wherever the exact hit point
 * matters. Targets are removed between cases because they share one place in the line of fire.
 */
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/DamageManager.h"
#include "game/weapons/raycastfire.h"
#include "tests/game/weapons/HitScanFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance between the
// points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// ---- spread ---------------------------------------------------------------------------

class HitScanSpread : public HitScanRange {};

TEST_F(HitScanSpread, RaysLandInsideTheSquareOfTheSpreadAndReachItsCorners) {
    // At distance 10 a spread of 0.25 lands within 2.5 of the centre on each axis.
    Wall("Untagged", Vector3(0, 0, 10), Vector3(20, 20, 0.2f));
    firer.inaccuracy = 0.25f;
    // Counts hits beyond 0.8 of the half-width on both axes, which lie at least 0.8 * 1.41 = 1.13
    // half-widths from the centre. If the offsets were spread evenly, 0.2 * 0.2 = 4% of the rays,
    // or 16 of 400, would land there.
    int corners = 0;
    bool left = false, right = false, up = false, down = false;
    for (int i = 0; i < 400; ++i) {
        firer.firebullet();
        const auto impacts = Made("impactnormal");
        // The marks pile up on the wall, one for each ray. The count is checked first because the
        // last entry is then read as the newest.
        ASSERT_EQ(impacts.size(), static_cast<std::size_t>(i + 1));
        const Vector3 p = impacts.back()->transform().position();
        // The wall's face is at 9.9: the spread scales with the distance to it.
        const float limit = 0.25f * 9.9f + 1e-3f;
        ASSERT_LE(std::abs(p.x), limit);
        ASSERT_LE(std::abs(p.y), limit);
        // The flags gather over all the rays. A spread that leaned to one side would leave at
        // least one of them false.
        left |= p.x < -0.8f * limit;
        right |= p.x > 0.8f * limit;
        up |= p.y > 0.8f * limit;
        down |= p.y < -0.8f * limit;
        // Both offsets beyond 0.8 of the half-width: outside any circle the square contains.
        if (std::abs(p.x) > 0.8f * limit && std::abs(p.y) > 0.8f * limit) ++corners;
    }
    EXPECT_TRUE(left && right && up && down);
    EXPECT_GT(corners, 0) << "a square spread reaches its corners";
}

TEST_F(HitScanSpread, WithoutInaccuracyEveryRayFollowsTheForwardAxisExactly) {
    shooter.transform().setPositionAndRotation(Vector3(1, 2, 0), Quaternion::Euler(0, 30, 0));
    const Vector3 forward = shooter.transform().forward();
    // The wall is turned by the same 30 degrees as the shooter, so the ray meets its face squarely
    // at 9.9 and the expected point stays simple.
    Wall("Untagged", Vector3(1, 2, 0) + forward * 10, Vector3(20, 20, 0.2f))
        .transform()
        .setRotation(Quaternion::Euler(0, 30, 0));
    firer.inaccuracy = 0;
    // Several rays, because a leftover random offset could be too small to notice in one of them.
    for (int i = 0; i < 5; ++i) firer.firebullet();
    const auto impacts = Made("impactnormal");
    ASSERT_EQ(impacts.size(), 5u);
    for (GameObject* impact : impacts)
        ExpectNear(impact->transform().position(), Vector3(1, 2, 0) + forward * 9.9f, 1e-3f);
}

TEST_F(HitScanSpread, OneShotCastsProjectilecountIndependentRaysAndNoneBelowOne) {
    GameObject& wall = Wall("wood", Vector3(0, 0, 10), Vector3(20, 20, 0.2f));
    auto& probe = *wall.GetComponent<MessageProbe>();
    firer.inaccuracy = 0.2f;
    firer.damage = 12;
    firer.projectilecount = 6;
    firer.fire();
    ASSERT_EQ(probe.damage.size(), 6u);
    // Each ray carries the full damage. It is not shared out, so six hits of 12 add up to 72.
    for (float d : probe.damage) EXPECT_FLOAT_EQ(d, 12);
    const auto impacts = Made("impactwood");
    ASSERT_EQ(impacts.size(), 6u);
    // Equal points collapse in a set, so six entries mean that no two rays used the same offsets.
    std::set<std::pair<float, float>> points;
    for (GameObject* impact : impacts)
        points.insert({impact->transform().position().x, impact->transform().position().y});
    EXPECT_EQ(points.size(), 6u) << "each ray draws its own spread";

    // A count of zero or less casts nothing, and the probe stays at the six hits from before.
    for (int count : {0, -3}) {
        firer.projectilecount = count;
        firer.fire();
    }
    EXPECT_EQ(probe.damage.size(), 6u);
}

// ---- the tag table ----------------------------------------------------------------------

class HitScanImpacts : public HitScanRange {};

TEST_F(HitScanImpacts, TheTagOfTheHitObjectPicksItsImpactAndItIsParentedToIt) {
    const std::pair<const char*, const char*> table[] = {
        {"Untagged", "impactnormal"}, {"concrete", "impactconcrete"}, {"nodecal", "impactnodecal"},
        {"metal", "impactmetal"},     {"wood", "impactwood"},         {"water", "impactwater"},
        {"glass", "impactglass"},
    };
    // Includes the blood and melee marks, which no tag in the table may produce, so a wrong extra
    // mark is caught as well as a missing one.
    const char* all[] = {"impactnormal", "impactconcrete", "impactnodecal", "impactmetal", "impactwood",
                         "impactwater",  "impactglass",    "impactblood",   "impactmelee"};
    firer.inaccuracy = 0;
    for (auto [tag, impact] : table) {
        GameObject& wall = Wall(tag, Vector3(0, 0, 5));
        firer.firebullet();
        for (const char* name : all) {
            const auto made = Made(name);
            EXPECT_EQ(made.size(), std::string(name) == impact ? 1u : 0u) << tag << " made " << name;
            if (std::string(name) == impact && made.size() == 1) {
                EXPECT_EQ(made[0]->transform().parent(), &wall.transform()) << tag;
                ExpectNear(made[0]->transform().position(), Vector3(0, 0, 4.9f), 1e-3f, tag);
                // Cleared at once, so that the counts for the next tag start from zero. The wall
                // goes too, as the next one stands in the same place.
                world.DestroyImmediate(made[0]);
            }
        }
        world.DestroyImmediate(&wall);
    }
}

TEST_F(HitScanImpacts, ASurfaceImpactStandsOnTheNormalWithAYawOfMinus90To89AndMovesWithWhatItMarks) {
    GameObject& wall = Wall("metal", Vector3(0, 0, 5));
    firer.inaccuracy = 0;
    std::set<int> yaws;
    // There are 180 possible whole-degree yaws. If they were drawn evenly, 200 draws would give
    // about 121 different ones, so the bound of 50 below leaves ample room.
    for (int i = 0; i < 200; ++i) firer.firebullet();
    for (GameObject* impact : Made("impactmetal")) {
        const engine::Transform& t = impact->transform();
        // The wall's face looks back at the shooter.
        ExpectNear(t.up(), Vector3(0, 0, -1), 1e-4f, "up along the normal");
        // The yaw turns about that up axis: the angle between the forward axis and the
        // upright pose's forward, signed about the normal.
        const Quaternion upright = Quaternion::FromToRotation(Vector3::up(), Vector3(0, 0, -1));
        const Vector3 base = upright * Vector3::forward();
        const Vector3 f = t.forward();
        // The cross product along the up axis gives the sine and the dot product the cosine, so
        // atan2 yields a signed angle. A forward axis equal to base gives 0, and a quarter turn
        // about the normal gives 90 or -90 by its direction. The factor turns radians into
        // degrees.
        const float yaw = std::atan2(Vector3::Dot(Vector3::Cross(base, f), t.up()), Vector3::Dot(base, f)) * 57.29578f;
        const int rounded = static_cast<int>(std::lround(yaw));
        EXPECT_NEAR(yaw, static_cast<float>(rounded), 1e-2f) << "whole degrees";
        // The range is not symmetric: -90 can be drawn and 90 cannot.
        EXPECT_GE(rounded, -90);
        EXPECT_LE(rounded, 89);
        yaws.insert(rounded);
    }
    EXPECT_GT(yaws.size(), 50u);
    EXPECT_TRUE(yaws.count(-90) || yaws.count(-89)) << "the lowest yaws are drawn";

    const Vector3 before = Made("impactmetal")[0]->transform().position();
    // Moving the wall by (3, 1, 0) must carry the mark along by the same amount, which works only
    // because the mark is its child.
    wall.transform().setPosition(Vector3(3, 1, 5));
    ExpectNear(Made("impactmetal")[0]->transform().position(), before + Vector3(3, 1, 0), 1e-4f);
}

TEST_F(HitScanImpacts, ATagOutsideTheTablePushesAndTakesDamageButGetsNoImpact) {
    GameObject& crate = Crate("Player", Vector3(0, 0, 5));
    firer.inaccuracy = 0;
    firer.damage = 20;
    firer.firebullet();
    EXPECT_EQ(crate.GetComponent<MessageProbe>()->damage, std::vector<float>{20});
    // rfind with a start of 0 matches only at the beginning of the name, so this rejects objects
    // whose name starts with "impact" and no others.
    for (const auto& o : world.objects()) EXPECT_EQ(o->name().rfind("impact", 0), std::string::npos) << o->name();
    // The push is a force, and it becomes velocity only when the physics world takes a step.
    world.Step(0.02f);
    EXPECT_GT(crate.GetComponent<engine::Rigidbody>()->velocity().z, 0);
}

TEST_F(HitScanImpacts, AColliderOfAParentsBodyIsJudgedByTheParentsTagAndTheImpactJoinsTheParent) {
    GameObject& door = world.CreateObject("door");
    door.setTag("wood");
    door.transform().setPosition(Vector3(0, 0, 5));
    // The panel has no body of its own, so its collider belongs to this one and the hit is
    // reported for the door. Being kinematic, the door is not moved by the push.
    door.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.isKinematic = true; });
    GameObject& panel = world.CreateObject("panel", &door);
    panel.setTag("metal");
    panel.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = Vector3(2, 2, 0.2f); });
    firer.inaccuracy = 0;
    firer.firebullet();
    ASSERT_EQ(Made("impactwood").size(), 1u);
    EXPECT_TRUE(Made("impactmetal").empty());
    EXPECT_EQ(Made("impactwood")[0]->transform().parent(), &door.transform());
}

TEST_F(HitScanImpacts, AHitBodyIsPushedAlongTheUnspreadForwardAxisByForce) {
    GameObject& crate = Crate("Untagged", Vector3(0, 0, 5));
    // At a distance of about 5 this moves the hit point by up to 0.4 on each axis. The push must
    // ignore that and stay on the forward axis, hence the tight bounds on x and y.
    firer.inaccuracy = 0.08f;
    firer.force = 500;
    firer.firebullet();
    world.Step(0.02f);
    const Vector3 v = crate.GetComponent<engine::Rigidbody>()->velocity();
    // 500 N for one 0.02 s step on 10 kg.
    EXPECT_NEAR(v.z, 500 * 0.02f / 10, 0.05f);
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
}

TEST_F(HitScanImpacts, DamageReachesTheHitObjectsAncestorsToo) {
    GameObject& shelf = world.CreateObject("shelf");
    // The probe sits on the parent only. The board that is hit has none, so the damage can arrive
    // only by being passed up.
    shelf.AddComponent<MessageProbe>();
    GameObject& board = world.CreateObject("board", &shelf);
    board.transform().setPosition(Vector3(0, 0, 5));
    board.AddComponent<engine::BoxCollider>();
    firer.inaccuracy = 0;
    firer.damage = 33;
    firer.firebullet();
    EXPECT_EQ(shelf.GetComponent<MessageProbe>()->damage, std::vector<float>{33});
}

TEST_F(HitScanImpacts, ARayStopsAtItsRange) {
    GameObject& far = Wall("wood", Vector3(0, 0, 10));
    firer.inaccuracy = 0;
    // The wall's face is at 9.9, so 9.8 falls just short of it and 10 just reaches it.
    firer.range = 9.8f;
    firer.firebullet();
    EXPECT_TRUE(far.GetComponent<MessageProbe>()->damage.empty());
    EXPECT_TRUE(Made("impactwood").empty());
    firer.range = 10;
    firer.firebullet();
    EXPECT_EQ(far.GetComponent<MessageProbe>()->damage.size(), 1u);
}

TEST_F(HitScanImpacts, AMissingImpactTemplateIsSkippedQuietly) {
    Wall("glass", Vector3(0, 0, 5));
    firer.impactglass = {};
    firer.inaccuracy = 0;
    // Marked after the scene is set up, so that only lines logged by the shot itself are looked
    // at.
    const std::size_t mark = world.log().mark();
    firer.firebullet();
    EXPECT_TRUE(world.log().since(mark).empty());
}

// ---- body hits -----------------------------------------------------------------------

class HitScanBodies : public HitScanRange {};

TEST_F(HitScanBodies, HeadHitsDealTwiceTheTruncatedDamageAndFleshHitsTheTruncatedDamage) {
    const struct {
        const char* tag;
        float damage;
        float lost;
    } table[] = {{"head", 37.9f, 74}, {"flesh", 37.9f, 37}, {"head", -2.5f, -4}, {"flesh", 0.99f, 0}};
    firer.inaccuracy = 0;
    for (const auto& row : table) {
        GameObject& part = ZombiePart(row.tag, Vector3(0, 0, 5), 500);
        firer.damage = row.damage;
        firer.firebullet();
        EXPECT_FLOAT_EQ(DamageOf(part).hp, 500 - row.lost) << row.tag << " " << row.damage;
        // The part's own position, not the hit point on its surface.
        ExpectNear(DamageOf(part).hitPos, part.transform().position(), 1e-5f, row.tag);
        // Removes the whole zombie by its root, so that the next row's part is the first thing in
        // the ray's path.
        world.DestroyImmediate(&part.transform().root().gameObject());
    }
}

TEST_F(HitScanBodies, ASurvivedHitSendsTheHitPointAndBleedsWithThePartsRotation) {
    firer.inaccuracy = 0;
    firer.damage = 10;
    GameObject& torso = ZombiePart("flesh", Vector3(0, 0, 5), 100);
    // Casts the same ray beforehand to learn the surface point. Without spread the shot must hit
    // exactly there.
    const Vector3 point = physics.Raycast(Vector3::zero(), Vector3::forward())->point;
    firer.firebullet();
    auto& probe = *torso.transform().root().gameObject().GetComponent<MessageProbe>();
    ASSERT_EQ(probe.hitvectors.size(), 1u);
    ExpectNear(probe.hitvectors[0], point, 1e-4f);
    ASSERT_EQ(Made("impactblood").size(), 1u);
    GameObject& blood = *Made("impactblood")[0];
    ExpectNear(blood.transform().position(), point, 1e-4f);
    EXPECT_EQ(blood.transform().parent(), nullptr);
    EXPECT_LT(Quaternion::Angle(blood.transform().rotation(), Quaternion::Euler(-90, 0, 90)), 0.01f);
    world.DestroyImmediate(&blood);
    world.DestroyImmediate(&torso.transform().root().gameObject());

    GameObject& head = ZombiePart("head", Vector3(0, 0, 5), 100);
    // A quaternion component lies between -1 and 1, so the blood on a head is turned by at most
    // one degree.
    const float q = head.transform().rotation().y;  // a quaternion component, used as degrees
    firer.firebullet();
    ASSERT_EQ(Made("impactblood").size(), 1u);
    EXPECT_LT(Quaternion::Angle(Made("impactblood")[0]->transform().rotation(), Quaternion::Euler(0, q, 0)), 0.01f);
    EXPECT_TRUE(Made("bloodExplosion").empty());
}

TEST_F(HitScanBodies, AKillingHitAndAHitOnTheDeadGetTheBloodBurstInstead) {
    firer.inaccuracy = 0;
    firer.damage = 30;
    GameObject& head = ZombiePart("head", Vector3(0, 0, 5), 50);
    const Vector3 point = physics.Raycast(Vector3::zero(), Vector3::forward())->point;
    // 30 doubled is 60 against 50 hit points, which leaves -10. The second shot below makes
    // another burst, but the value stays at -10.
    firer.firebullet();  // 60: the kill
    ASSERT_EQ(Made("bloodExplosion").size(), 1u);
    EXPECT_TRUE(Made("impactblood").empty());
    GameObject& burst = *Made("bloodExplosion")[0];
    ExpectNear(burst.transform().position(), point, 1e-4f);
    EXPECT_LT(Quaternion::Angle(burst.transform().rotation(), Quaternion::Euler(0, 0, 1)), 0.01f);
    EXPECT_EQ(burst.transform().parent(), nullptr);

    // This stand-in is not removed by its death, so it can be shot again.
    firer.firebullet();
    EXPECT_EQ(Made("bloodExplosion").size(), 2u);
    EXPECT_FLOAT_EQ(DamageOf(head).hp, -10) << "the dead take no more damage";
}

TEST_F(HitScanBodies, FleshWithoutADamageManagerTakesTheMessageButNoDamageOrBlood) {
    // A plain wall with the flesh tag: the messages go by the tag, while damage and blood also
    // need a DamageManager to be found.
    GameObject& dummy = Wall("flesh", Vector3(0, 0, 5));
    firer.inaccuracy = 0;
    firer.firebullet();
    auto& probe = *dummy.GetComponent<MessageProbe>();
    EXPECT_EQ(probe.damage.size(), 1u);
    EXPECT_EQ(probe.hitvectors.size(), 1u);
    EXPECT_TRUE(Made("impactblood").empty());
    EXPECT_TRUE(Made("bloodExplosion").empty());
}

TEST_F(HitScanBodies, ZombiesTakeNoDamageThroughTheDamageMessage) {
    GameObject& part = ZombiePart("flesh", Vector3(0, 0, 5), 100);
    // A ray sends this message as well as lowering the hit points directly. If zombies also
    // counted the message, one hit would hurt them twice.
    part.transform().root().gameObject().SendMessage("Damage", 80.0f, engine::SendOptions::DontRequireReceiver);
    EXPECT_FLOAT_EQ(DamageOf(part).hp, 100);
}

// ---- melee ---------------------------------------------------------------------------

class HitScanMelee : public HitScanRange {};

TEST_F(HitScanMelee, TheMeleeRayReachesThreeUnitsPushesSendsFiftyAndMarksWhatItHits) {
    GameObject& crate = Crate("concrete", Vector3(0, 0, 2.5f));
    // Values far from the melee ones, so that a swing using the firearm's damage or force would
    // fail the checks for 50 and for the speed below.
    firer.damage = 999;
    firer.force = 1;
    firer.fireMelee();
    EXPECT_EQ(crate.GetComponent<MessageProbe>()->damage, std::vector<float>{50});
    ASSERT_EQ(Made("impactmelee").size(), 1u);
    EXPECT_TRUE(Made("impactconcrete").empty());
    EXPECT_EQ(Made("impactmelee")[0]->transform().parent(), &crate.transform());
    world.Step(0.02f);
    // 500 N for one step on 10 kg, whatever the firearm force.
    EXPECT_NEAR(crate.GetComponent<engine::Rigidbody>()->velocity().z, 1.0f, 0.05f);
}

TEST_F(HitScanMelee, BeyondThreeUnitsTheSwingDoesNothing) {
    // The face is 0.1 in front of the wall's centre, at 3.2, just outside the reach of 3.
    GameObject& wall = Wall("wood", Vector3(0, 0, 3.3f));
    firer.fireMelee();
    EXPECT_TRUE(wall.GetComponent<MessageProbe>()->damage.empty());
    EXPECT_TRUE(Made("impactmelee").empty());
}

TEST_F(HitScanMelee, OnFleshTheSwingBleedsUnparentedAndDoesNotDamageTheZombie) {
    GameObject& torso = ZombiePart("flesh", Vector3(0, 0, 2), 100);
    firer.fireMelee();
    EXPECT_FLOAT_EQ(DamageOf(torso).hp, 100);
    ASSERT_EQ(Made("impactblood").size(), 1u);
    EXPECT_TRUE(Made("impactmelee").empty());
    EXPECT_EQ(Made("impactblood")[0]->transform().parent(), nullptr);
    // The message with 50 does arrive at the root, yet the hit points stay at 100: a swing only
    // notifies the zombie.
    EXPECT_EQ(torso.transform().root().gameObject().GetComponent<MessageProbe>()->damage, std::vector<float>{50});
}

TEST_F(HitScanMelee, ASwingAtAHeadLeavesTheMeleeMarkOnIt) {
    GameObject& head = ZombiePart("head", Vector3(0, 0, 2), 100);
    firer.fireMelee();
    // Melee treats only flesh as bleeding. A head gets the ordinary mark, fixed to the part so
    // that it follows it.
    ASSERT_EQ(Made("impactmelee").size(), 1u);
    EXPECT_EQ(Made("impactmelee")[0]->transform().parent(), &head.transform());
    EXPECT_FLOAT_EQ(DamageOf(head).hp, 100);
}

TEST_F(HitScanMelee, TheHitScanOperationsAreReachableByName) {
    GameObject& wall = Wall("wood", Vector3(0, 0, 2));
    firer.inaccuracy = 0;
    for (const char* op : {"fire", "firebullet", "fireMelee", "BloodImpact"})
        EXPECT_TRUE(shooter.SendMessage(op, {}, engine::SendOptions::RequireReceiver)) << op;
    // fire, firebullet and fireMelee each land one hit on the wall. BloodImpact answers to its
    // name but deals no damage, so four calls give three entries.
    EXPECT_EQ(wall.GetComponent<MessageProbe>()->damage.size(), 3u);
}

}  // namespace
}  // namespace game::test
