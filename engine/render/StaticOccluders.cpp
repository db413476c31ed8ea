/*
 * Answers ray and point queries against solids, each kept as a unit shape with a world-to-local
 * matrix. add works out a solid's world box and lists its index in each grid cell the box overlaps
 * in x and z. firstHit gathers candidates from the cells around the ray, rejects them by world box
 * and hands the rest to hitSolid, which tests the ray in the solid's unit frame. groundBelow is a
 * firstHit straight down, while inside reads a single cell. firstHit writes the mutable stamps
 * although it is const, so two calls on one object must not overlap.
 */
#include "engine/render/StaticOccluders.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Ray (origin o, direction d, not unit) against the box [-h, h]; entry distance in d's units.
std::optional<float> SlabHit(const Vector3& o, const Vector3& d, const Vector3& h, float limit) {
    // enter and leave bound the stretch of ray inside the slabs seen so far. Starting at 0 makes
    // an origin inside the box hit at 0 and a box behind the origin miss. With o.x = -3, d.x = 1
    // and h.x = 0.5, the x slab spans 2.5 to 3.5.
    float enter = 0, leave = limit;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these two faces never crosses them, so it only has to lie between
        // them; dividing by d[a] here could give infinities or NaN.
        if (std::abs(d[a]) < 1e-12f) {
            if (o[a] < -h[a] || o[a] > h[a]) return std::nullopt;
            continue;
        }
        float t0 = (-h[a] - o[a]) / d[a], t1 = (h[a] - o[a]) / d[a];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// Ray against the upright cylinder of radius r between y = -h and y = h (caps included).
std::optional<float> CylinderHit(const Vector3& o, const Vector3& d, float r, float h, float limit) {
    auto box = SlabHit(o, d, Vector3(r, h, r), limit);
    if (!box) return std::nullopt;
    const float a = d.x * d.x + d.z * d.z;
    const float b = 2 * (o.x * d.x + o.z * d.z);
    const float c = o.x * o.x + o.z * o.z - r * r;
    if (c <= 0) return box;  // starts inside the round wall: the slab entry is the cap
    // Outside the round wall and parallel to the axis, the ray can never get in; this also keeps a
    // zero out of the division below.
    if (a < 1e-12f) return std::nullopt;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0 || t > limit) return std::nullopt;
    const float y = o.y + d.y * t;
    if (y >= -h && y <= h) return std::max(t, *box);
    return *box;  // passes the round wall above or below: the caps decide, as the slab says
}

std::optional<float> SphereHit(const Vector3& o, const Vector3& d, float r, float limit) {
    const float a = Vector3::Dot(d, d);
    const float b = 2 * Vector3::Dot(o, d);
    const float c = Vector3::Dot(o, o) - r * r;
    // An origin in or on the sphere hits at 0. Otherwise the smaller root is the entry: from (0,
    // 0, -2) along +z with r = 0.5, b is -4, c is 3.75 and disc is 1, so t = (4 - 1) / 2 = 1.5.
    if (c <= 0) return 0.0f;
    const float disc = b * b - 4 * a * c;
    if (disc < 0 || a < 1e-12f) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0 || t > limit) return std::nullopt;
    return t;
}

}  // namespace

int StaticOccluders::add(PrimitiveShape shape, const Matrix4x4& model) {
    if (shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad || shape == PrimitiveShape::Custom) return -1;
    const Matrix4x4 inverse = model.inverse();
    // A zero inverse would send every world point to the centre of the unit shape, so any ray
    // reaching the solid's box would hit at distance 0.
    if (inverse == Matrix4x4::zero()) return -1;
    const Vector3 half = shape == PrimitiveShape::Capsule || shape == PrimitiveShape::Cylinder
                             ? Vector3(0.5f, 1, 0.5f)
                             : Vector3(0.5f, 0.5f, 0.5f);
    // The box starts inside out, so the first corner sets both min and max.
    Solid s{shape, inverse, Vector3(1e30f, 1e30f, 1e30f), Vector3(-1e30f, -1e30f, -1e30f)};
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the signs of x, y and z: i = 5 gives +x, -y, +z.
        const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const Vector3 w = model.MultiplyPoint3x4(corner);
        s.min = Vector3::Min(s.min, w);
        s.max = Vector3::Max(s.max, w);
    }
    const int index = static_cast<int>(solids_.size());
    solids_.push_back(s);
    top_ = std::max(top_, s.max.y);
    // floor, not a plain cast, keeps cells even across zero: with cells of 4, x from -1 to 5
    // covers cells -1 to 1, while a cast would fold -1 into cell 0.
    const int x0 = static_cast<int>(std::floor(s.min.x / kCell)), x1 = static_cast<int>(std::floor(s.max.x / kCell));
    const int z0 = static_cast<int>(std::floor(s.min.z / kCell)), z1 = static_cast<int>(std::floor(s.max.z / kCell));
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) grid_[cellKey(x, z)].push_back(index);
    // One stamp per solid, as firstHit indexes them alike; 0 is never a current query number, so
    // every solid starts as not yet tested.
    stamps_.assign(solids_.size(), 0);
    return index;
}

std::optional<float> StaticOccluders::hitSolid(const Solid& s, const Vector3& from, const Vector3& dir,
                                               float length) const {
    // In the solid's unit frame the direction keeps its length units: t stays in world metres.
    const Vector3 o = s.worldToLocal.MultiplyPoint3x4(from);
    // For a box scaled by 4 and centred 10 away, the local origin is at -2.5 and the direction is
    // 0.25 long, so the face at -0.5 is met at t = 8, which is the world distance.
    const Vector3 d = s.worldToLocal.MultiplyVector(dir);
    switch (s.shape) {
        case PrimitiveShape::Box: return SlabHit(o, d, Vector3(0.5f, 0.5f, 0.5f), length);
        case PrimitiveShape::Sphere: return SphereHit(o, d, 0.5f, length);
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder: return CylinderHit(o, d, 0.5f, 1, length);
        case PrimitiveShape::Cone: return CylinderHit(o, d, 0.3f, 0.5f, length);
        default: return std::nullopt;
    }
}

std::optional<float> StaticOccluders::firstHit(const Vector3& from, const Vector3& dir, float length, int skip) const {
    if (solids_.empty()) return std::nullopt;
    // Nothing stands above the highest solid: clip climbing rays there.
    if (dir.y > 1e-6f) length = std::min(length, std::max(0.0f, (top_ - from.y) / dir.y));
    // The cells searched are the whole x-z rectangle around the ray, not just those it crosses, so
    // a long diagonal ray costs far more lookups than one along an axis.
    const Vector3 to = from + dir * length;
    const int x0 = static_cast<int>(std::floor(std::min(from.x, to.x) / kCell));
    const int x1 = static_cast<int>(std::floor(std::max(from.x, to.x) / kCell));
    const int z0 = static_cast<int>(std::floor(std::min(from.z, to.z) / kCell));
    const int z1 = static_cast<int>(std::floor(std::max(from.z, to.z) / kCell));
    // When the counter wraps to 0, old stamps could equal new query numbers, so all are cleared
    // and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    std::optional<float> best;
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) {
            auto cell = grid_.find(cellKey(x, z));
            if (cell == grid_.end()) continue;
            for (int i : cell->second) {
                // A solid spanning several cells is listed in each of them; the stamp makes it
                // tested once per query.
                if (i == skip || stamps_[i] == stamp_) continue;
                stamps_[i] = stamp_;
                const Solid& s = solids_[i];
                // The best hit so far shortens the ray, so solids farther away already fail the
                // box test.
                const float reach = best ? *best : length;
                if (SlabHit(from - (s.min + s.max) * 0.5f, dir, (s.max - s.min) * 0.5f, reach) == std::nullopt)
                    continue;
                if (auto t = hitSolid(s, from, dir, reach); t && (!best || *t < *best)) best = t;
            }
        }
    return best;
}

bool StaticOccluders::inside(const Vector3& point, int skip) const {
    // One cell is enough, because add lists a solid in each cell its box overlaps. The comparisons
    // below are strict, so a point exactly on a surface is not inside.
    auto cell = grid_.find(
        cellKey(static_cast<int>(std::floor(point.x / kCell)), static_cast<int>(std::floor(point.z / kCell))));
    if (cell == grid_.end()) return false;
    for (int i : cell->second) {
        if (i == skip) continue;
        const Solid& s = solids_[i];
        const Vector3 p = s.worldToLocal.MultiplyPoint3x4(point);
        switch (s.shape) {
            case PrimitiveShape::Box:
                if (std::abs(p.x) < 0.5f && std::abs(p.y) < 0.5f && std::abs(p.z) < 0.5f) return true;
                break;
            case PrimitiveShape::Sphere:
                if (Vector3::Dot(p, p) < 0.25f) return true;
                break;
            case PrimitiveShape::Capsule:
            case PrimitiveShape::Cylinder:
                if (std::abs(p.y) < 1 && p.x * p.x + p.z * p.z < 0.25f) return true;
                break;
            default: break;
        }
    }
    return false;
}

std::optional<float> StaticOccluders::groundBelow(const Vector3& point, float maxDrop) const {
    // Down has unit length, so the hit distance is a height difference. A point already inside a
    // box is hit at 0 and gets its own height back.
    auto hit = firstHit(point, Vector3::down(), maxDrop);
    if (!hit) return std::nullopt;
    return point.y - *hit;
}

}  // namespace engine
