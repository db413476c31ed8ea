/*
 * Checks the generator at two levels: the raw 32-bit sequence with its seeding and saved state,
 * and the ranges, shapes and rotations drawn from it. Statistical tests use fixed seeds, so their
 * counts repeat from run to run, and their tolerances leave room for ordinary sampling spread.
 * Draws advance the generator, so the order of calls matters wherever two sequences are compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomGenerator, MatchesTheXoshiro128StarStarReferenceSequence) {
    // Published reference outputs for the state {1, 2, 3, 4}.
    Random r;
    ASSERT_TRUE(r.setState({1, 2, 3, 4}));
    // The output is rotl(s1 * 5, 7) * 9, and s1 = 2 gives 10 * 128 * 9 = 11520.
    EXPECT_EQ(r.nextU32(), 11520u);
    // The update turns s1 into 2 ^ (3 ^ 1) = 0, hence a zero output from a healthy state.
    EXPECT_EQ(r.nextU32(), 0u);
    EXPECT_EQ(r.nextU32(), 5927040u);
}

// Advances the caller's generator by count outputs, so a second call continues where the first
// stopped.
std::vector<std::uint32_t> Draw(Random& r, int count) {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(r.nextU32());
    return out;
}

TEST(RandomSeeding, TheSameSeedGivesTheSameSequenceAndOtherSeedsDiffer) {
    Random a(42), b(42), c(43), d(0);
    std::vector<std::uint32_t> first = Draw(a, 1000);
    EXPECT_EQ(first, Draw(b, 1000));
    EXPECT_NE(first, Draw(c, 1000));
    EXPECT_NE(first, Draw(d, 1000));
    a.seed(42);
    EXPECT_EQ(Draw(a, 1000), first);  // reseeding restarts the sequence
}

TEST(RandomSeeding, AllDerivedDrawsRepeatWithTheSeed) {
    Random a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        // Both generators must make the same calls in the same order; one extra raw draw on either
        // side would shift everything after it.
        ASSERT_EQ(a.range(-5, 900), b.range(-5, 900));
        ASSERT_EQ(a.range(-1.0f, 3.0f), b.range(-1.0f, 3.0f));
        ASSERT_EQ(a.insideUnitSphere(), b.insideUnitSphere());
        ASSERT_EQ(a.rotation(), b.rotation());
    }
}

TEST(RandomState, SavedStateResumesTheSequenceExactly) {
    Random r(99);
    Draw(r, 17);
    // Saved mid-sequence and before the comparison draws, since those move r on. The receiving
    // generator has another seed, so a match shows that its state was fully replaced.
    Random::State saved = r.state();
    std::vector<std::uint32_t> after = Draw(r, 100);
    Random other(5);
    ASSERT_TRUE(other.setState(saved));
    EXPECT_EQ(Draw(other, 100), after);
}

TEST(RandomState, TheAllZeroStateIsRefused) {
    Random r(3);
    Random::State before = r.state();
    // Xoshiro maps an all-zero state onto itself and would output zeros forever. The refusal must
    // also leave the previous state untouched.
    EXPECT_FALSE(r.setState({0, 0, 0, 0}));
    EXPECT_EQ(r.state(), before);
}

TEST(RandomIntRange, CoversEveryValueFromMinUpToButExcludingMax) {
    Random r(1);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        int v = r.range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // Shifts the values -2 to 3 onto the indices 0 to 5.
        ++counts[v + 2];
    }
    const int expected = draws / 6;
    for (int c : counts) EXPECT_NEAR(c, expected, expected * 0.05);
}

TEST(RandomIntRange, EmptyOrReversedRangesGiveMin) {
    Random r(1);
    EXPECT_EQ(r.range(5, 5), 5);
    // With reversed bounds the first argument is returned, whereas the float overload accepts
    // either order.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(0, 1), 0);
}

TEST(RandomIntRange, HandlesTheWidestRangeWithoutOverflow) {
    Random r(11);
    int negatives = 0;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so it has to be
        // computed unsigned.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        if (v < 0) ++negatives;
    }
    EXPECT_GT(negatives, 400);
    EXPECT_LT(negatives, 600);
}

TEST(RandomFloatRange, StaysWithinBothBoundsAndReachesThem) {
    // Over a range only two float steps wide, both ends come up often if they are included.
    Random r(5);
    // The range holds three floats: 1, 1 + 2^-23 and 1 + 2^-22.
    const float lo = 1.0f, hi = std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 1000; ++i) {
        float v = r.range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        sawLo |= v == lo;
        sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo);
    EXPECT_TRUE(sawHi);
}

TEST(RandomFloatRange, IsUniformAndAcceptsBoundsInEitherOrder) {
    Random r(8);
    double sum = 0;
    int below = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(10.0f, -10.0f);
        ASSERT_GE(v, -10.0f);
        ASSERT_LE(v, 10.0f);
        sum += v;
        // Values below -5 fill a quarter of the range, so about 5000 of the 20000 draws.
        if (v < -5.0f) ++below;
    }
    EXPECT_NEAR(sum / 20000, 0.0, 0.15);
    EXPECT_NEAR(below, 5000, 250);
    EXPECT_EQ(r.range(3.5f, 3.5f), 3.5f);
}

TEST(RandomValue, MapsTheExtremeBitPatternsOntoZeroAndOne) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // Dividing all 32 bits by 2^32 - 1 would round both middle patterns to exactly 0.5 in float;
    // the mapping has to keep them on separate sides.
    EXPECT_LT(Random::UnitFromBits(0x7FFFFFFFu), 0.5f);
    EXPECT_GT(Random::UnitFromBits(0x80000000u), 0.5f);
    Random r(2);
    for (int i = 0; i < 10000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomGeometry, InsideUnitSphereFillsTheBallUniformly) {
    Random r(21);
    Vector3 sum{};
    int inner = 0;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        Vector3 p = r.insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        sum += p;
        if (p.magnitude() < 0.5f) ++inner;
    }
    // Points spread evenly cancel out, so a mean away from the origin reveals a lopsided
    // distribution.
    EXPECT_LT((sum / draws).magnitude(), 0.02f);
    const int eighth = draws / 8;
    EXPECT_NEAR(inner, eighth, eighth * 0.06);  // half the radius holds an eighth of the volume
}

TEST(RandomGeometry, OnUnitSphereGivesUnitDirectionsInEveryOctant) {
    Random r(22);
    int octants[8] = {};
    for (int i = 0; i < 8000; ++i) {
        Vector3 p = r.onUnitSphere();
        ASSERT_NEAR(p.magnitude(), 1.0f, 1e-5f);
        // The three signs form an index from 0 to 7; positive x, negative y and positive z give 1
        // + 4 = 5.
        ++octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)];
    }
    for (int c : octants) EXPECT_NEAR(c, 1000, 120);
}

TEST(RandomGeometry, InsideUnitCircleFillsTheDiscUniformly) {
    Random r(23);
    int inner = 0;
    for (int i = 0; i < 20000; ++i) {
        Vector2 p = r.insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // A uniformly drawn radius would put half the points here, about 10000 instead of 5000.
        if (p.magnitude() < 0.5f) ++inner;
    }
    EXPECT_NEAR(inner, 5000, 300);  // a quarter of the area
}

TEST(RandomGeometry, RotationIsAUnitQuaternionSpreadOverAllDirections) {
    Random r(24);
    Vector3 sum{};
    for (int i = 0; i < 10000; ++i) {
        Quaternion q = r.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Turning one fixed vector by each rotation shows the spread: the results average out near
        // zero unless some directions are favoured.
        sum += q * Vector3::forward();
    }
    EXPECT_LT((sum / 10000).magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine
