// Classic 2D gradient noise behind Mathf::PerlinNoise.
#include <array>
#include <cstdint>

#include "engine/core/math/Mathf.h"

namespace engine::Mathf {

namespace {

constexpr std::uint64_t SplitMix(std::uint64_t& ioState) {
    std::uint64_t z = (ioState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A fixed shuffle of 0..255, made at compile time from a constant seed so every build and
// platform sees the same noise field.
constexpr std::array<std::uint8_t, 256> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint64_t state = 0x5A3D11E5u;
    for (int i = 255; i > 0; --i) {
        int j = static_cast<int>(SplitMix(state) % static_cast<std::uint64_t>(i + 1));
        std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    return p;
}

constexpr std::array<std::uint8_t, 256> kPermutation = MakePermutation();

constexpr float kDiagonal = 0.70710678f;
// Eight unit gradients; with unit gradients 2D noise stays within [-sqrt(1/2), sqrt(1/2)],
// the bound reached at a cell centre when all four gradients point at it.
constexpr float kGradients[8][2] = {{1, 0},
                                    {-1, 0},
                                    {0, 1},
                                    {0, -1},
                                    {kDiagonal, kDiagonal},
                                    {-kDiagonal, kDiagonal},
                                    {kDiagonal, -kDiagonal},
                                    {-kDiagonal, -kDiagonal}};

int Hash(int ix, int iy) { return kPermutation[(kPermutation[ix & 255] + iy) & 255]; }

float Corner(int ix, int iy, float dx, float dy) {
    const float* g = kGradients[Hash(ix, iy) & 7];
    return g[0] * dx + g[1] * dy;
}

// Quintic fade: continuous first and second derivatives across cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Lattice cell of a coordinate, wrapped to the table's period of 256.
int Cell(double floored) {
    double wrapped = std::fmod(floored, 256.0);
    if (wrapped < 0) wrapped += 256.0;
    return static_cast<int>(wrapped);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double fx = std::floor(static_cast<double>(x));
    double fy = std::floor(static_cast<double>(y));
    float dx = static_cast<float>(x - fx);
    float dy = static_cast<float>(y - fy);
    int ix = Cell(fx);
    int iy = Cell(fy);
    float u = Fade(dx);
    float v = Fade(dy);
    float bottom = LerpUnclamped(Corner(ix, iy, dx, dy), Corner(ix + 1, iy, dx - 1, dy), u);
    float top = LerpUnclamped(Corner(ix, iy + 1, dx, dy - 1), Corner(ix + 1, iy + 1, dx - 1, dy - 1), u);
    float n = LerpUnclamped(bottom, top, v);
    return Clamp01(0.5f + n * kDiagonal);
}

}  // namespace engine::Mathf
