/*
 * Checks the geometry that the primitive and custom mesh builders return, without a window or a
 * renderer. A table of shapes drives the parameterised tests, which measure bounds, triangle
 * count, winding, normals and coarse detail from the raw vertex list. That list has no index
 * buffer: vertices come in threes, one group per triangle, and the loops that step by three depend
 * on it. The last tests cover what the table cannot, namely smooth sphere normals and authored
 * meshes with good and bad indices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/render/PrimitiveMesh.h"

namespace zedtest {
namespace {

using namespace engine;

struct ShapeCase {
    PrimitiveShape shape;
    const char* name;
    Vector3 extent;  // half size along each axis
    bool closed;     // a solid (every triangle faces away from the centre) or a flat sheet
};

// Capsule and cylinder are two units high, the other solids one. The sheets have a zero extent on
// the axis they face, so the bounds test also proves that they are flat.
const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, "Box", {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveShape::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveShape::Capsule, "Capsule", {0.5f, 1, 0.5f}, true},
    {PrimitiveShape::Cylinder, "Cylinder", {0.5f, 1, 0.5f}, true},
    {PrimitiveShape::Cone, "Cone", {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveShape::Plane, "Plane", {0.5f, 0, 0.5f}, false},
    {PrimitiveShape::Quad, "Quad", {0.5f, 0.5f, 0}, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsItsDocumentedUnitSizeExactly) {
    const ShapeCase& c = GetParam();
    MeshGeometry g = BuildPrimitiveMesh(c.shape, false);
    // The bounds start inside out so that the first vertex replaces both. A mesh with no vertices
    // leaves them that way and fails the checks below.
    Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const MeshVertex& v : g.vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
    }
    // The bounding radius is measured from the origin to the farthest vertex, not along an axis:
    // for the box that is a corner, at sqrt(0.75), about 0.866.
    float farthest = 0;
    for (const MeshVertex& v : g.vertices) farthest = std::max(farthest, v.position.magnitude());
    EXPECT_NEAR(g.boundingRadius, farthest, 1e-5f);
}

TEST_P(PrimitiveMeshTest, StaysLowPoly) {
    MeshGeometry g = BuildPrimitiveMesh(GetParam().shape, true);
    EXPECT_GE(g.triangleCount(), 2);
    EXPECT_LE(g.triangleCount(), 200);
    EXPECT_EQ(g.vertices.size() % 3, 0u);
}

TEST_P(PrimitiveMeshTest, TrianglesWindClockwiseSeenFromOutside) {
    const ShapeCase& c = GetParam();
    MeshGeometry g = BuildPrimitiveMesh(c.shape, false);
    // A sheet passes through the origin, so the direction to a triangle's centre lies within it
    // and says nothing about its front. The plane must face up and the quad towards -z instead.
    const Vector3 facing = c.shape == PrimitiveShape::Plane ? Vector3::up() : Vector3::back();
    for (std::size_t i = 0; i < g.vertices.size(); i += 3) {
        const Vector3 a = g.vertices[i].position, b = g.vertices[i + 1].position, d = g.vertices[i + 2].position;
        Vector3 cross = Vector3::Cross(b - a, d - a);
        // The solids are convex around the origin, so a triangle's centroid points outward.
        // Requiring a product strictly above zero also rejects triangles with no area.
        Vector3 outward = c.closed ? (a + b + d) / 3 : facing;
        EXPECT_GT(Vector3::Dot(cross, outward), 0) << c.name << " triangle " << i / 3;
    }
}

TEST_P(PrimitiveMeshTest, FlatNormalsAreTheFaceNormalsAndSmoothOnesAreUnitLength) {
    const ShapeCase& c = GetParam();
    MeshGeometry flat = BuildPrimitiveMesh(c.shape, false);
    for (std::size_t i = 0; i < flat.vertices.size(); i += 3) {
        Vector3 face = Vector3::Cross(flat.vertices[i + 1].position - flat.vertices[i].position,
                                      flat.vertices[i + 2].position - flat.vertices[i].position)
                           .normalized();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Vector3::Dot(flat.vertices[i + k].normal, face), 1, 1e-4f);
    }
    MeshGeometry smooth = BuildPrimitiveMesh(c.shape, true);
    for (const MeshVertex& v : smooth.vertices) EXPECT_NEAR(v.normal.magnitude(), 1, 1e-4f);
}

TEST_P(PrimitiveMeshTest, CoarseDetailHasNoMoreTrianglesAndStaysInsideTheShape) {
    const ShapeCase& c = GetParam();
    MeshGeometry full = BuildPrimitiveMesh(c.shape, false);
    MeshGeometry coarse = BuildPrimitiveMesh(c.shape, false, MeshDetail::Coarse);
    // Equality is allowed because a shape that is already minimal has nothing to drop. Coarse
    // vertices need only stay within the full extent, not reach it.
    EXPECT_LE(coarse.triangleCount(), full.triangleCount());
    EXPECT_GE(coarse.triangleCount(), 2);
    for (const MeshVertex& v : coarse.vertices)
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(v.position[axis]), c.extent[axis] + 1e-4f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothPrimitiveTest, CurvedSurfacesShareNormalsAcrossTriangles) {
    // A smooth sphere's normals point from the centre through each vertex; flat ones do not.
    MeshGeometry smooth = BuildPrimitiveMesh(PrimitiveShape::Sphere, true);
    for (const MeshVertex& v : smooth.vertices) EXPECT_NEAR(Vector3::Dot(v.normal, v.position.normalized()), 1, 1e-4f);
    MeshGeometry flat = BuildPrimitiveMesh(PrimitiveShape::Sphere, false);
    int offCentre = 0;
    // A cosine of 0.999 is about 2.6 degrees, so only a clear tilt away from the radial direction
    // counts.
    for (const MeshVertex& v : flat.vertices)
        if (Vector3::Dot(v.normal, v.position.normalized()) < 0.999f) ++offCentre;
    EXPECT_GT(offCentre, 0);
}

TEST(CustomMeshTest, KeepsTheAuthoredTrianglesWithTheirFaceNormals) {
    MeshData data;
    data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // Both triangles wind the same way across the shared edge 1-2. For the first, (0, 1, 0) cross
    // (1, 0, 0) is (0, 0, -1), hence the expected normal.
    data.indices = {0, 1, 2, 2, 1, 3};
    auto g = BuildCustomMesh(data, false);
    ASSERT_TRUE(g.ok()) << g.error();
    ASSERT_EQ(g->triangleCount(), 2);
    for (const MeshVertex& v : g->vertices) EXPECT_NEAR(v.normal.z, -1, 1e-5f);
    // The farthest vertex from the origin is (1, 1, 0). A radius taken from the middle of the
    // square would be half as long.
    EXPECT_NEAR(g->boundingRadius, std::sqrt(2.0f), 1e-5f);
}

TEST(CustomMeshTest, BadIndicesAreAnErrorNamingTheProblem) {
    struct Case {
        std::vector<int> indices;
        const char* mentions;
    };
    // With three vertices the valid indices are 0 to 2, so the cases go past the top, below zero,
    // and leave a triangle incomplete.
    const Case cases[] = {{{0, 1, 5}, "outside"}, {{0, 1, -1}, "outside"}, {{0, 1}, "multiple of three"}};
    for (const Case& c : cases) {
        MeshData data;
        data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        data.indices = c.indices;
        auto g = BuildCustomMesh(data, true);
        ASSERT_FALSE(g.ok());
        EXPECT_NE(g.error().find(c.mentions), std::string::npos) << g.error();
    }
}

}  // namespace
}  // namespace zedtest
