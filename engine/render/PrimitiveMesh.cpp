#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {

struct Corner {
    Vector3 position;
    Vector3 normal;  // the smooth normal; also the outward hint
};

class MeshBuilder {
public:
    explicit MeshBuilder(bool smooth) : smooth_(smooth) {}

    /// Adds a triangle wound clockwise from outside whatever order the corners come in:
    /// the corners' normals say where outside is.
    void triangle(Corner a, Corner b, Corner c) {
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        if (face.sqrMagnitude() < 1e-12f) return;  // degenerate (a fan's apex on the axis)
        Vector3 outward = a.normal + b.normal + c.normal;
        if (Vector3::Dot(face, outward) < 0) {
            std::swap(b, c);
            face = -face;
        }
        face = face.normalized();
        for (const Corner& k : {a, b, c}) geometry_.vertices.push_back({k.position, smooth_ ? k.normal : face});
    }
    void quad(Corner a, Corner b, Corner c, Corner d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    MeshGeometry finish() {
        float r2 = 0;
        for (const MeshVertex& v : geometry_.vertices) r2 = std::max(r2, v.position.sqrMagnitude());
        geometry_.boundingRadius = std::sqrt(r2);
        return std::move(geometry_);
    }

private:
    bool smooth_;
    MeshGeometry geometry_;
};

/// A point of a profile revolved about the y axis: radius, height and the profile normal.
struct ProfilePoint {
    float radius, y;
    float normalRadial, normalY;
};

Corner revolve(const ProfilePoint& p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {{p.radius * c, p.y, p.radius * s}, Vector3(p.normalRadial * c, p.normalY, p.normalRadial * s).normalized()};
}

/// One band of a surface of revolution between two profile points.
void lathe(MeshBuilder& b, const ProfilePoint& lower, const ProfilePoint& upper, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        // The last segment closes on angle 0 itself, so the seam's corners match the first's.
        float a1 = 2 * Mathf::PI * static_cast<float>((i + 1) % segments) / static_cast<float>(segments);
        b.quad(revolve(lower, a0), revolve(lower, a1), revolve(upper, a1), revolve(upper, a0));
    }
}

/// A flat disc at height y facing up (+1) or down (-1).
void cap(MeshBuilder& b, float radius, float y, float facing, int segments) {
    lathe(b, {radius, y, 0, facing}, {0, y, 0, facing}, segments);
}

void box(MeshBuilder& b) {
    // Each face: its normal axis and two in-plane axes.
    const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(),    Vector3::up(),
                                            Vector3::down(),  Vector3::forward(), Vector3::back()};
    for (const Vector3& n : normals) {
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        Vector3 v = Vector3::Cross(n, u);
        Vector3 centre = n * 0.5f;
        auto corner = [&](float su, float sv) { return Corner{centre + u * (0.5f * su) + v * (0.5f * sv), n}; };
        b.quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
}

void sphere(MeshBuilder& b, bool subdivide) {
    // Icosahedron subdivided once: 80 even facets read better flat-shaded than a UV sphere.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vector3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : v) p = p.normalized();
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    auto corner = [](const Vector3& unit) { return Corner{unit * 0.5f, unit}; };
    for (const auto& f : faces) {
        Vector3 a = v[f[0]], c = v[f[1]], e = v[f[2]];
        if (!subdivide) {
            b.triangle(corner(a), corner(c), corner(e));
            continue;
        }
        Vector3 ac = ((a + c) * 0.5f).normalized(), ce = ((c + e) * 0.5f).normalized(),
                ea = ((e + a) * 0.5f).normalized();
        b.triangle(corner(a), corner(ac), corner(ea));
        b.triangle(corner(c), corner(ce), corner(ac));
        b.triangle(corner(e), corner(ea), corner(ce));
        b.triangle(corner(ac), corner(ce), corner(ea));
    }
}

void capsule(MeshBuilder& b, MeshDetail detail) {
    const int segments = 8, rings = detail == MeshDetail::Full ? 2 : 1;  // rings per hemisphere
    const float r = 0.5f, half = 0.5f;  // cylinder half height between the hemisphere centres
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {  // bottom pole up to the equator
        float a = -Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(i) / rings;
        profile.push_back({r * std::cos(a), -half + r * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (int i = 0; i <= rings; ++i) {  // equator up to the top pole
        float a = Mathf::PI / 2 * static_cast<float>(i) / rings;
        profile.push_back({r * std::cos(a), half + r * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) lathe(b, profile[i], profile[i + 1], segments);
}

// Multiples of four segments reach the full radius along both x and z.
int roundSegments(MeshDetail detail) { return detail == MeshDetail::Full ? 12 : 8; }

void cylinder(MeshBuilder& b, MeshDetail detail) {
    const int segments = roundSegments(detail);
    lathe(b, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, segments);
    cap(b, 0.5f, 1, 1, segments);
    cap(b, 0.5f, -1, -1, segments);
}

void cone(MeshBuilder& b, MeshDetail detail) {
    const int segments = roundSegments(detail);
    // Side normal: perpendicular to the slant from the base rim (0.5, -0.5) to the apex (0, 0.5).
    const float nr = 1, ny = 0.5f;
    lathe(b, {0.5f, -0.5f, nr, ny}, {0, 0.5f, nr, ny}, segments);
    cap(b, 0.5f, -0.5f, -1, segments);
}

void plane(MeshBuilder& b) {
    auto c = [](float x, float z) { return Corner{{x, 0, z}, Vector3::up()}; };
    b.quad(c(-0.5f, -0.5f), c(0.5f, -0.5f), c(0.5f, 0.5f), c(-0.5f, 0.5f));
}

void quadShape(MeshBuilder& b) {
    auto c = [](float x, float y) { return Corner{{x, y, 0}, Vector3::back()}; };
    b.quad(c(-0.5f, -0.5f), c(0.5f, -0.5f), c(0.5f, 0.5f), c(-0.5f, 0.5f));
}

}  // namespace

MeshGeometry BuildPrimitiveMesh(PrimitiveShape shape, bool smooth, MeshDetail detail) {
    MeshBuilder b(smooth);
    switch (shape) {
        case PrimitiveShape::Box: box(b); break;
        case PrimitiveShape::Sphere: sphere(b, detail == MeshDetail::Full); break;
        case PrimitiveShape::Capsule: capsule(b, detail); break;
        case PrimitiveShape::Cylinder: cylinder(b, detail); break;
        case PrimitiveShape::Plane: plane(b); break;
        case PrimitiveShape::Quad: quadShape(b); break;
        case PrimitiveShape::Cone: cone(b, detail); break;
        case PrimitiveShape::Custom: break;
    }
    return b.finish();
}

Result<MeshGeometry> BuildCustomMesh(const MeshData& data, bool smooth) {
    if (data.indices.size() % 3 != 0)
        return Result<MeshGeometry>::Error("custom mesh has " + std::to_string(data.indices.size()) +
                                           " indices, not a multiple of three");
    const int count = static_cast<int>(data.vertices.size());
    for (std::size_t i = 0; i < data.indices.size(); ++i)
        if (data.indices[i] < 0 || data.indices[i] >= count)
            return Result<MeshGeometry>::Error("custom mesh index " + std::to_string(i) + " is " +
                                               std::to_string(data.indices[i]) + ", outside its " +
                                               std::to_string(count) + " vertices");
    // Smooth normals: the area-weighted sum of the faces around each vertex.
    std::vector<Vector3> vertexNormals(data.vertices.size());
    std::vector<Vector3> faceNormals;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vector3& a = data.vertices[data.indices[i]];
        Vector3 face = Vector3::Cross(data.vertices[data.indices[i + 1]] - a, data.vertices[data.indices[i + 2]] - a);
        faceNormals.push_back(face.normalized());
        for (int k = 0; k < 3; ++k) vertexNormals[data.indices[i + k]] += face;
    }
    MeshGeometry g;
    float r2 = 0;
    for (std::size_t i = 0; i < data.indices.size(); ++i) {
        int index = data.indices[i];
        Vector3 n = smooth ? vertexNormals[index].normalized() : faceNormals[i / 3];
        g.vertices.push_back({data.vertices[index], n});
        r2 = std::max(r2, data.vertices[index].sqrMagnitude());
    }
    g.boundingRadius = std::sqrt(r2);
    return g;
}

}  // namespace engine
