/*
 * Checks that IndexCorners turns a list of triangle corners into distinct vertices plus indices
 * and loses nothing. Meshes from BuildPrimitiveMesh go in, and the result is read back through its
 * indices and compared with the input corner by corner.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render/IndexedMesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace zedtest {
namespace {

using namespace engine;

// Both parts have to match: at a box's edge, corners share a position but not a normal, and
// merging them would spoil the flat faces.
bool Same(const MeshVertex& a, const MeshVertex& b) { return a.position == b.position && a.normal == b.normal; }

TEST(IndexedMesh, EveryPrimitiveKeepsEachCornerInOrderAndEachDistinctVertexOnce) {
    const PrimitiveShape shapes[] = {PrimitiveShape::Box,      PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder, PrimitiveShape::Cone,   PrimitiveShape::Plane,
                                     PrimitiveShape::Quad};
    for (PrimitiveShape shape : shapes)
        for (bool smooth : {false, true})
            for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse}) {
                const MeshGeometry corners = BuildPrimitiveMesh(shape, smooth, detail);
                const IndexedMesh indexed = IndexCorners(corners.vertices);
                const std::string what = "shape " + std::to_string(static_cast<int>(shape)) +
                                         (smooth ? " smooth" : " flat") +
                                         (detail == MeshDetail::Full ? " full" : " coarse");
                // The loop below reads one index for each input corner, so a wrong count has to
                // end the test here.
                ASSERT_EQ(indexed.indices.size(), corners.vertices.size()) << what;
                for (std::size_t i = 0; i < corners.vertices.size(); ++i) {
                    ASSERT_LT(indexed.indices[i], indexed.vertices.size()) << what;
                    EXPECT_TRUE(Same(indexed.vertices[indexed.indices[i]], corners.vertices[i]))
                        << what << " corner " << i;
                }
                // A set drops equal entries, so it ends up smaller than the vertex list when two
                // vertices have the same six numbers.
                std::set<std::tuple<float, float, float, float, float, float>> distinct;
                for (const MeshVertex& v : indexed.vertices)
                    distinct.insert({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
                EXPECT_EQ(distinct.size(), indexed.vertices.size()) << what << ": a vertex kept twice";
            }
}

TEST(IndexedMesh, SmoothShapesShareMostOfTheirCorners) {
    for (PrimitiveShape shape : {PrimitiveShape::Sphere, PrimitiveShape::Capsule}) {
        const MeshGeometry corners = BuildPrimitiveMesh(shape, true, MeshDetail::Coarse);
        // At most a third may remain: 300 corners have to give 100 vertices or fewer.
        EXPECT_LE(IndexCorners(corners.vertices).vertices.size() * 3, corners.vertices.size())
            << "shape " << static_cast<int>(shape);
    }
}

TEST(IndexedMesh, NothingGivesNothing) {
    const IndexedMesh indexed = IndexCorners({});
    EXPECT_TRUE(indexed.vertices.empty());
    EXPECT_TRUE(indexed.indices.empty());
}

}  // namespace
}  // namespace zedtest
