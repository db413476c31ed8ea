#include "engine/render/LightBake.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/BakePatch.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SurfaceTextures.h"

namespace engine {

namespace {

constexpr int kMaxCellsPerEdge = 64;
/// Points a grid vertex's light is sampled at (see Lighter::light), each with its own set of
/// the occlusion directions.
constexpr int kFootprintSamples = 4;
constexpr float kFootprintReach = 1.0f / 8;
constexpr int kOcclusionRays = 12 * kFootprintSamples;
constexpr float kOcclusionReach = 1.4f;
constexpr float kOcclusionStrength = 0.85f;
/// Rays start this far off their surface, so it does not shadow itself.
constexpr float kSurfaceLift = 0.02f;
/// Rays to a lamp stop short of it: the bulb and its pole top are not in the way.
constexpr float kLampClearance = 0.4f;

class Fnv {
public:
    void word(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (i * 8)) & 0xff;
            h_ *= 1099511628211ull;
        }
    }
    void f(float v) { word(std::bit_cast<std::uint32_t>(v)); }
    void v3(const Vector3& v) {
        f(v.x);
        f(v.y);
        f(v.z);
    }
    void c(const Color& c) {
        f(c.r);
        f(c.g);
        f(c.b);
        f(c.a);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

/// The normal through the inverse transpose (no shear assumed, any scale).
Vector3 WorldNormal(const Matrix4x4& inverse, const Vector3& local) {
    Vector3 n;
    for (int c = 0; c < 3; ++c) n[c] = local.x * inverse(0, c) + local.y * inverse(1, c) + local.z * inverse(2, c);
    return n.normalized();
}

/// Unit directions spread over the hemisphere around +y, denser towards the pole (cosine-weighted).
const std::array<Vector3, kOcclusionRays>& HemisphereDirections() {
    static const auto dirs = [] {
        std::array<Vector3, kOcclusionRays> out;
        for (int i = 0; i < kOcclusionRays; ++i) {
            const float r = std::sqrt((static_cast<float>(i) + 0.5f) / kOcclusionRays);
            const float a = static_cast<float>(i) * 2.39996323f;  // the golden angle
            out[i] = Vector3(r * std::cos(a), std::sqrt(std::max(0.0f, 1 - r * r)), r * std::sin(a));
        }
        return out;
    }();
    return dirs;
}

/// The part of a face a grid vertex stands for: the cells around it, as the two edges of a cell
/// and which of the four cells around it (-u -v, +u -v, -u +v, +u +v, one bit each) the face
/// draws. None for a curved primitive's vertex, lit where it is.
struct Footprint {
    Vector3 edgeU, edgeV;
    std::uint8_t cells = 0;
};

/// A chunk being cut, with the solid each of its vertices belongs to (so that body is not in the
/// way of the vertex's own rays) and the footprint its light is sampled over.
struct ChunkCut {
    BakedChunk chunk;
    std::vector<int> owners;
    std::vector<Footprint> footprints;
};

struct Chunked {
    std::map<std::tuple<int, int, int>, ChunkCut> chunks;
    /// Each flat face's cells in every chunk it crosses, triangulated once all are lit.
    std::vector<std::vector<FacePatch>> faces;
    ChunkCut& at(int layer, const Vector3& p) {
        const auto key = std::make_tuple(layer, static_cast<int>(std::floor(p.x / BakedScene::kChunkMetres)),
                                         static_cast<int>(std::floor(p.z / BakedScene::kChunkMetres)));
        ChunkCut& cut = chunks[key];
        cut.chunk.layer = layer;
        return cut;
    }
};

class Cutter {
public:
    Cutter(Chunked& out, const StaticOccluders& solids) : out_(out), solids_(solids) {}

    /// A flat face of a unit primitive: centre, two half-extent axes and the outward normal in
    /// the primitive's frame, cut into a grid of cells.
    void face(const StaticSurface& s, const Matrix4x4& inverse, int solid, const Vector3& centre, const Vector3& axisU,
              const Vector3& axisV, const Vector3& normal) {
        const Vector3 n = WorldNormal(inverse, normal);
        const Vector3 edgeU = s.model.MultiplyVector(axisU * 2), edgeV = s.model.MultiplyVector(axisV * 2);
        const bool facesDown = n.y < -0.7f;
        auto cells = [&](const Vector3& edge) {
            if (facesDown) return 1;
            return std::clamp(static_cast<int>(std::ceil(edge.magnitude() / BakedScene::kCellMetres)), 1,
                              kMaxCellsPerEdge);
        };
        const int nu = cells(edgeU), nv = cells(edgeV);
        const Vector3 tangentU = edgeU.normalized(), tangentV = edgeV.normalized();
        const float tile = SurfaceTileMetres(s.material);
        auto point = [&](int i, int j) {
            const float u = static_cast<float>(i) / static_cast<float>(nu) * 2 - 1;
            const float v = static_cast<float>(j) / static_cast<float>(nv) * 2 - 1;
            return s.model.MultiplyPoint3x4(centre + axisU * u + axisV * v);
        };
        const Vector3 a = point(0, 0), b = point(1, 0), c = point(1, 1);
        const bool clockwise = Vector3::Dot(Vector3::Cross(b - a, c - a), n) > 0;
        // A face's grid vertices are shared inside each chunk it crosses.
        std::unordered_map<ChunkCut*, std::vector<int>> remap;
        std::vector<ChunkCut*> cellChunk(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv), nullptr);
        auto cellAt = [&](int i, int j) -> ChunkCut*& {
            return cellChunk[static_cast<std::size_t>(j) * static_cast<std::size_t>(nu) + static_cast<std::size_t>(i)];
        };
        auto vertex = [&](ChunkCut& cut, int i, int j) -> std::uint32_t {
            BakedChunk& chunk = cut.chunk;
            std::vector<int>& map = remap[&cut];
            if (map.empty()) map.assign(static_cast<std::size_t>(nu + 1) * static_cast<std::size_t>(nv + 1), -1);
            int& slot =
                map[static_cast<std::size_t>(j) * static_cast<std::size_t>(nu + 1) + static_cast<std::size_t>(i)];
            if (slot < 0) {
                const Vector3 p = point(i, j);
                BakedVertex v;
                v.position = p;
                v.normal = n;
                v.albedo = Rgb(s.color);
                v.uvLayer = Vector3(Vector3::Dot(p, tangentU) / tile, Vector3::Dot(p, tangentV) / tile,
                                    static_cast<float>(s.material));
                slot = static_cast<int>(chunk.vertices.size());
                chunk.vertices.push_back(v);
                cut.owners.push_back(solid);
                Footprint footprint{edgeU / static_cast<float>(nu), edgeV / static_cast<float>(nv)};
                for (int q = 0; q < 4; ++q) {
                    const int ci = i - 1 + (q & 1), cj = j - 1 + (q >> 1);
                    if (ci >= 0 && cj >= 0 && ci < nu && cj < nv && cellAt(ci, cj))
                        footprint.cells |= static_cast<std::uint8_t>(1 << q);
                }
                cut.footprints.push_back(footprint);
            }
            return static_cast<std::uint32_t>(slot);
        };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const Vector3 middle = (point(i, j) + point(i + 1, j + 1)) * 0.5f;
                // Cells buried in another solid (the floor under a wall, a wall's face against a
                // shop) can never be seen.
                if (solids_.inside(middle + n * kSurfaceLift, solid)) continue;
                cellAt(i, j) = &out_.at(s.layer, middle);
            }
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i)
                if (ChunkCut* cut = cellAt(i, j))
                    for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) vertex(*cut, i + di, j + dj);
        std::vector<FacePatch>& parts = out_.faces.emplace_back();
        for (auto& [cut, slots] : remap) {
            FacePatch patch{nu, nv, std::move(slots), {}, clockwise, &cut->chunk};
            patch.cells.reserve(cellChunk.size());
            for (ChunkCut* owner : cellChunk)
                patch.cells.push_back(!owner         ? FacePatch::Cell::None
                                      : owner == cut ? FacePatch::Cell::Here
                                                     : FacePatch::Cell::Elsewhere);
            parts.push_back(std::move(patch));
        }
    }

    /// A curved primitive's own triangles, in the chunk of its centre.
    void mesh(const StaticSurface& s, const Matrix4x4& inverse, int solid) {
        const MeshGeometry geometry = BuildPrimitiveMesh(s.shape, s.smooth);
        ChunkCut& cut = out_.at(s.layer, s.model.position());
        BakedChunk& chunk = cut.chunk;
        const bool mirrored = Determinant(s.model) < 0;
        const float tile = SurfaceTileMetres(s.material);
        const auto base = static_cast<std::uint32_t>(chunk.vertices.size());
        for (const MeshVertex& mv : geometry.vertices) {
            BakedVertex v;
            v.position = s.model.MultiplyPoint3x4(mv.position);
            v.normal = WorldNormal(inverse, mv.normal);
            v.albedo = Rgb(s.color);
            // Projected along the normal's strongest axis: fine for the few cells of a prop.
            const Vector3 an(std::abs(v.normal.x), std::abs(v.normal.y), std::abs(v.normal.z));
            const Vector3& p = v.position;
            const float u = an.x >= an.y && an.x >= an.z ? p.z : p.x;
            const float w = an.y >= an.x && an.y >= an.z ? p.z : p.y;
            v.uvLayer = Vector3(u / tile, w / tile, static_cast<float>(s.material));
            chunk.vertices.push_back(v);
            cut.owners.push_back(solid);
            cut.footprints.emplace_back();
        }
        for (std::uint32_t i = 0; i + 2 < geometry.vertices.size(); i += 3)
            triangle(chunk, base + i, base + i + 1, base + i + 2, !mirrored);
    }

private:
    static float Determinant(const Matrix4x4& m) {
        return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
               m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    }
    static void triangle(BakedChunk& chunk, std::uint32_t a, std::uint32_t b, std::uint32_t c, bool keep) {
        chunk.indices.insert(chunk.indices.end(), {a, keep ? b : c, keep ? c : b});
    }
    Chunked& out_;
    const StaticOccluders& solids_;
};

void CutSurface(Cutter& cut, const StaticSurface& s, int solid) {
    const Matrix4x4 inverse = s.model.inverse();
    if (inverse == Matrix4x4::zero()) return;
    const Vector3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
    switch (s.shape) {
        case PrimitiveShape::Box:
            for (int axis = 0; axis < 3; ++axis)
                for (float sign : {-1.0f, 1.0f}) {
                    const Vector3 axes[3] = {x, y, z};
                    const Vector3& a = axes[axis];
                    cut.face(s, inverse, solid, a * sign, axes[(axis + 1) % 3], axes[(axis + 2) % 3], a * (2 * sign));
                }
            break;
        case PrimitiveShape::Plane: cut.face(s, inverse, solid, Vector3::zero(), x, z, Vector3::up()); break;
        case PrimitiveShape::Quad: cut.face(s, inverse, solid, Vector3::zero(), x, y, Vector3::back()); break;
        case PrimitiveShape::Custom: break;
        default: cut.mesh(s, inverse, solid); break;
    }
}

class Lighter {
public:
    Lighter(const LightBakeInput& input, const StaticOccluders& occluders) : in_(input), solids_(occluders) {}

    void light(ChunkCut& cut) const {
        chooseLamps(cut.chunk);
        for (std::size_t k = 0; k < cut.chunk.vertices.size(); ++k)
            light(cut.chunk, cut.chunk.vertices[k], cut.owners[k], cut.footprints[k]);
    }

private:
    void chooseLamps(BakedChunk& chunk) const {
        Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
        for (const BakedVertex& v : chunk.vertices) {
            lo = Vector3::Min(lo, v.position);
            hi = Vector3::Max(hi, v.position);
        }
        chunk.centre = (lo + hi) * 0.5f;
        chunk.radius = (hi - lo).magnitude() * 0.5f;
        std::vector<std::pair<float, int>> reaching;
        for (int i = 0; i < static_cast<int>(in_.lights.size()); ++i) {
            const PointLightData& l = in_.lights[i];
            const float gap = std::max(Vector3::Distance(l.position, chunk.centre) - chunk.radius, 0.0f);
            if (gap < l.range) reaching.push_back({-std::max({l.color.r, l.color.g, l.color.b}) / (1 + gap), i});
        }
        std::sort(reaching.begin(), reaching.end());
        for (int s = 0; s < BakedChunk::kLampSlots && s < static_cast<int>(reaching.size()); ++s)
            chunk.lamps[s] = reaching[s].second;
    }

    /// One of kFootprintSamples interleaved sets of the hemisphere's directions around n.
    float occlusion(const Vector3& p, const Vector3& n, int self, int set) const {
        const Vector3 helper = std::abs(n.y) < 0.9f ? Vector3::up() : Vector3::right();
        const Vector3 t = Vector3::Cross(helper, n).normalized();
        const Vector3 b = Vector3::Cross(n, t);
        const auto& directions = HemisphereDirections();
        float blocked = 0;
        int rays = 0;
        for (std::size_t k = static_cast<std::size_t>(set); k < directions.size(); k += kFootprintSamples) {
            const Vector3& d = directions[k];
            const Vector3 dir = t * d.x + n * d.y + b * d.z;
            if (auto hit = solids_.firstHit(p, dir, kOcclusionReach, self))
                blocked += std::sqrt(1 - *hit / kOcclusionReach);
            ++rays;
        }
        return 1 - kOcclusionStrength * blocked / static_cast<float>(rays);
    }

    /// The share of point light `l` at p for a light of colour 1 (the frame's formula), shadows included.
    float lampShare(const PointLightData& l, const Vector3& p, const Vector3& n, int self) const {
        const Vector3 toLight = l.position - p;
        const float d2 = std::max(Vector3::Dot(toLight, toLight), 1e-8f);
        const float d = std::sqrt(d2);
        const Vector3 dir = toLight / d;
        const float falloff = std::max(1 - d2 / (l.range * l.range), 0.0f);
        const float facing = std::max(Vector3::Dot(n, dir), 0.0f);
        const float cosine = l.spotCosine <= -1 ? -2.0f : l.spotCosine;
        const float cone = std::clamp((Vector3::Dot(dir * -1, l.spotDirection) - cosine) * 20, 0.0f, 1.0f);
        const float share = falloff * falloff * facing * cone;
        if (share <= 0) return 0;
        if (d > kLampClearance && solids_.firstHit(p, dir, d - kLampClearance, self)) return 0;
        return share;
    }

    /// What a point of the surface gets: the light the vertex keeps, and each lamp slot's weight.
    struct Shade {
        Vector3 light;
        std::array<float, BakedChunk::kLampSlots> lampWeights{};
    };

    /// A vertex's light is the mean of its footprint's samples: a point just inside each cell
    /// around it that the face draws and no other solid fills (an eighth of a cell along each
    /// edge). So a grid point on a wall's foot or inside a pole is lit as the floor right beside
    /// it, not as the inside of the wall, and the four points' sets of occlusion directions
    /// together make the whole 48-ray spiral.
    void light(const BakedChunk& chunk, BakedVertex& v, int self, const Footprint& footprint) const {
        const Vector3 lift = v.normal * kSurfaceLift;
        Shade sum;
        int samples = 0;
        for (int q = 0; q < kFootprintSamples; ++q) {
            if (!(footprint.cells & (1 << q))) continue;
            const float su = (q & 1) ? kFootprintReach : -kFootprintReach,
                        sv = (q & 2) ? kFootprintReach : -kFootprintReach;
            const Vector3 at = v.position + footprint.edgeU * su + footprint.edgeV * sv + lift;
            if (solids_.inside(at, self)) continue;
            add(sum, shadeAt(chunk, v, at, self, q));
            ++samples;
        }
        if (samples == 0) {
            // A curved primitive's vertex, or a footprint all inside other solids: every set of
            // directions from the vertex itself.
            for (int q = 0; q < kFootprintSamples; ++q) add(sum, shadeAt(chunk, v, v.position + lift, self, q));
            samples = kFootprintSamples;
        }
        const float share = 1 / static_cast<float>(samples);
        v.light = sum.light * share;
        for (std::size_t s = 0; s < sum.lampWeights.size(); ++s) v.lampWeights[s] = sum.lampWeights[s] * share;
    }

    static void add(Shade& sum, const Shade& more) {
        sum.light += more.light;
        for (std::size_t s = 0; s < sum.lampWeights.size(); ++s) sum.lampWeights[s] += more.lampWeights[s];
    }

    Shade shadeAt(const BakedChunk& chunk, const BakedVertex& v, const Vector3& p, int self, int set) const {
        const Vector3 n = v.normal;
        const float ao = occlusion(p, n, self, set);
        // Occlusion darkens the direct light a little too: corners read as corners under lamps.
        const float directShade = 0.55f + 0.45f * ao;
        const RegionLighting* region = FindRegion(in_.regions, v.position);
        const Color& sky = region ? region->ambientSky : in_.ambientSky;
        const Color& ground = region ? region->ambientGround : in_.ambientGround;
        Shade shade;
        shade.light = Vector3::LerpUnclamped(Rgb(ground), Rgb(sky), n.y * 0.5f + 0.5f) * ao;
        for (const DirectionalLightData& sun : region ? region->directional : in_.directional) {
            const float facing = Vector3::Dot(n, sun.direction * -1);
            if (facing <= 0) continue;
            if (solids_.firstHit(p, sun.direction * -1, 60, self)) continue;
            shade.light += Rgb(sun.color) * (facing * directShade);
        }
        for (int i = 0; i < static_cast<int>(in_.lights.size()); ++i) {
            const auto slot = std::find(chunk.lamps.begin(), chunk.lamps.end(), i);
            const PointLightData& l = in_.lights[i];
            if (slot == chunk.lamps.end() && Vector3::Distance(l.position, chunk.centre) > l.range + chunk.radius)
                continue;
            const float share = lampShare(l, p, n, self) * directShade;
            if (slot != chunk.lamps.end())
                shade.lampWeights[static_cast<std::size_t>(slot - chunk.lamps.begin())] = share;
            else shade.light += Rgb(l.color) * share;  // no slot left: this one keeps its colour of now
        }
        return shade;
    }

    const LightBakeInput& in_;
    const StaticOccluders& solids_;
};

}  // namespace

std::uint64_t LightBakeInput::hash() const {
    Fnv h;
    h.word(surfaces.size());
    for (const StaticSurface& s : surfaces) {
        h.word(static_cast<std::uint64_t>(s.shape) | (s.smooth ? 16u : 0u) | (s.castShadows ? 32u : 0u) |
               (static_cast<std::uint64_t>(s.material) << 8));
        for (float m : s.model.m) h.f(m);
        h.c(s.color);
        h.word(static_cast<std::uint64_t>(s.layer));
    }
    h.word(lights.size());
    for (const PointLightData& l : lights) {
        h.v3(l.position);
        h.f(l.range);
        h.v3(l.spotDirection);
        h.f(l.spotCosine);
    }
    h.c(ambientSky);
    h.c(ambientGround);
    auto suns = [&](const std::vector<DirectionalLightData>& list) {
        h.word(list.size());
        for (const DirectionalLightData& d : list) {
            h.v3(d.direction);
            h.c(d.color);
        }
    };
    suns(directional);
    h.f(evenLightTolerance);
    h.word(regions.size());
    for (const RegionLighting& r : regions) {
        h.v3(r.min);
        h.v3(r.max);
        h.c(r.ambientSky);
        h.c(r.ambientGround);
        suns(r.directional);
    }
    return h.value();
}

int BakedScene::triangleCount() const {
    int n = 0;
    for (const BakedChunk& c : chunks) n += static_cast<int>(c.indices.size() / 3);
    return n;
}

std::shared_ptr<const BakedScene> BakeStaticLighting(const LightBakeInput& input) {
    auto scene = std::make_shared<BakedScene>();
    std::vector<int> solidOf(input.surfaces.size(), -1);
    for (std::size_t i = 0; i < input.surfaces.size(); ++i)
        if (input.surfaces[i].castShadows)
            solidOf[i] = scene->occluders.add(input.surfaces[i].shape, input.surfaces[i].model);

    Chunked chunked;
    Cutter cutter(chunked, scene->occluders);
    for (std::size_t i = 0; i < input.surfaces.size(); ++i) CutSurface(cutter, input.surfaces[i], solidOf[i]);

    const Lighter lighter(input, scene->occluders);
    for (auto& [key, cut] : chunked.chunks)
        if (!cut.chunk.vertices.empty()) lighter.light(cut);
    for (const std::vector<FacePatch>& parts : chunked.faces) TriangulateFace(parts, input, input.evenLightTolerance);
    for (auto& [key, cut] : chunked.chunks) {
        DropUnusedVertices(cut.chunk);
        if (!cut.chunk.indices.empty()) scene->chunks.push_back(std::move(cut.chunk));
    }
    return scene;
}

}  // namespace engine
