/*
 * A plain colour value with float channels, whose operators work on all four channels, alpha
 * included, and do no range checks.
 */
#pragma once
// Linear RGBA colour; components are not clamped, so effects may push them past [0, 1].

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float inR, float inG, float inB, float inA = 1) : r(inR), g(inG), b(inB), a(inA) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// From 0..255 components.
    static constexpr Color FromBytes(int inR, int inG, int inB, int inA = 255) {
        // (255, 51, 0) becomes (1, 0.2, 0, 1). Input outside 0..255 is not rejected: 510 gives 2.
        return {inR / 255.0f, inG / 255.0f, inB / 255.0f, inA / 255.0f};
    }

    // Alpha is scaled too: opaque white times 0.5 has alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Exact comparison, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color& o) const = default;
    static Color Lerp(const Color& a, const Color& b, float t);
};

}  // namespace engine
