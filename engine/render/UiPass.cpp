/*
 * Turns the UI's draw list into triangles and draws them over the scene. prepare() comes first:
 * through build() it converts each item to clipped pieces in pieces_, or folds a flat colour
 * covering the window into a tint, and it stores the finished vertices in drawn_. The tint it
 * returns is the sum of those window-wide colours. draw() then uploads drawn_, drawing opaque
 * pieces with a flat shader and blended ones from the atlas, segment by segment. Both share the
 * window size that prepare() stores.
 */
#include "engine/render/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ConvexClip.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Only a partly filled image needs its local coordinates and fill: the software rasteriser pays
// for every value passed on to the pixels.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
#ifdef FILLED
out vec2 vLocal;
flat out vec4 vFill;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef FILLED
    vLocal = aLocal;
    vFill = aFill;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// covers() follows Image::Covers: the part of the rect a filled image shows; what it does not
// cover is left transparent. The software rasteriser runs every branch of it for every pixel,
// so whole quads (nearly all) are drawn by the variant without it.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform vec4 uTint;  // the tints drawn after this: rgb added, a kept
out vec4 fragColor;
#ifdef FILLED
in vec2 vLocal;
flat in vec4 vFill;  // method (0 whole, 1 horizontal, 2 vertical, 3 radial), origin, clockwise, amount
bool covers(vec2 uv) {
    int method = int(vFill.x + 0.5);
    float f = vFill.w;
    if (method == 0 || f >= 1.0) return true;
    if (f <= 0.0) return false;
    bool fromFar = abs(vFill.y - 1.0) < 0.5;
    if (method == 1) return fromFar ? uv.x >= 1.0 - f : uv.x <= f;
    if (method == 2) return fromFar ? uv.y >= 1.0 - f : uv.y <= f;
    int origin = int(clamp(vFill.y, 0.0, 3.0) + 0.5);
    vec2 o = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    vec2 d = uv - 0.5;
    float turns = fract((atan(d.y, d.x) - atan(o.y, o.x)) / 6.28318530718);
    if (vFill.z > 0.5) turns = fract(1.0 - turns);
    return turns <= f;
}
#endif
void main() {
    fragColor = texture(uAtlas, vUv) * vColor;
    fragColor.rgb = fragColor.rgb * uTint.a + uTint.rgb;
#ifdef FILLED
    if (!covers(vLocal)) fragColor.a = 0.0;
#endif
}
)";

// Plain opaque rects: their colour, tints already applied.
const char* kFlatFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

/// Sprites are rasterised at a few steps of size, so a rect that animates its size does not
/// fill the atlas with one raster a frame.
int rasterSize(float pixels) {
    int p = static_cast<int>(std::ceil(pixels));
    // Sizes round up to the step of their range: 50 becomes 56, 70 becomes 80 and 300 becomes 320.
    // The clamp gives tiny rects 8 pixels, and beyond 512 the raster is stretched.
    int step = p <= 64 ? 8 : p <= 256 ? 16 : 32;
    return std::clamp((p + step - 1) / step * step, 8, 512);
}

Result<ShaderProgram> BuildUiProgram(const char* name, const char* fragment, bool filled) {
    // GLSL wants the version directive ahead of everything but comments and white space, so the
    // define has to follow it.
    const std::string header = std::string("#version 330 core\n") + (filled ? "#define FILLED\n" : "");
    return ShaderProgram::Build(name, header + kVertex, header + fragment);
}

/// What of the convex `piece` lies inside the rect x0, y0, x1, y1 in `clip`.
std::vector<Vector2> ClipToRect(std::vector<Vector2> piece, const float clip[4]) {
    // Each call cuts along one side, given as an outward normal and a limit: (-1, 0) with -clip[0]
    // stands for x >= clip[0].
    piece = ClipConvex(piece, -1, 0, -clip[0]);
    piece = ClipConvex(piece, 0, -1, -clip[1]);
    piece = ClipConvex(piece, 1, 0, clip[2]);
    return ClipConvex(piece, 0, 1, clip[3]);
}

/// Whether the image shows all of its rect (not a part, as a fill below 1 does).
bool Whole(const Image& image) { return image.type != ImageType::Filled || image.fillAmount() >= 1; }

/// An image drawn as a plain colour over its whole rect.
bool PlainRect(const Image& image) { return image.sprite.empty() && Whole(image); }

/// A sprite whose fill colours every pixel of its box under the rest of it (a border would
/// replace the fill instead of lying over it).
bool FillUnderAll(const SpriteDef& def) { return def.shape == SpriteShape::Rect && def.borderWidth <= 0; }

/// A sprite of nothing but its fill.
bool OnlyFill(const SpriteDef& def) { return def.icon == SpriteIcon::None && def.glyph.empty() && def.strokes.empty(); }

/// The parts of a sprite drawn over `r` that are surely its own flat colour at full alpha (clear
/// of its rounded corners, border, icon, glyph and smoothed edge): none, or two crossing rects
/// (the same one twice for a square-cornered sprite).
std::optional<std::array<Rect, 2>> SolidCore(const SpriteDef& def, const Rect& r) {
    constexpr float kEdgePixels = 1.5f;  // the raster's smoothed edge, stretched
    constexpr float kWorthPixels = 8;
    const bool boxy = def.shape == SpriteShape::Rect || def.shape == SpriteShape::RoundedRect;
    // A translucent fill must be blended everywhere, and an icon or glyph could lie anywhere in
    // the middle, so neither gets a core.
    if (!boxy || def.color.a < 1 || def.icon != SpriteIcon::None || !def.glyph.empty()) return std::nullopt;
    const float border = def.borderWidth > 0 ? def.borderWidth : 0;
    // Border and corner are shares of half the rect's size, as inset() shows: 0.2 on a 100 wide
    // rect is 10 pixels, plus the edge allowance.
    const float corner = def.shape == SpriteShape::RoundedRect ? std::max(def.cornerRadius, border) : border;
    auto inset = [&](float alongX, float alongY) {
        const float dx = alongX * r.width * 0.5f + kEdgePixels, dy = alongY * r.height * 0.5f + kEdgePixels;
        return Rect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
    };
    // One rect is wide and avoids the corners vertically, the other is tall and avoids them
    // horizontally. For a 200 x 100 rect with corner 0.4 and no border they measure 197 x 57 and
    // 117 x 97.
    const std::array<Rect, 2> core{inset(border, corner), inset(corner, border)};
    // If either rect is too small, both are given up and the sprite is drawn by blending alone.
    for (const Rect& c : core)
        if (c.width < kWorthPixels || c.height < kWorthPixels) return std::nullopt;
    return core;
}

}  // namespace

// How a quad is drawn, apart from its place and texture. build() makes one per item and shares it
// among all the glyphs of a text.
struct UiPass::QuadStyle {
    Color color;
    // Method, origin, clockwise and amount, in the order the fragment shader reads vFill. The
    // default shows the whole quad.
    std::array<float, 4> fill{0, 0, 0, 1};
    /// x0, y0, x1, y1 in screen pixels.
    float clip[4] = {-1e9f, -1e9f, 1e9f, 1e9f};
    // Set only for white-block quads at full alpha, since the flat shader reads neither the atlas
    // nor the fill.
    bool opaque = false;
};

Result<std::unique_ptr<UiPass>> UiPass::Create(const std::string& fontPath) {
    using R = Result<std::unique_ptr<UiPass>>;
    auto program = BuildUiProgram("ui", kFragment, false);
    if (!program) return R::Error(program.error());
    auto filled = BuildUiProgram("ui filled", kFragment, true);
    if (!filled) return R::Error(filled.error());
    auto flat = BuildUiProgram("ui flat", kFlatFragment, false);
    if (!flat) return R::Error(flat.error());
    // A shader that fails to build fails Create, but a font that fails to load does not: the pass
    // still draws images, and the error is kept for prepare() to log.
    auto font = TrueTypeFont::Load(fontPath);
    return std::unique_ptr<UiPass>(new UiPass(std::move(*program), std::move(*filled), std::move(*flat),
                                              font ? *font : nullptr, font ? std::string() : font.error()));
}

UiPass::UiPass(ShaderProgram blended, ShaderProgram filled, ShaderProgram flat, std::shared_ptr<TrueTypeFont> font,
               std::string fontError)
    : program_(std::move(blended)),
      filledProgram_(std::move(filled)),
      flatProgram_(std::move(flat)),
      font_(std::move(font)),
      fontError_(std::move(fontError)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Floats per attribute, in the order of the shader's locations 0 to 4: they start at floats 0,
    // 2, 4, 8 and 10. This order, the shader's inputs and the vertices made by UiVertices must
    // change together.
    const int sizes[] = {2, 2, 4, 2, 4};
    int offset = 0;
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        // The vertex array remembers the buffer bound at this moment, so buffer_ has to be bound
        // before the loop; draw() then only refills that same buffer.
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, UiVertices::kFloats * sizeof(float),
                              reinterpret_cast<void*>(static_cast<std::size_t>(offset) * sizeof(float)));
        offset += sizes[i];
    }
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void UiPass::quad(float x0, float y0, float x1, float y1, const AtlasUv& uv, const QuadStyle& style) {
    const float cx0 = std::max(x0, style.clip[0]), cy0 = std::max(y0, style.clip[1]);
    const float cx1 = std::min(x1, style.clip[2]), cy1 = std::min(y1, style.clip[3]);
    // Nothing is left inside the clip, or the quad had no area.
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const std::array<Vector2, 4> corners{{{cx0, cy0}, {cx1, cy0}, {cx1, cy1}, {cx0, cy1}}};
    // The look carries the unclipped rect while the corners are clipped, so a quad cut in half
    // shows half of its texture instead of the whole one squeezed.
    pieces_.add(lookOf({x0, y0, x1 - x0, y1 - y0}, uv, style), corners);
}

UiLook UiPass::lookOf(const Rect& whole, const AtlasUv& uv, const QuadStyle& style) {
    return {whole, uv, style.color, style.fill, style.opaque};
}

void UiPass::spriteQuads(const Rect& r, const AtlasSprite& sprite, const QuadStyle& style) {
    const auto w = static_cast<float>(sprite.width);
    const RasterTrapezoid all{0, sprite.height, 0, w, 0, w};
    // A raster held everywhere needs just one axis-aligned quad, which skips the general polygon
    // clipping. A sprite with no held parts adds nothing in the loop below.
    if (sprite.held.size() == 1 && sprite.held.front() == all) {
        quad(r.x, r.y, r.x + r.width, r.y + r.height, sprite.uv, style);
        return;
    }
    // Each piece lies on the whole quad, so texture and fill coordinates stay the whole's.
    const float sx = r.width / w, sy = r.height / static_cast<float>(sprite.height);
    const float top = r.y + r.height;  // the raster's rows run from the top
    const UiLook look = lookOf(r, sprite.uv, style);
    for (const RasterTrapezoid& part : sprite.held) {
        // Raster rows count down while screen y counts up. For a 16 row raster drawn 32 pixels
        // high at r.y 100, top is 132 and row 4 lands at 132 - 4 * 2 = 124.
        const float y0 = top - static_cast<float>(part.y0) * sy, y1 = top - static_cast<float>(part.y1) * sy;
        const std::vector<Vector2> piece = ClipToRect({{r.x + part.left0 * sx, y0},
                                                       {r.x + part.right0 * sx, y0},
                                                       {r.x + part.right1 * sx, y1},
                                                       {r.x + part.left1 * sx, y1}},
                                                      style.clip);
        pieces_.add(look, piece);
    }
}

bool UiPass::coversWindow(const Rect& r, const std::optional<Rect>& clip) const {
    // Half a pixel of tolerance, so rounding in the layout does not stop a full-window rect from
    // counting as one.
    constexpr float kSlack = 0.5f;
    auto covers = [&](const Rect& c) {
        return c.x <= kSlack && c.y <= kSlack && c.x + c.width >= static_cast<float>(width_) - kSlack &&
               c.y + c.height >= static_cast<float>(height_) - kSlack;
    };
    // The clip has to cover the window too, or the colour would reach pixels the item may not
    // touch.
    return covers(r) && (!clip || covers(*clip));
}

bool UiPass::isTint(const UIDrawItem& item) const {
    if (!coversWindow(item.rect, item.clip)) return false;
    // The image's own sprite is ruled out by PlainRect, so the item's colour alone describes what
    // it would paint.
    return item.kind == UIGraphicKind::RawImage ||
           (item.kind == UIGraphicKind::Image && PlainRect(static_cast<const Image&>(*item.graphic)));
}

void UiPass::foldTint(const Color& color) {
    const ScreenTint tint = ScreenTint::Over(color);
    // The tint goes both to the scene and to the pieces added so far, because all of them lie
    // under this item. Pieces added afterwards lie over it and must not receive it, so this has to
    // be called at the item's place in the draw order.
    sceneTint_ = sceneTint_.then(tint);
    pieces_.tint(tint);
}

// Returns false at the first sprite or glyph the atlas does not supply. Pieces gathered up to
// there stay in pieces_, and later items are not visited.
bool UiPass::build(World& world, const std::vector<UIDrawItem>& items) {
    pieces_.clear();
    // prepare() may run this twice in one frame; without the reset the tints of the first attempt
    // would count double.
    sceneTint_ = {};
    UISystem& ui = world.system<UISystem>();
    for (const UIDrawItem& item : items) {
        Graphic* graphic = item.graphic.get();
        // An item whose graphic is gone or whose colour is fully transparent leaves no trace.
        if (!graphic || item.color.a <= 0) continue;
        if (isTint(item)) {
            foldTint(item.color);
            continue;
        }
        QuadStyle style{item.color};
        if (item.clip) {
            style.clip[0] = item.clip->x;
            style.clip[1] = item.clip->y;
            style.clip[2] = item.clip->x + item.clip->width;
            style.clip[3] = item.clip->y + item.clip->height;
        }
        Rect r = item.rect;
        if (item.kind == UIGraphicKind::Image) {
            const auto& image = static_cast<const Image&>(*graphic);
            const SpriteDef* def = ui.sprites().Find(image.sprite);
            // Works on the screen rect before any size test, so the window check and the raster
            // size below see the fitted rect. The height test guards the division.
            if (def && image.preserveAspect && def->size.y > 0) r = Rect::FitAspect(r, def->size.x / def->size.y);
            if (r.width <= 0 || r.height <= 0) continue;
            SpriteLayers layers = SpriteLayers::All;
            if (def && FillUnderAll(*def) && Whole(image) && coversWindow(r, item.clip)) {
                // Its fill lies under the rest of it over the whole window: a tint.
                foldTint(item.color * def->color);
                if (OnlyFill(*def)) continue;
                // What remains is added after the tint was folded, so the fill colours what lies
                // beneath but not the sprite's own border, icon or strokes.
                layers = SpriteLayers::AllButFill;
            }
            const AtlasSprite* placed = nullptr;
            if (def) {
                // The raster is made at a stepped size and stretched to r, so its pixels need not
                // match screen pixels one to one.
                placed = atlas_.sprite(*def, rasterSize(r.width), rasterSize(r.height), layers);
                if (!placed) return false;
            }
            if (image.type == ImageType::Filled) {
                // These numbers are the methods covers() tests for in the fragment shader; 0
                // remains for images that are not filled.
                style.fill[0] = image.fillMethod == FillMethod::Horizontal ? 1.0f
                                : image.fillMethod == FillMethod::Vertical ? 2.0f
                                                                           : 3.0f;
                style.fill[1] = static_cast<float>(image.fillOrigin);
                style.fill[2] = image.fillClockwise ? 1.0f : 0.0f;
                style.fill[3] = image.fillAmount();
            }
            // An image of another type keeps the default amount of 1, so the test holds for it
            // whenever its colour is opaque.
            const bool whole = style.fill[3] >= 1 && item.color.a >= 1;
            style.opaque = !def && whole;
            if (placed) spriteQuads(r, *placed, style);
            else quad(r.x, r.y, r.x + r.width, r.y + r.height, atlas_.white(), style);
            // A solid sprite's middle is drawn flat too, cutting away its own blended pixels
            // there, so only its edges are blended.
            if (def && whole && layers == SpriteLayers::All)
                if (const auto core = SolidCore(*def, r)) {
                    // The copy keeps the clip. The fill colour is multiplied in here because the
                    // white block, unlike the sprite's raster, does not contain it. The two core
                    // rects may overlap, which does no harm as both are opaque and of one colour.
                    QuadStyle flat = style;
                    flat.color = item.color * def->color;
                    flat.opaque = true;
                    for (const Rect& c : *core) quad(c.x, c.y, c.x + c.width, c.y + c.height, atlas_.white(), flat);
                }
        } else if (item.kind == UIGraphicKind::RawImage) {
            style.opaque = item.color.a >= 1;
            quad(r.x, r.y, r.x + r.width, r.y + r.height, atlas_.white(), style);
        } else if (item.kind == UIGraphicKind::Text) {
            const auto& text = static_cast<const Text&>(*graphic);
            // Without a font, text is skipped while images are still drawn.
            if (!font_ || text.text.empty()) continue;
            auto frame = ui.frameOf(text.gameObject());
            float scale = frame && frame->scale.y > 0 ? frame->scale.y : 1.0f;
            // The font size is chosen in canvas units and then scaled back to the screen. At scale
            // 1.5 a rect 300 pixels high counts as 200 units, and a font size of 20 becomes 30
            // pixels.
            Vector2 canvasSize(r.width / (frame && frame->scale.x > 0 ? frame->scale.x : 1.0f), r.height / scale);
            float pixelSize = static_cast<float>(text.FontSizeFor(canvasSize)) * scale;
            for (const PlacedGlyph& g : LayoutText(*font_, text.text, r, pixelSize, text.alignment, text.lineSpacing)) {
                auto glyph = atlas_.glyph(*font_, g.codepoint, g.pixelSize);
                // A full atlas ends the build in the middle of the text; prepare() then clears it
                // and starts over.
                if (!glyph) return false;
                // Spaces have no pixels, and LayoutText has already moved the pen past them.
                if (glyph->width == 0) continue;
                // The pen gathers fractions along the line, so x is rounded to keep the glyph's
                // texels on whole pixels. The baseline arrives rounded.
                float x0 = std::round(g.x) + static_cast<float>(glyph->offsetX);
                // offsetY counts down from the baseline and y counts up: with the baseline at 100
                // and an offset of -12 the glyph's top is at 112.
                float y1 = g.y - static_cast<float>(glyph->offsetY);
                quad(x0, y1 - static_cast<float>(glyph->height), x0 + static_cast<float>(glyph->width), y1, glyph->uv,
                     style);
            }
        }
    }
    return true;
}

ScreenTint UiPass::prepare(World& world, int width, int height) {
    // Cleared before the early returns, so that draw() does not repeat the last frame when there
    // is no UI system or nothing to show.
    drawn_ = {};
    sceneTint_ = {};
    // Stored before build() runs, because coversWindow() compares against them.
    width_ = width;
    height_ = height;
    UISystem* ui = world.FindSystem<UISystem>();
    if (!ui) return sceneTint_;
    if (!font_ && !fontErrorLogged_) {
        world.log().error("UI text is not drawn: " + fontError_);
        fontErrorLogged_ = true;
    }
    if (lastWorld_ != &world) {  // sprite definitions belong to the world's library
        // Cached sprites are keyed by the address of their definition, which means nothing in
        // another world.
        atlas_.clear();
        lastWorld_ = &world;
    }
    std::vector<UIDrawItem> items = ui->DrawList();
    if (items.empty()) return sceneTint_;
    if (!build(world, items)) {
        // Clearing drops whatever earlier frames left behind, so the second attempt competes only
        // with this frame's own sprites and glyphs.
        atlas_.clear();
        build(world, items);  // what still does not fit is left out of this frame
    }
    drawn_ = pieces_.vertices();
    return sceneTint_;
}

void UiPass::bindVertices(const std::vector<float>& vertices) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Gives the buffer new storage on each call, so refilling it for the blended pieces does not
    // disturb the opaque draw already issued from it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
}

void UiPass::draw(PassStats& ioStats) {
    if (drawn_.opaque.empty() && drawn_.blended.empty()) return;
    ioStats.uiBlendedPixels += drawn_.blendedPixels;

    glBindVertexArray(vertexArray_);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);  // nothing drawn is covered by what comes later (UiPieces)
    const auto count = [](const std::vector<float>& vertices) {
        return static_cast<GLsizei>(vertices.size() / UiVertices::kFloats);
    };
    if (!drawn_.opaque.empty()) {
        flatProgram_.use();
        flatProgram_.set("uScreen", static_cast<float>(width_), static_cast<float>(height_));
        bindVertices(drawn_.opaque);
        glDrawArrays(GL_TRIANGLES, 0, count(drawn_.opaque));
        ++ioStats.drawCalls;
        ioStats.triangles += count(drawn_.opaque) / 3;
    }
    if (!drawn_.blended.empty()) {
        // Both programs get the frame's shared uniforms up front, so switching between segments
        // only needs use() and the tint.
        for (ShaderProgram* program : {&program_, &filledProgram_}) {
            program->use();
            program->set("uScreen", static_cast<float>(width_), static_cast<float>(height_));
            program->set("uAtlas", 0);
        }
        // The loop above ends with the filled program in use; starting from it avoids a needless
        // switch.
        const ShaderProgram* current = &filledProgram_;
        glActiveTexture(GL_TEXTURE0);
        atlas_.bind();
        bindVertices(drawn_.blended);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that it is not multiplied by itself. Over an opaque
        // target, alpha 0.25 gives 0.25 + 0.75 = 1, and the target stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const auto& segments = drawn_.segments;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const std::size_t first = segments[k].firstVertex;
            // A segment runs to the start of the next, the last one to the end of the buffer:
            // starts 0, 12 and 30 in 36 vertices draw 12, 18 and 6.
            const std::size_t end = k + 1 < segments.size() ? segments[k + 1].firstVertex
                                                            : static_cast<std::size_t>(count(drawn_.blended));
            ShaderProgram& program = segments[k].filled ? filledProgram_ : program_;
            if (&program != current) program.use();
            current = &program;
            const ScreenTint& t = segments[k].tint;
            // Packed as the shader unpacks it: the added colour in rgb, the kept share in alpha.
            program.set("uTint", Color(t.add.x, t.add.y, t.add.z, t.keep));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
            ++ioStats.drawCalls;
            ioStats.triangles += static_cast<int>(end - first) / 3;
        }
        // Blending is switched off again, while face culling and the depth test stay disabled for
        // whatever draws next.
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

}  // namespace engine
