// Navigation meshes from level geometry, their cache, and agents walking them.
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

using NavMeshes = NavTest;
using Agents = NavTest;

TEST_F(NavMeshes, IsBuiltFromStaticCollidersAndLeavesObstaclesOut) {
    level();
    // Builds explicitly, because the tests on the mesh itself have no agent whose first need would
    // trigger a build.
    ASSERT_TRUE(nav.BuildNavMesh());
    const NavMesh& mesh = *nav.navMesh();
    auto onFloor = mesh.SamplePosition({5, 0, 5}, 0.5f);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->y, 0.0f, 0.15f);
    // The wall's footprint is not walkable: the nearest point is off it by the agent radius.
    auto nearWall = mesh.SamplePosition({0, 0, 0}, 2.0f);
    ASSERT_TRUE(nearWall);
    // Half the wall's thickness of 0.5, plus most of the agent radius; the 0.4 leaves a little
    // tolerance below the full 0.5.
    EXPECT_GT(std::abs(nearWall->z), 0.25f + 0.4f);
    // Its top is too narrow to stand on, and the floor edge keeps a radius of margin.
    EXPECT_FALSE(mesh.SamplePosition({9.9f, 0, 0}, 0.2f));
}

TEST_F(NavMeshes, LeavesOutTriggersBodiesAndUnmarkedColliders) {
    block("floor", {0, -0.5f, 0}, {20, 1, 20});
    const int floorOnly = CollectStaticGeometry(world, LayerMask::AllLayers).triangleCount();
    // A box contributes six faces of two triangles each.
    EXPECT_EQ(floorOnly, 12);
    block("zone", {0, 1, 0}, {2, 2, 2}).GetComponent<BoxCollider>()->isTrigger = true;
    block("crate", {3, 0.5f, 0}, {1, 1, 1}).AddComponent<Rigidbody>();
    block("prop", {-3, 0.5f, 0}, {1, 1, 1}).GetComponent<BoxCollider>()->navigationStatic = false;
    block("other layer", {-5, 0.5f, 0}, {1, 1, 1}).setLayer(7);
    // With layer 7 masked out, the floor's 12 triangles are all that is left: the trigger, the box
    // with a rigidbody and the unmarked box add nothing. Admitting all layers adds the last box,
    // for 24.
    EXPECT_EQ(CollectStaticGeometry(world, ~LayerMask::Bit(7)).triangleCount(), floorOnly);
    EXPECT_EQ(CollectStaticGeometry(world, LayerMask::AllLayers).triangleCount(), floorOnly + 12);
}

TEST_F(NavMeshes, TheSameGeometryIsBuiltOnceAndChangedGeometryAgain) {
    level();
    ASSERT_TRUE(nav.BuildNavMesh());
    const NavMesh* first = nav.navMesh();
    ASSERT_TRUE(nav.BuildNavMesh());
    // The second call succeeds and hands back the same mesh without counting as a build.
    EXPECT_EQ(nav.meshBuilds(), 1);
    EXPECT_EQ(nav.navMesh(), first);
    block("pillar", {5, 1, 5}, {1, 2, 1});
    ASSERT_TRUE(nav.BuildNavMesh());
    EXPECT_EQ(nav.meshBuilds(), 2);
    // The build settings identify a mesh as much as the geometry does, so a new radius alone
    // forces a build.
    nav.settings.agentRadius = 0.3f;
    ASSERT_TRUE(nav.BuildNavMesh());
    EXPECT_EQ(nav.meshBuilds(), 3);
}

TEST_F(NavMeshes, ReloadingASceneReusesItsMesh) {
    world.RegisterScene(1, "Arena", [](World& w) {
        GameObject& floor = w.CreateObject("floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {20, 1, 20}; });
        // The floor has to exist before this call, since the mesh is made from the colliders
        // present at that moment. The builder runs at both loads, so the call is made twice.
        w.system<NavigationSystem>().BuildNavMesh();
    });
    world.LoadScene(1);
    ASSERT_NE(nav.navMesh(), nullptr);
    world.LoadScene(1);
    frames(2);
    // The reloaded floor is a new object with the same shape and place, which is enough to find
    // the earlier mesh.
    EXPECT_EQ(nav.meshBuilds(), 1);
    ASSERT_NE(nav.navMesh(), nullptr);
}

TEST_F(NavMeshes, AnotherWorldWithTheSameLevelReusesTheMeshWithoutBuilding) {
    level();
    ASSERT_TRUE(nav.BuildNavMesh());
    World other;
    auto& otherNav = other.system<NavigationSystem>();
    level(false, &other);
    ASSERT_TRUE(otherNav.BuildNavMesh());
    // The count covers builds made by this system; a mesh found in the process-wide cache leaves
    // it at zero. Both worlds then point at the same mesh object.
    EXPECT_EQ(otherNav.meshBuilds(), 0);
    EXPECT_EQ(otherNav.navMesh(), nav.navMesh());
    // Other settings are another mesh, built for that world alone.
    otherNav.settings.agentRadius = 0.3f;
    ASSERT_TRUE(otherNav.BuildNavMesh());
    EXPECT_EQ(otherNav.meshBuilds(), 1);
    EXPECT_NE(otherNav.navMesh(), nav.navMesh());
}

TEST_F(NavMeshes, NoGeometryGivesOneClearErrorAndNoMesh) {
    NavMeshAgent& a = agent("lost", {0, 0, 0});
    // With no floor there is nothing to build from, so the request is refused and the agent stays
    // off any mesh.
    EXPECT_FALSE(a.SetDestination({5, 0, 5}));
    frames(5);
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_EQ(nav.navMesh(), nullptr);
    EXPECT_TRUE(world.log().contains("Navigation mesh not built: there is no level geometry"));
}

TEST_F(NavMeshes, APathGoesAroundTheWall) {
    level();
    ASSERT_TRUE(nav.BuildNavMesh());
    auto path = nav.navMesh()->CalculatePath({0, 0, -5}, {0, 0, 5});
    // A start, an end and at least one corner between them; a path straight through the wall would
    // have two points and a length of 10.
    ASSERT_GE(path.size(), 3u);
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
    // Each half, from 5 units off the wall to its end at x = 6, is about 7.8 long, so the shortest
    // way round is about 15.6.
    EXPECT_GT(length, 14.0f);  // round the end of the wall at x = 6
    EXPECT_NEAR(Vector3::Distance(path.back(), {0, 0, 5}), 0, 0.2f);
}

TEST_F(Agents, ReachADestinationAroundObstaclesKeepingToTheMesh) {
    level();
    NavMeshAgent& a = agent("walker", {0, 0, -5});
    ASSERT_TRUE(a.SetDestination({0, 0, 5}));  // the first need builds the mesh
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_EQ(a.destination(), Vector3(0, 0, 5));
    float furthestEast = -100;
    // Allows 15 s. A route of some 16 units at the default speed of 3.5 takes about 5 s, so the
    // agent also has time to settle.
    for (int i = 0; i < 30 * 15; ++i) {
        frames(1);
        const Vector3 p = a.transform().position();
        furthestEast = std::max(furthestEast, p.x);
        // Never inside the wall (its half thickness plus the agent radius).
        if (p.x < 6.0f) {
            ASSERT_GT(std::abs(p.z), 0.25f + 0.3f) << "frame " << i;
        }
        ASSERT_LT(std::abs(p.x), 10.0f);
    }
    // Passing the end of the wall proves that the agent went round, and not through or over it.
    EXPECT_GT(furthestEast, 6.0f);
    EXPECT_NEAR(Vector3::Distance(a.transform().position(), {0, 0, 5}), 0, 0.3f);
}

TEST_F(Agents, TwoAgentsSentToOnePointAndOneSentOnElsewhereEachReachTheirOwn) {
    level();
    NavMeshAgent& first = agent("first", {-3, 0, -5});
    NavMeshAgent& second = agent("second", {3, 0, -5});
    ASSERT_TRUE(first.SetDestination({-8, 0, -8}));
    ASSERT_TRUE(second.SetDestination({-8, 0, -8}));
    // Replaces second's destination before a frame has run. The new request must win for second
    // without disturbing first, which still wants the point they shared.
    ASSERT_TRUE(second.SetDestination({8, 0, -8}));
    frames(30 * 8);
    EXPECT_NEAR(Vector3::Distance(first.transform().position(), {-8, 0, -8}), 0, 0.3f);
    EXPECT_NEAR(Vector3::Distance(second.transform().position(), {8, 0, -8}), 0, 0.3f);
}

TEST_F(Agents, AHordeBeyondTheCrowdsFirstRoomAllGetOnTheMeshAndWalk) {
    level(true);
    std::vector<NavMeshAgent*> horde;
    horde.reserve(300);
    for (int i = 0; i < 300; ++i) {
        // Rows of 18 at a spacing of one unit: the last agent, 299, is in row 16 at x = 2.5, z =
        // 7.5. The whole grid stays inside the floor's edges at 10.
        const int row = i / 18;
        horde.push_back(
            &agent("z" + std::to_string(i), {static_cast<float>(i % 18) - 8.5f, 0, static_cast<float>(row) - 8.5f}));
    }
    // Each agent is sent to the point opposite through the centre, so the crowd has to push
    // through itself.
    for (NavMeshAgent* a : horde)
        ASSERT_TRUE(a->SetDestination({-a->transform().position().x, 0, -a->transform().position().z}));
    frames(30);
    int walking = 0;
    for (NavMeshAgent* a : horde) {
        EXPECT_TRUE(a->isOnNavMesh());
        walking += a->velocity().magnitude() > 0.1f;
    }
    // After one second of such crowding some may be held up by others, so just over half of the
    // 300 must be moving.
    EXPECT_GT(walking, 150);
}

TEST_F(Agents, RemainingDistanceShrinksToTheStoppingDistanceAndTheyStop) {
    level(true);
    NavMeshAgent& a = agent("walker", {-6, 0, -6});
    a.stoppingDistance = 2.0f;
    ASSERT_TRUE(a.SetDestination({6, 0, 6}));
    frames(2);
    float last = a.remainingDistance();
    // The way is open, so the distance is the diagonal of 12 by 12, about 16.97. The tolerance
    // covers the little walked in two frames.
    EXPECT_NEAR(last, std::sqrt(2.0f) * 12, 0.5f);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_LE(a.remainingDistance(), last + 1e-3f);
        last = a.remainingDistance();
    }
    ASSERT_TRUE(walkUntilArrived(a, 10));
    frames(30);
    // The agent halts short of the point and keeps its distance. Arrival does not drop the path,
    // so code that waits for it should compare distances and not ask hasPath.
    EXPECT_NEAR(a.remainingDistance(), 2.0f, 0.3f);
    EXPECT_LT(a.velocity().magnitude(), 0.05f);
    EXPECT_TRUE(a.hasPath());
}

TEST_F(Agents, StopAndResumeOnRequest) {
    level(true);
    NavMeshAgent& a = agent("walker", {-6, 0, 0});
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    frames(30);
    a.isStopped = true;
    frames(30);  // time to brake
    const Vector3 held = a.transform().position();
    frames(30);
    EXPECT_LT(Vector3::Distance(a.transform().position(), held), 0.01f);
    // Stopping keeps the path, which is why clearing the flag is enough to walk on without a new
    // SetDestination.
    EXPECT_TRUE(a.hasPath());
    a.isStopped = false;
    ASSERT_TRUE(walkUntilArrived(a, 10));
    EXPECT_NEAR(a.transform().position().x, 6.0f, 0.3f);
}

TEST_F(Agents, ResetPathForgetsTheDestination) {
    level(true);
    NavMeshAgent& a = agent("walker", {-6, 0, 0});
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    frames(20);
    a.ResetPath();
    EXPECT_FALSE(a.hasPath());
    // Zero here means that there is no path, not that the agent arrived; callers that compare
    // distances have to keep the two apart.
    EXPECT_EQ(a.remainingDistance(), 0);
    frames(60);
    // At most 2.3 units were covered in the first 20 frames. Had the walk gone on, the 60 frames
    // after the reset would have carried the agent past x = 0.
    EXPECT_LT(a.transform().position().x, 0.0f);
    EXPECT_LT(a.velocity().magnitude(), 0.05f);
}

TEST_F(Agents, WithSpeedZeroTheTransformIsMovedByOthersAndTheAgentFollows) {
    level(true);
    NavMeshAgent& a = agent("zombie", {-6, 0, 0}, 0.0f);
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    frames(10);
    EXPECT_EQ(a.transform().position(), Vector3(-6, 0, 0));  // it does not move itself
    // Taken before the outside moves, so that the distance can be compared with the 3 units they
    // add up to.
    const float before = a.remainingDistance();
    for (int i = 0; i < 30; ++i) {
        a.transform().setPosition(a.transform().position() + Vector3{0.1f, 0, 0});  // root motion
        frames(1);
    }
    EXPECT_NEAR(a.transform().position().x, -3.0f, 1e-4f);
    // The agent takes up the position written to its transform, and the remaining distance falls
    // by the same 3 units.
    EXPECT_NEAR(a.remainingDistance(), before - 3.0f, 0.1f);
}

TEST_F(Agents, MovedThroughTheAgentTheyStopAtWallsSlideAlongThemAndKeepToTheMesh) {
    level();  // the wall runs along z = 0 from x = -10 to 6
    NavMeshAgent& a = agent("zombie", {-4, 0, -3}, 0.0f);
    frames(1);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(a.Move({0, 0, 0.1f}));  // six metres north, into the wall
    // No frame has run since the moves: Move changes the transform within the call.
    EXPECT_LT(a.transform().position().z, -0.25f) << "stopped on its side of the wall";
    for (int i = 0; i < 40; ++i) a.Move({0.1f, 0, 0.1f});  // pressed diagonally: it slides along
    // 40 moves of 0.1 from x = -4 reach about 0 if the sideways part is kept in full; an agent
    // that stuck to the wall would still be near -4.
    EXPECT_GT(a.transform().position().x, -0.5f);
    EXPECT_LT(a.transform().position().z, -0.25f);
    for (int i = 0; i < 200; ++i) a.Move({0, 0, -0.1f});  // twenty metres south: off the floor's edge
    EXPECT_GT(a.transform().position().z, -10.0f) << "the border of the walkable area holds it";
    frames(1);
    EXPECT_TRUE(a.isOnNavMesh());
}

TEST_F(Agents, AvoidEachOther) {
    level(true);
    // The two start 0.1 apart in z and walk at each other, so without avoidance they would pass
    // almost through one another.
    NavMeshAgent& a = agent("a", {-6, 0, 0.05f});
    NavMeshAgent& b = agent("b", {6, 0, -0.05f});
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    ASSERT_TRUE(b.SetDestination({-6, 0, 0}));
    float closest = 100;
    for (int i = 0; i < 30 * 8; ++i) {
        frames(1);
        // Sampled after every frame, because the closest moment is brief and the final positions
        // would not show it.
        closest = std::min(closest, Vector3::Distance(a.transform().position(), b.transform().position()));
    }
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5, give or take the push
    // The limits are looser than the goals at 6 and -6: it is enough that each has got past the
    // other and well across.
    EXPECT_GT(a.transform().position().x, 4.0f);
    EXPECT_LT(b.transform().position().x, -4.0f);
}

TEST_F(Agents, WarpPutsTheAgentOnTheMeshWithoutAPath) {
    level();
    NavMeshAgent& a = agent("walker", {0, 0, -5});
    ASSERT_TRUE(a.SetDestination({0, 0, 5}));
    // The height of 0.7 is above the floor; the agent is put at the mesh's height near 0. This
    // happens within the call and drops the path just requested.
    ASSERT_TRUE(a.Warp({3, 0.7f, 4}));
    EXPECT_NEAR(a.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.15f);
    EXPECT_FALSE(a.hasPath());
    // The point lies far beyond the 20 by 20 floor, with no mesh near it, so the warp is refused.
    EXPECT_FALSE(a.Warp({50, 0, 50}));
}

TEST_F(Agents, TurnTowardsWhereTheyWalk) {
    level(true);
    NavMeshAgent& a = agent("walker", {0, 0, 0});
    // At 720 degrees a second, the quarter turn from +z to +x takes about an eighth of the second
    // given.
    a.angularSpeed = 720;
    ASSERT_TRUE(a.SetDestination({8, 0, 0}));
    frames(30);
    // A dot product above 0.95 means facing within about 18 degrees of the walking direction.
    EXPECT_GT(Vector3::Dot(a.transform().forward(), Vector3::right()), 0.95f);
}

}  // namespace
}  // namespace engine::test
