/*
 * Checks how UiPieces turns quads, laid back to front, into one list of opaque triangles and one
 * of blended triangles. The opaque list is drawn first, so the picture comes out right only if an
 * opaque rect has cut away what it covers of the pieces laid before it. The helpers lay quads,
 * take vertices() and read its flat floats back, so that a test can ask which colours are drawn at
 * a point. Other tests look at the segments, which split the blended list where its tint or its
 * kind of fill changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/UiPieces.h"

namespace zedtest {
namespace {

using namespace engine;

/// The corners of `r`, in order.
std::array<Vector2, 4> Corners(const Rect& r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

// The texture region runs from 0.25 to 0.75 across and from 0 to 0.5 down; the test of cut pieces
// works out its expected coordinates from these numbers.
UiLook Look(const Rect& whole, Color color, bool opaque) {
    UiLook look;
    look.whole = whole;
    look.uv = {0.25f, 0.0f, 0.75f, 0.5f};
    look.color = color;
    look.opaque = opaque;
    return look;
}

/// Lays `r` as one whole piece.
void Lay(UiPieces& pieces, const Rect& r, Color color, bool opaque) { pieces.add(Look(r, color, opaque), Corners(r)); }

/// A vertex read back: where it is, its texture coordinates and colour.
struct Vertex {
    Vector2 at, uv;
    Color color;
};

std::vector<Vertex> Read(const std::vector<float>& floats) {
    std::vector<Vertex> out;
    // The bound leaves out an incomplete vertex at the end of the list instead of reading past it.
    for (std::size_t i = 0; i + UiVertices::kFloats <= floats.size(); i += UiVertices::kFloats) {
        const float* v = &floats[i];
        out.push_back({{v[0], v[1]}, {v[2], v[3]}, Color(v[4], v[5], v[6], v[7])});
    }
    return out;
}

bool InTriangle(const Vector2& p, const Vertex& a, const Vertex& b, const Vertex& c) {
    auto side = [&](const Vector2& q, const Vector2& r) {
        return (r.x - q.x) * (p.y - q.y) - (r.y - q.y) * (p.x - q.x);
    };
    const float s0 = side(a.at, b.at), s1 = side(b.at, c.at), s2 = side(c.at, a.at);
    // Either winding is accepted. A point on an edge gives a zero and counts as outside, so two
    // triangles sharing that edge would both miss it.
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

/// The colours of the triangles that draw at `p` (not on an edge), in drawing order: opaque ones
/// first.
std::vector<Color> DrawnAt(const UiVertices& v, Vector2 p) {
    std::vector<Color> out;
    for (const std::vector<float>* floats : {&v.opaque, &v.blended}) {
        const std::vector<Vertex> vertices = Read(*floats);
        // The first vertex's colour stands for the whole triangle, as a look has one colour for
        // its whole quad.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
            if (InTriangle(p, vertices[i], vertices[i + 1], vertices[i + 2])) out.push_back(vertices[i].color);
    }
    return out;
}

const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kHalfWhite(1, 1, 1, 0.5f);

TEST(UiPiecesTest, AnOpaqueRectCutsAwayWhatItCoversOfEarlierPiecesAndOnlyThat) {
    // Laid in this order: a blended rect, an opaque one over part of it, a blended one over
    // both, and an opaque one that covers a corner of the first opaque one.
    UiPieces pieces;
    Lay(pieces, {0, 0, 100, 100}, kHalfWhite, false);
    Lay(pieces, {50, 0, 100, 50}, kRed, true);
    Lay(pieces, {120, 0, 60, 100}, kHalfWhite, false);
    Lay(pieces, {130, 30, 50, 50}, kBlue, true);
    const UiVertices v = pieces.vertices();
    const struct {
        Vector2 at;
        std::vector<Color> drawn;
        const char* what;
    } cases[] = {
        {{25, 25}, {kHalfWhite}, "the blended rect where nothing covers it"},
        {{72, 81}, {kHalfWhite}, "the blended rect above the opaque one"},
        {{75, 25}, {kRed}, "the opaque rect, and nothing of the blended one it hides"},
        {{125, 25}, {kRed, kHalfWhite}, "a later blended rect over the opaque one"},
        {{146, 41}, {kBlue}, "the later opaque rect hides both that lie below it"},
        {{140, 90}, {kHalfWhite}, "the later blended rect above it"},
        {{190, 25}, {}, "nothing laid there"},
    };
    for (const auto& c : cases) {
        const std::vector<Color> drawn = DrawnAt(v, c.at);
        ASSERT_EQ(drawn.size(), c.drawn.size()) << c.what;
        for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], c.drawn[i]) << c.what;
    }
    // The first blended rect loses its 50 by 50 overlap with red, the second the 50 by 50 under
    // blue: 10000 - 2500 + 6000 - 2500 = 11000.
    const float blended = 100 * 100 - 50 * 50 + 60 * 100 - 50 * 50;
    EXPECT_NEAR(v.blendedPixels, blended, 0.01f) << "only what shows of the blended rects";
}

TEST(UiPiecesTest, PiecesLeftByACutKeepTheWholeQuadsTextureCoordinates) {
    UiPieces pieces;
    const Rect whole{10, 20, 200, 100};
    // A slanted piece of the quad, then an opaque rect across its middle.
    const std::array<Vector2, 4> slanted{{{10, 20}, {150, 20}, {210, 120}, {60, 120}}};
    pieces.add(Look(whole, kHalfWhite, false), slanted);
    // The rect is wider than the slanted piece, so it splits that piece into a part below y 50 and
    // a part above y 80.
    Lay(pieces, {0, 50, 300, 30}, kRed, true);
    const UiVertices v = pieces.vertices();
    const std::vector<Vertex> vertices = Read(v.blended);
    ASSERT_FALSE(vertices.empty());
    for (const Vertex& p : vertices) {
        const float lx = (p.at.x - whole.x) / whole.width, ly = (p.at.y - whole.y) / whole.height;
        EXPECT_NEAR(p.uv.x, 0.25f + 0.5f * lx, 1e-5f) << p.at.x << ", " << p.at.y;
        // Texture v runs against y: the bottom edge at y 20 has 0.5 and the top edge at y 120 has
        // 0.
        EXPECT_NEAR(p.uv.y, 0.0f + 0.5f * (1 - ly), 1e-5f) << p.at.x << ", " << p.at.y;
        EXPECT_FALSE(p.at.y > 50 && p.at.y < 80) << "no corner inside the cut";
    }
    // The piece widens from 140 to 150 pixels over its 100 rows; the cut takes rows 30 … 60 of it.
    EXPECT_NEAR(v.blendedPixels, (140 + 150) * 0.5f * 100 - (143 + 146) * 0.5f * 30, 0.5f);
}

TEST(UiPiecesTest, TintsColourWhatWasLaidBeforeThemAndAnOpaqueOneDropsIt) {
    const ScreenTint half = ScreenTint::Over(Color(0, 0, 1, 0.5f));
    UiPieces pieces;
    Lay(pieces, {0, 0, 10, 10}, kRed, true);
    Lay(pieces, {20, 0, 10, 10}, kHalfWhite, false);
    pieces.tint(half);
    Lay(pieces, {40, 0, 10, 10}, kGreen, true);
    Lay(pieces, {60, 0, 10, 10}, kHalfWhite, false);
    UiVertices v = pieces.vertices();
    // An opaque piece takes the tint into its vertex colour: half of red plus half of blue.
    EXPECT_EQ(DrawnAt(v, {3, 6}), (std::vector<Color>{Color(0.5f, 0, 0.5f)})) << "opaque, before the tint";
    EXPECT_EQ(DrawnAt(v, {43, 6}), (std::vector<Color>{kGreen})) << "opaque, after it";
    ASSERT_EQ(v.segments.size(), 2u) << "the blended ones before and after the tint";
    // A blended piece keeps its own colour and leaves the tint to its segment, where keep is one
    // minus the tint's alpha.
    EXPECT_EQ(v.segments[0].tint.keep, 0.5f);
    EXPECT_TRUE(v.segments[1].tint.none());
    // One quad is two triangles, so the piece before the tint takes up vertices 0 to 5.
    EXPECT_EQ(v.segments[1].firstVertex, 6u);

    // Taking the vertices does not end the laying: this tint still acts on the pieces laid above.
    pieces.tint(ScreenTint::Over(Color(0.2f, 0.2f, 0.2f, 1)));
    Lay(pieces, {80, 0, 10, 10}, kBlue, true);
    v = pieces.vertices();
    EXPECT_TRUE(v.blended.empty()) << "an opaque tint hides all before it";
    EXPECT_EQ(DrawnAt(v, {83, 6}), (std::vector<Color>{kBlue}));
    EXPECT_TRUE(DrawnAt(v, {3, 6}).empty());
}

TEST(UiPiecesTest, BlendedPiecesSplitIntoSegmentsWhereTheirFillKindChanges) {
    UiPieces pieces;
    UiLook partly = Look({0, 0, 10, 10}, kHalfWhite, false);
    partly.fill = {1, 0, 0, 0.5f};
    Lay(pieces, {0, 0, 10, 10}, kHalfWhite, false);
    // Two filled quads in a row share a segment, so four quads make three segments, and the last
    // starts at vertex 6 + 12 = 18.
    pieces.add(partly, Corners({0, 0, 10, 10}));
    pieces.add(partly, Corners({0, 0, 10, 10}));
    Lay(pieces, {0, 0, 10, 10}, kHalfWhite, false);
    const UiVertices v = pieces.vertices();
    ASSERT_EQ(v.segments.size(), 3u);
    EXPECT_FALSE(v.segments[0].filled);
    EXPECT_TRUE(v.segments[1].filled);
    EXPECT_EQ(v.segments[1].firstVertex, 6u);
    EXPECT_FALSE(v.segments[2].filled);
    EXPECT_EQ(v.segments[2].firstVertex, 18u);
}

}  // namespace
}  // namespace zedtest
