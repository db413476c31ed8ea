/*
 * Paints one tiling pattern per surface material in code and stores it as layers of a texture
 * array. The pattern functions map a texel to a colour, built from a hash that depends only on
 * position and seed, so each run gives the same pixels. SurfaceTexturePixels runs them once, and
 * SpreadLevel then derives the coarser levels, each stored as a full-size layer of its own.
 * SurfaceTextureArray uploads the result, leaving the shader to choose the layer. Patterns sit
 * around middle grey because the static shader doubles them.
 */
#include "engine/render/SurfaceTextures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr int kSize = kSurfaceTextureSize;

struct Rgb {
    float r, g, b;
};

// Working in unsigned integers makes overflow wrap by definition, where signed overflow would be
// undefined.
std::uint32_t Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeps the low 24 bits, which a float holds exactly, and divides by 2^24 - 1, so both 0 and 1 can
// occur.
float Random(int x, int y, int seed) { return static_cast<float>(Hash(x, y, seed) & 0xffffff) / 16777215.0f; }

/// Value noise on a lattice of `cells` per side that wraps, so the layer tiles; in [0, 1].
float TiledNoise(float u, float v, int cells, int seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Wraps lattice points, so the right edge blends into the left: with 4 cells and u = 0.9, x is
    // 3.6 and the neighbours are 3 and 4, the latter wrapping to 0. Adding cells before the second
    // remainder also handles negatives: -1 becomes 3.
    auto at = [&](int i, int j) { return Random(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    // The curve is flat at both ends, so no creases show along the lattice lines.
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float sx = smooth(fx), sy = smooth(fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

/// Octaves of TiledNoise from `cells` up, each half as strong; in [0, 1].
float TiledFbm(float u, float v, int cells, int octaves, int seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the cell count, which stays whole, so the sum still tiles. Dividing
        // by the total weight, 1.75 for three octaves, brings it back to [0, 1].
        sum += TiledNoise(u, v, cells << o, seed + o) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

Rgb Grey(float v) { return {v, v, v}; }

Rgb Asphalt(int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    float tone = 0.46f + (TiledFbm(u, v, 4, 3, 11) - 0.5f) * 0.16f + (Random(x, y, 12) - 0.5f) * 0.18f;
    if (Random(x, y, 13) > 0.985f) tone += 0.22f;  // pale grit
    // Noise varies smoothly, so the places where it is close to 0.5 form thin winding lines;
    // widening the 0.012 band widens the cracks.
    const float crack = std::abs(TiledNoise(u, v, 6, 14) - 0.5f);
    if (crack < 0.012f) tone *= 0.6f;
    return Grey(tone);
}

Rgb Concrete(int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    float tone = 0.5f + (TiledFbm(u, v, 3, 4, 21) - 0.5f) * 0.22f + (Random(x, y, 22) - 0.5f) * 0.05f;
    // The joints stay evenly spaced across the tile's edge only while kSize is a multiple of 64.
    if (x % 64 == 0 || y % 64 == 0) tone *= 0.72f;  // slab joints
    if (Random(x, y, 23) > 0.992f) tone *= 0.75f;   // pores
    return Grey(tone);
}

Rgb Brick(int x, int y) {
    constexpr int kRow = 16, kLength = 32, kMortar = 2;
    const int row = y / kRow;
    // Odd rows move by half a brick. At x = 20, y = 18 the row is 1 and shifted is 36, so the
    // texel lies 4 into column 1, past the 2 texels of mortar.
    const int shifted = x + (row % 2) * (kLength / 2);
    const int column = shifted / kLength;
    if (y % kRow < kMortar || shifted % kLength < kMortar) {
        const float m = 0.62f + (Random(x, y, 31) - 0.5f) * 0.06f;
        return {m, m * 0.98f, m * 0.94f};
    }
    // In odd rows the last half brick continues at the tile's left edge; wrapping the column gives
    // both halves the same shade.
    const float brick = 0.42f + Random(column % (kSize / kLength), row, 32) * 0.14f;
    const float grain = (Random(x, y, 33) - 0.5f) * 0.06f;
    return {brick * 1.12f + grain, brick * 0.94f + grain, brick * 0.84f + grain};
}

Rgb Grass(int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    const float patches = TiledFbm(u, v, 3, 3, 41);
    // The lattice is eight times finer along u than along v, which stretches the noise along v.
    // The factor must be whole, or the left and right edges would not meet.
    const float blades = TiledNoise(u * 8, v, 16, 42);  // streaks across the tile
    const float tone = 0.4f + patches * 0.16f + blades * 0.1f + (Random(x, y, 43) - 0.5f) * 0.14f;
    // Only noise above 0.62 counts as dry. At 0.82 dry is 0.24, so red is scaled by 1.24 and blue
    // by 0.778, turning the green towards straw.
    const float dry = std::max(0.0f, TiledNoise(u, v, 5, 44) - 0.62f) * 1.2f;
    return {tone * (1 + dry), tone * 1.05f, tone * (0.85f - dry * 0.3f)};
}

Rgb Metal(int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    // Here v is the finer direction, so the first noise gives fine lines running along u.
    float tone = 0.5f + (TiledNoise(u, v * 16, 8, 51) - 0.5f) * 0.1f + (TiledFbm(u, v, 2, 3, 52) - 0.5f) * 0.12f;
    const int px = x % 64, py = y % 64;
    if (px == 0 || py == 0) tone *= 0.6f;    // panel seams
    if (px == 63 || py == 63) tone *= 1.2f;  // their lit edge
    const int rx = px - 6, ry = py - 6;
    // Squared distances up to 4 pass, a disc of 13 texels around (6, 6) in each panel.
    if (rx * rx + ry * ry < 5) tone *= 1.25f;  // a rivet in each panel's corner
    const float rust = std::max(0.0f, TiledFbm(u, v, 4, 3, 53) - 0.6f) * 1.5f;
    return {tone * (1 + rust * 0.5f), tone * (1 - rust * 0.1f), tone * (1 - rust * 0.5f)};
}

Rgb Wood(int x, int y) {
    constexpr int kPlank = 32;
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    const int plank = y / kPlank;
    // Over the tile v * 48 half turns make 24 full waves, a whole number. The noise bends them by
    // up to three waves, and its seed changes with the plank, so neighbouring planks differ in
    // grain.
    const float rings = std::sin((v * 48 + TiledFbm(u, v, 2, 3, 61 + plank) * 6) * 3.14159265f);
    float tone = 0.48f + rings * 0.05f + (Random(plank, 0, 62) - 0.5f) * 0.1f +
                 (TiledNoise(u * 4, v, 32, 63) - 0.5f) * 0.08f;
    if (y % kPlank == 0) tone *= 0.55f;  // the gap between planks
    return {tone * 1.1f, tone * 0.95f, tone * 0.78f};
}

// Clamping first keeps the conversion in range, as tones can be scaled up. 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::size_t TexelOffset(int x, int y, int channel) {
    return (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(channel);
}

/// The level whose texels each cover a square `side` full-detail texels wide: the box average
/// of that square, as mipmap generation makes it but rounded once (rounded level by level the
/// mean drifts by a step), spread over the whole square, so one texel coordinate serves every
/// level.
void SpreadLevel(const std::uint8_t* full, std::uint8_t* level, int side) {
    // side must divide kSize, or the last squares would run past the layer. level must not be the
    // same buffer as full, since averages are written while later squares are still being read.
    const int area = side * side;
    for (int y0 = 0; y0 < kSize; y0 += side)
        for (int x0 = 0; x0 < kSize; x0 += side)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int y = y0; y < y0 + side; ++y)
                    for (int x = x0; x < x0 + side; ++x) sum += full[TexelOffset(x, y, channel)];
                // Adding half the area rounds to nearest: a sum of 10 over 4 texels gives (10 + 2)
                // / 4 = 3. An alpha of 255 throughout stays 255.
                const auto average = static_cast<std::uint8_t>((sum + area / 2) / area);
                for (int y = y0; y < y0 + side; ++y)
                    for (int x = x0; x < x0 + side; ++x) level[TexelOffset(x, y, channel)] = average;
            }
}

}  // namespace

// StaticPass turns this into texels per metre to choose levels, so that choice is right only if
// the baked texture coordinates repeat at the same spacing.
float SurfaceTileMetres(SurfaceMaterial material) {
    switch (material) {
        case SurfaceMaterial::Plain:
        case SurfaceMaterial::Asphalt:
        case SurfaceMaterial::Concrete: return 4;
        case SurfaceMaterial::Brick: return 2;
        case SurfaceMaterial::Grass: return 3;
        case SurfaceMaterial::Metal:
        case SurfaceMaterial::Wood: return 2;
    }
    return 4;
}

const std::vector<std::uint8_t>& SurfaceTexturePixels() {
    // Built on the first call and kept for the rest of the run; later calls return the same
    // pixels.
    static const std::vector<std::uint8_t> pixels = [] {
        // The position in this list is the material index, so a new pattern has to stand at its
        // enumerator's value.
        const std::array<std::function<Rgb(int, int)>, kSurfaceMaterials> patterns = {
            [](int, int) { return Grey(0.5f); }, Asphalt, Concrete, Brick, Grass, Metal, Wood};
        constexpr std::size_t kLayerBytes = static_cast<std::size_t>(kSize) * kSize * 4;
        std::vector<std::uint8_t> out(kLayerBytes * kSurfaceLayers);
        for (int m = 0; m < kSurfaceMaterials; ++m) {
            std::uint8_t* base = out.data() + kLayerBytes * static_cast<std::size_t>(SurfaceLayer(m, 0));
            std::size_t i = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const Rgb c = patterns[static_cast<std::size_t>(m)](x, y);
                    base[i++] = Byte(c.r);
                    base[i++] = Byte(c.g);
                    base[i++] = Byte(c.b);
                    base[i++] = 255;
                }
            // The levels follow their base layer directly, matching the shader, which adds the
            // level to the material's first layer. Each is averaged from full detail: level 3 uses
            // squares of 8 texels.
            for (int level = 1; level < kSurfaceLevels; ++level)
                SpreadLevel(base, base + kLayerBytes * static_cast<std::size_t>(level), 1 << level);
        }
        return out;
    }();
    return pixels;
}

SurfaceTextureArray::SurfaceTextureArray() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, kSurfaceLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 SurfaceTexturePixels().data());
    // One level, nearest texel: the shader picks the layer of the right level itself. With
    // mipmaps llvmpipe works out a level per pixel from derivatives, about 4-5 ms a frame on two
    // cores at 1280x720, on top of a fetch that costs about as much.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Repeating lets coordinates beyond 1 continue the pattern, which is why each one has to tile.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

SurfaceTextureArray::~SurfaceTextureArray() { glDeleteTextures(1, &texture_); }

void SurfaceTextureArray::bind(int unit) const {
    // The unit stays active after the call, so a later glBindTexture acts on it until another is
    // chosen.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
}

}  // namespace engine
