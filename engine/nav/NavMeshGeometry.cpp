/*
 * Turns the static box and mesh colliders of a world into one world-space triangle list, and
 * hashes that list together with the build settings. CollectStaticGeometry filters the colliders,
 * transforms their points and appends them through addBox, or through addVertex and addTriangle.
 * Triangles index into the one shared vertex list, so each collider's indices are offset by the
 * vertices added before it. The hash reads the arrays in order, so finding the same colliders in
 * another order gives another hash.
 */
#include "engine/nav/NavMeshGeometry.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

int NavMeshGeometry::addVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavMeshGeometry::addTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

void NavMeshGeometry::addBox(const Vector3 (&corners)[8]) {
    // Each face as a loop of corners; the winding is fixed below against the box's centre, so a
    // mirrored (negatively scaled) box still faces out.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    Vector3 middle;
    for (const Vector3& c : corners) middle += c / 8.0f;
    // The eight corners are added in a row, so corner i ends up at vertex base + i.
    int base = -1;
    for (const Vector3& c : corners) {
        const int index = addVertex(c);
        if (base < 0) base = index;
    }
    for (const auto& f : kFaces) {
        const Vector3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]], d = corners[f[3]];
        const Vector3 outward = (a + b + c + d) / 4.0f - middle;
        // On an unmirrored box, face {1, 3, 7, 5} has a cross product along +x and lies on the +x
        // side, so it is kept. Face {0, 2, 6, 4} also gives +x but lies on the -x side, so its
        // triangles are reversed.
        const bool reversed = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0;
        if (reversed) {
            addTriangle(base + f[0], base + f[2], base + f[1]);
            addTriangle(base + f[0], base + f[3], base + f[2]);
        } else {
            addTriangle(base + f[0], base + f[1], base + f[2]);
            addTriangle(base + f[0], base + f[2], base + f[3]);
        }
    }
}

uint64_t NavMeshGeometry::hash(const NavMeshSettings& s) const {
    // FNV-1a over the raw bytes: the same builder gives the same floats, bit for bit.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    mix(vertices.data(), vertices.size() * sizeof(float));
    mix(triangles.data(), triangles.size() * sizeof(int));
    // A field added to NavMeshSettings that affects the mesh must be mixed in here too, or builds
    // that differ only in it would share one cached mesh.
    const float settings[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope, s.cellSize, s.cellHeight};
    mix(settings, sizeof(settings));
    mix(&s.minRegionCells, sizeof(s.minRegionCells));
    mix(&s.layerMask, sizeof(s.layerMask));
    return h;
}

namespace {

bool counts(const Collider& c, int layerMask) {
    return c.enabled() && !c.isTrigger && c.navigationStatic && !c.attachedRigidbody() &&
           LayerMask(layerMask).contains(c.gameObject().layer());
}

}  // namespace

NavMeshGeometry CollectStaticGeometry(const World& world, int layerMask, std::vector<GameObject*>* outSources) {
    NavMeshGeometry g;
    for (const BoxCollider* box : world.FindObjectsOfType<BoxCollider>()) {
        if (!counts(*box, layerMask)) continue;
        const Transform& t = box->transform();
        const Vector3 half = box->size * 0.5f;
        Vector3 corners[8];
        // The bits of i choose the signs in the order addBox expects: i = 5 gives +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 local{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
            corners[i] = t.TransformPoint(box->center + local);
        }
        g.addBox(corners);
        if (outSources) outSources->push_back(&box->gameObject());
    }
    for (const MeshCollider* mesh : world.FindObjectsOfType<MeshCollider>()) {
        if (!counts(*mesh, layerMask)) continue;
        // Bad meshes are reported by the physics; here they just add nothing.
        bool valid = mesh->indices.size() % 3 == 0;
        // One bad index drops the whole mesh, and the check runs before anything is appended, so
        // no partial mesh is left behind.
        for (int i : mesh->indices) valid = valid && i >= 0 && static_cast<std::size_t>(i) < mesh->vertices.size();
        if (!valid) continue;
        const Transform& t = mesh->transform();
        // With a box's 8 vertices already in the list, index 2 of this mesh becomes 10.
        const int base = g.vertexCount();
        for (const Vector3& v : mesh->vertices) g.addVertex(t.TransformPoint(mesh->center + v));
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            g.addTriangle(base + mesh->indices[i], base + mesh->indices[i + 1], base + mesh->indices[i + 2]);
        if (outSources) outSources->push_back(&mesh->gameObject());
    }
    return g;
}

}  // namespace engine
