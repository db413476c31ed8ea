// Ray casts, sphere casts and overlaps: what they hit, where, and what they let through.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RayHitsTheNearestColliderWithItsPointNormalAndDistance) {
    box("near", {0, 0, 5});
    box("far", {0, 0, 10});
    auto hit = physics.Raycast({0, 0, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

// A box two units wide around the origin has its faces at -1 and 1 on each axis. The small
// sideways offsets, such as y 0.5, check that the hit point keeps the ray's own line and does not
// snap to the face's centre.
TEST_F(Queries, RayReportsTheSurfaceItMeetsOnEachSideOfABox) {
    box("cube", {0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 origin, direction, point, normal;
    } cases[] = {
        {{-5, 0, 0}, Vector3::right(), {-1, 0, 0}, Vector3::left()},
        {{5, 0.5f, 0}, Vector3::left(), {1, 0.5f, 0}, Vector3::right()},
        {{0, 5, 0.3f}, Vector3::down(), {0, 1, 0.3f}, Vector3::up()},
        {{0.2f, -5, 0}, Vector3::up(), {0.2f, -1, 0}, Vector3::down()},
    };
    for (const Case& c : cases) {
        auto hit = physics.Raycast(c.origin, c.direction, 20);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(Vector3::Distance(hit->point, c.point), 0, 1e-3f) << c.origin.x << "," << c.origin.y;
        // For unit vectors a dot product of 1 means the same direction, so one comparison covers
        // all three components.
        EXPECT_NEAR(Vector3::Dot(hit->normal, c.normal), 1, 1e-3f) << c.origin.x << "," << c.origin.y;
    }
}

// The wall's front face is at 4.5, so a reach of 4.4 falls just short and 4.6 just gets there. The
// limit is measured to the surface, not to the collider's centre at 5.
TEST_F(Queries, RayStopsAtItsMaximumDistance) {
    box("wall", {0, 0, 5});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::forward(), 4.4f));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, Vector3::forward(), 4.6f));
}

// The origin lies inside the first box, which spans -1 to 1. Leaving through its far side at z 1
// does not count as a hit, so the result is the next box along.
TEST_F(Queries, RayStartingInsideAColliderDoesNotHitIt) {
    box("around", {0, 0, 0}, {2, 2, 2});
    box("beyond", {0, 0, 5});
    auto hit = physics.Raycast({0, 0, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "beyond");
}

// The trigger at z 5 stands in front of the wall at z 10, so the name of the hit shows whether the
// trigger was seen. The mask first limits the layers, here 8 and 9, and the trigger policy then
// decides whether the zone counts.
TEST_F(Queries, LayerMaskAndTriggerPolicyDecideWhatTheRaySees) {
    GameObject& wall = box("wall", {0, 0, 10});
    wall.setLayer(8);
    GameObject& zone = trigger("zone", {0, 0, 5});
    zone.setLayer(9);
    // A null expected name means that the ray must hit nothing, as with the mask for layer 3,
    // which neither object uses.
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool hitsTriggersByDefault;
        const char* expected;
    } cases[] = {
        {LayerMask::AllLayers, QueryTriggerInteraction::UseGlobal, true, "zone"},
        {LayerMask::AllLayers, QueryTriggerInteraction::UseGlobal, false, "wall"},
        {LayerMask::AllLayers, QueryTriggerInteraction::Ignore, true, "wall"},
        {LayerMask::AllLayers, QueryTriggerInteraction::Collide, false, "zone"},
        {LayerMask::Bit(8), QueryTriggerInteraction::Collide, true, "wall"},
        {LayerMask::Bit(9), QueryTriggerInteraction::Collide, true, "zone"},
        {LayerMask::Bit(3), QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (const Case& c : cases) {
        // Only the UseGlobal rows depend on this flag. The Ignore and Collide rows on the full
        // mask set it to the opposite of their policy, which shows that an explicit policy
        // overrides it.
        physics.queriesHitTriggers = c.hitsTriggersByDefault;
        auto hit = physics.Raycast({0, 0, 0}, Vector3::forward(), 100, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.mask;
        EXPECT_EQ(hit->gameObject->name(), c.expected) << c.mask << " " << static_cast<int>(c.triggers);
    }
}

// No mask is passed here, so the default one applies, and it leaves out the IgnoreRaycastLayer.
// The nearer box would otherwise be the hit.
TEST_F(Queries, DefaultRaysPassThroughTheIgnoreRaycastLayer) {
    box("hidden", {0, 0, 5}).setLayer(LayerMask::IgnoreRaycastLayer);
    box("seen", {0, 0, 10});
    auto hit = physics.Raycast({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "seen");
}

// A hit carries two identities: its collider is the exact part that was struck, while gameObject,
// transform and rigidbody belong to the body that owns the part. Code that wants to know about a
// headshot has to ask the collider.
TEST_F(Queries, AChildColliderIsReportedAsItsBodysObject) {
    GameObject& zombie = object("zombie", {0, 0, 5});
    zombie.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    // The position passed to box is in world space even when a parent is given: the head is
    // centred at z 5 and half a unit deep, so its front is at 5 - 0.25 = 4.75. At height 2 the ray
    // clears the torso, which reaches only up to 1.5.
    GameObject& head = box("head", {0, 2, 5}, {0.5f, 0.5f, 0.5f}, &zombie);
    head.setTag("Head");
    box("torso", {0, 1, 5}, {1, 1, 1}, &zombie);
    auto hit = physics.Raycast({0, 2, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "head");
    EXPECT_EQ(hit->gameObject, &zombie);
    EXPECT_EQ(hit->transform(), &zombie.transform());
    EXPECT_EQ(hit->rigidbody, zombie.GetComponent<Rigidbody>());
    EXPECT_NEAR(hit->point.z, 4.75f, 1e-3f);
}

// The shield's front at z 3.9 is nearer than the body's at 4.5, yet the mask for layer 11 lets the
// ray through it. Filtering therefore works per collider, not per Rigidbody.
TEST_F(Queries, ChildCollidersOfOneBodyKeepTheirOwnLayers) {
    GameObject& zombie = object("zombie", {0, 0, 5});
    zombie.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    box("shield", {0, 0, 4}, {1, 1, 0.2f}, &zombie).setLayer(10);
    box("body", {0, 0, 5}, {1, 1, 1}, &zombie).setLayer(11);
    auto hit = physics.Raycast({0, 0, 0}, Vector3::forward(), 100, LayerMask::Bit(11));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "body");
}

// The boxes are created out of order, so creation order cannot pass for sorting. The expected
// distances are 2.5, 5.5, 8.5 and 12, the last being the flat mesh.
TEST_F(Queries, RaycastAllReportsEveryColliderOnceNearestFirst) {
    box("third", {0, 0, 9});
    box("first", {0, 0, 3});
    box("second", {0, 0, 6});
    GameObject& mesh = object("floorless", {0, 0, 12});
    mesh.AddComponent<MeshCollider>([](MeshCollider& m) {
        // A thin slab: the ray enters its front face only (back faces are not hit).
        m.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        // The winding decides which side is the front. For 0, 3, 2 the edges (0, 2, 0) and (2, 2,
        // 0) have the cross product (0, 0, -4), which faces back towards the ray's origin;
        // reversing the order would turn the quad away and lose the fourth hit.
        m.indices = {0, 3, 2, 0, 2, 1};
    });
    auto hits = physics.RaycastAll({0, 0, 0}, Vector3::forward(), 100);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject->name(), "first");
    EXPECT_EQ(hits[1].gameObject->name(), "second");
    EXPECT_EQ(hits[2].gameObject->name(), "third");
    EXPECT_EQ(hits[3].gameObject->name(), "floorless");
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

// The same quad is tested from both sides: the ray from above meets the front and gets an upward
// normal, while the ray from below comes at the back and passes through.
TEST_F(Queries, MeshCollidersBlockRaysOnTheirFrontFacesOnly) {
    GameObject& ground = object("ground", {0, 0, 0});
    ground.AddComponent<MeshCollider>([](MeshCollider& m) {
        m.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        m.indices = {0, 3, 2, 0, 2, 1};  // facing up
    });
    auto down = physics.Raycast({1, 3, 1}, Vector3::down(), 10);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0, 1e-3f);
    EXPECT_NEAR(down->normal.y, 1, 1e-3f);
    EXPECT_FALSE(physics.Raycast({1, -3, 1}, Vector3::up(), 10));
}

// Three vertices allow only the indices 0 to 2, so 7 points outside the list. The collider is then
// left out of queries, and the log entry names both the object and the offending index.
TEST_F(Queries, MeshColliderWithBadIndicesIsLeftOutWithOneError) {
    GameObject& go = object("broken", {0, 0, 5});
    go.AddComponent<MeshCollider>([](MeshCollider& m) {
        m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m.indices = {0, 1, 7};
    });
    EXPECT_FALSE(physics.Raycast({0.2f, 0.2f, 0}, Vector3::forward(), 10));
    frames(3);
    EXPECT_TRUE(world.log().contains("MeshCollider on \"broken\": index 7"));
}

// No frame runs between the move and the next ray, so the query itself has to pick up changed
// transforms. The first ray makes sure that the box was already known at its old place.
TEST_F(Queries, QueriesSeeTransformsMovedThisFrame) {
    GameObject& target = box("target", {0, 0, 5});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    target.transform().setPosition({10, 0, 5});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    auto moved = physics.Raycast({10, 0, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->gameObject, &target);
}

// Two kinds of indirect move are covered: a collider without a body that is carried by its parent,
// and a collider shifted inside a kinematic body. Neither gets a frame to settle before the rays
// are cast.
TEST_F(Queries, QueriesSeeMovesThroughParentsAndWithinBodies) {
    GameObject& shelf = object("shelf", {0, 0, 5});
    GameObject& book = box("book", {0, 0, 5}, {1, 1, 1}, &shelf);
    GameObject& zombie = object("zombie", {20, 0, 5});
    zombie.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    GameObject& arm = box("arm", {20, 0, 5}, {1, 1, 1}, &zombie);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    shelf.transform().setPosition({3, 0, 5});  // a static collider moved by its parent
    auto moved = physics.Raycast({3, 0, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->gameObject, &book);
    arm.transform().setLocalPosition({0, 3, 0});  // a part moved within its body
    auto raised = physics.Raycast({20, 3, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->collider->gameObject().name(), "arm");
    // The arm now spans heights 2.5 to 3.5, so a hit at height 0 would mean that its old placement
    // was still in use.
    EXPECT_FALSE(physics.Raycast({20, 0, 0}, Vector3::forward(), 100));
}

// The first ray finds the crate as a standalone collider. After SetParent, with no frame in
// between, the same ray must name the cart, so the owning body has to follow the current
// hierarchy.
TEST_F(Queries, AColliderReparentedUnderABodyIsReportedAsThatBody) {
    GameObject& cart = object("cart", {0, 0, 5});
    cart.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    GameObject& crate = box("crate", {0, 0, 5});
    ASSERT_EQ(physics.Raycast({0, 0, 0}, Vector3::forward(), 100)->gameObject, &crate);
    crate.transform().SetParent(&cart.transform());
    auto hit = physics.Raycast({0, 0, 0}, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &cart);
    EXPECT_EQ(hit->collider->attachedRigidbody(), cart.GetComponent<Rigidbody>());
}

// There are two separate switches, the object's active state and the component's enabled flag, and
// turning off either one hides the collider. Reactivating the object brings it back without a new
// component.
TEST_F(Queries, SwitchedOffCollidersAreInvisibleToQueries) {
    GameObject& wall = box("wall", {0, 0, 5});
    wall.SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    wall.SetActive(true);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    wall.GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
}

TEST_F(Queries, SphereCastFindsWhatARayWouldMissAndReportsTheContact) {
    box("post", {1.2f, 0, 5}, {1, 1, 1});  // its left face at x = 0.7: clear of a thin ray
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::forward(), 100));
    // The sphere's centre runs along x 0, and the post's front edge is at x 0.7, z 4.5. Contact
    // comes when the centre is 1 unit from that edge, which is sqrt(1 - 0.49), about 0.71, before
    // it, so the distance is about 3.79.
    auto hit = physics.SphereCast({0, 0, 0}, 1.0f, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "post");
    // The sphere first touches the post's front face edge region before z = 4.5.
    EXPECT_LT(hit->distance, 4.5f);
    EXPECT_GT(hit->distance, 3.0f);
    // The point is the contact on the post's edge, not the position of the sphere's centre, which
    // stays at x 0.
    EXPECT_NEAR(hit->point.x, 0.7f, 0.05f);
}

// The sphere starts inside the first box, which is skipped as it is for a ray. The distance is how
// far the centre travels: the front face at 5.5 less the radius 0.25 gives 5.25.
TEST_F(Queries, SphereCastIgnoresWhatItOverlapsAtTheStart) {
    box("start", {0, 0, 0}, {1, 1, 1});
    box("ahead", {0, 0, 6});
    auto hit = physics.SphereCast({0, 0, 0}, 0.25f, Vector3::forward(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "ahead");
    EXPECT_NEAR(hit->distance, 5.25f, 1e-2f);
}

// Boxes a and b come within 1.5 units of the centre and so reach into the radius of 2, though
// their own centres lie right on it. Both are equally near, so their order in the result comes
// from creation and not from distance.
TEST_F(Queries, OverlapSphereListsTouchingCollidersInEntryOrder) {
    box("a", {2, 0, 0});
    box("outside", {6, 0, 0});
    box("b", {-2, 0, 0});
    trigger("zone", {0, 2, 0});
    auto all = physics.OverlapSphere({0, 0, 0}, 2.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->gameObject().name(), "a");
    EXPECT_EQ(all[1]->gameObject().name(), "b");
    EXPECT_EQ(all[2]->gameObject().name(), "zone");
    auto solid = physics.OverlapSphere({0, 0, 0}, 2.0f, LayerMask::AllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(solid.size(), 2u);
}

// The pebble's surface does not cross the sphere's surface at all, so the overlap test has to
// treat the sphere as a solid volume.
TEST_F(Queries, OverlapSphereFindsCollidersEntirelyInsideIt) {
    box("pebble", {0.5f, 0, 0}, {0.1f, 0.1f, 0.1f});
    auto found = physics.OverlapSphere({0, 0, 0}, 3.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "pebble");
}

// With a scale of 2, the local centre offset of 1 becomes 2 and is added to the position's y of 2,
// giving 4. Height 2 becomes 4, and radius 0.5 becomes a width of 2.
TEST_F(Queries, BoundsFollowTheShapeWithCentreAndScale) {
    GameObject& go = object("capsule", {1, 2, 3});
    go.transform().setLocalScale({2, 2, 2});
    auto& cap = go.AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
        c.radius = 0.5f;
        c.height = 2.0f;
        c.center = {0, 1, 0};
    });
    const Bounds b = cap.bounds();
    EXPECT_NEAR(b.center.y, 4.0f, 1e-3f);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-3f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-3f);
}

TEST_F(Queries, AScaleChangedAboveAPlacedColliderResizesItsShape) {
    auto hitAt = [&](float x, float height) { return physics.Raycast({x, height, -5}, Vector3::forward(), 20); };
    GameObject& holder = object("holder", {0, 0, 0});
    box("crate", {0, 0, 0}, Vector3::one(), &holder);
    frames(1);
    EXPECT_FALSE(hitAt(0, 0.8f));
    holder.transform().setLocalScale({2, 2, 2});
    frames(1);
    EXPECT_TRUE(hitAt(0, 0.8f));
    GameObject& small = object("small", {0, 0, 0});
    small.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    // Passing false keeps the crate's local scale, so it takes on the new parent's 0.5 and its top
    // drops to 0.25. That is why 0.4 misses and 0.2 hits; keeping the world size would have left
    // both rays hitting.
    holder.transform().Find("crate")->SetParent(&small.transform(), false);
    frames(1);
    EXPECT_FALSE(hitAt(0, 0.4f));
    EXPECT_TRUE(hitAt(0, 0.2f));
}

// The right box first covers x 0.75 to 1.25. Doubling the cart scales both its offset and its
// width, so it then covers 1.5 to 2.5, and a ray at x 1 goes through the gap.
TEST_F(Queries, AScaledBodyPlacesItsChildrenAtScaledOffsets) {
    auto hitAt = [&](float x, float height) { return physics.Raycast({x, height, -5}, Vector3::forward(), 20); };
    GameObject& cart = object("cart", {0, 0, 0});
    box("left", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    box("right", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, &cart);
    cart.AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
    frames(1);
    EXPECT_TRUE(hitAt(1, 0));
    cart.transform().setLocalScale({2, 2, 2});
    frames(1);
    EXPECT_FALSE(hitAt(1, 0));
    ASSERT_TRUE(hitAt(2, 0));
    EXPECT_EQ(hitAt(2, 0)->collider->gameObject().name(), "right");
}

}  // namespace
}  // namespace engine::test
