#include "engine/render/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

constexpr int kVertexFloats = 18;  // position 2, uv 2, colour 4, local 2, fill 4, clip 4

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vFill;
flat out vec4 vClip;
void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vFill = aFill;
    vClip = aClip;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// covers() follows Image::Covers: the part of the rect a filled image shows.
const char* kFragment = R"(#version 330 core
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vFill;  // method (0 whole, 1 horizontal, 2 vertical, 3 radial), origin, clockwise, amount
flat in vec4 vClip;
uniform sampler2D uAtlas;
uniform vec4 uTint;  // the tints drawn after this: rgb added, a kept
out vec4 fragColor;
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
void main() {
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x >= vClip.z || vPosition.y >= vClip.w) discard;
    if (!covers(vLocal)) discard;
    fragColor = texture(uAtlas, vUv) * vColor;
    fragColor.rgb = fragColor.rgb * uTint.a + uTint.rgb;
}
)";

/// Sprites are rasterised at a few steps of size, so a rect that animates its size does not
/// fill the atlas with one raster a frame.
int rasterSize(float pixels) {
    int p = static_cast<int>(std::ceil(pixels));
    int step = p <= 64 ? 8 : p <= 256 ? 16 : 32;
    return std::clamp((p + step - 1) / step * step, 8, 512);
}

const float kNoFill[4] = {0, 0, 0, 1};

}  // namespace

Result<std::unique_ptr<UiPass>> UiPass::Create(const std::string& fontPath) {
    using R = Result<std::unique_ptr<UiPass>>;
    auto program = ShaderProgram::Build("ui", kVertex, kFragment);
    if (!program) return R::Error(program.error());
    auto font = TrueTypeFont::Load(fontPath);
    return std::unique_ptr<UiPass>(
        new UiPass(std::move(*program), font ? *font : nullptr, font ? std::string() : font.error()));
}

UiPass::UiPass(ShaderProgram program, std::shared_ptr<TrueTypeFont> font, std::string fontError)
    : program_(std::move(program)), font_(std::move(font)), fontError_(std::move(fontError)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const int sizes[] = {2, 2, 4, 2, 4, 4};
    int offset = 0;
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                              reinterpret_cast<void*>(static_cast<std::size_t>(offset) * sizeof(float)));
        offset += sizes[i];
    }
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void UiPass::quad(float x0, float y0, float x1, float y1, const AtlasUv& uv, const Color& color, const float fill[4],
                  const float clip[4]) {
    // Two triangles; the local coordinates run 0 … 1 from the rect's bottom-left corner.
    const float corners[6][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1},
                                 {x0, y0, 0, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    for (const auto& c : corners) {
        float u = c[2] == 0 ? uv.u0 : uv.u1;
        float v = c[3] == 0 ? uv.v1 : uv.v0;  // the atlas's rows run from the top
        vertices_.insert(vertices_.end(), {c[0], c[1], u, v, color.r, color.g, color.b, color.a, c[2], c[3], fill[0],
                                           fill[1], fill[2], fill[3], clip[0], clip[1], clip[2], clip[3]});
    }
}

bool UiPass::isTint(const UIDrawItem& item, int width, int height) const {
    constexpr float kSlack = 0.5f;
    const Rect& r = item.rect;
    if (r.x > kSlack || r.y > kSlack || r.x + r.width < static_cast<float>(width) - kSlack ||
        r.y + r.height < static_cast<float>(height) - kSlack)
        return false;
    if (item.clip && (item.clip->x > kSlack || item.clip->y > kSlack ||
                      item.clip->x + item.clip->width < static_cast<float>(width) - kSlack ||
                      item.clip->y + item.clip->height < static_cast<float>(height) - kSlack))
        return false;
    Graphic* graphic = item.graphic.get();
    if (dynamic_cast<RawImage*>(graphic)) return true;
    auto* image = dynamic_cast<Image*>(graphic);
    return image && image->sprite.empty() && (image->type != ImageType::Filled || image->fillAmount() >= 1);
}

bool UiPass::build(World& world, const std::vector<UIDrawItem>& items, int width, int height) {
    vertices_.clear();
    segments_.assign(1, {0, {}});
    sceneTint_ = {};
    UISystem& ui = world.system<UISystem>();
    for (const UIDrawItem& item : items) {
        Graphic* graphic = item.graphic.get();
        if (!graphic || item.color.a <= 0) continue;
        if (isTint(item, width, height)) {
            const ScreenTint tint = ScreenTint::Over(item.color);
            sceneTint_ = sceneTint_.then(tint);
            for (Segment& s : segments_) s.tint = s.tint.then(tint);
            segments_.push_back({vertices_.size() / kVertexFloats, {}});
            continue;
        }
        float clip[4] = {-1e9f, -1e9f, 1e9f, 1e9f};
        if (item.clip) {
            clip[0] = item.clip->x;
            clip[1] = item.clip->y;
            clip[2] = item.clip->x + item.clip->width;
            clip[3] = item.clip->y + item.clip->height;
        }
        Rect r = item.rect;
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            const SpriteDef* def = ui.sprites().Find(image->sprite);
            if (def && image->preserveAspect && def->size.y > 0) r = Rect::FitAspect(r, def->size.x / def->size.y);
            if (r.width <= 0 || r.height <= 0) continue;
            AtlasUv uv = atlas_.white();
            if (def) {
                auto placed = atlas_.sprite(*def, rasterSize(r.width), rasterSize(r.height));
                if (!placed) return false;
                uv = *placed;
            }
            float fill[4] = {0, 0, 0, 1};
            if (image->type == ImageType::Filled) {
                fill[0] = image->fillMethod == FillMethod::Horizontal ? 1.0f
                          : image->fillMethod == FillMethod::Vertical ? 2.0f
                                                                      : 3.0f;
                fill[1] = static_cast<float>(image->fillOrigin);
                fill[2] = image->fillClockwise ? 1.0f : 0.0f;
                fill[3] = image->fillAmount();
            }
            quad(r.x, r.y, r.x + r.width, r.y + r.height, uv, item.color, fill, clip);
        } else if (dynamic_cast<RawImage*>(graphic)) {
            quad(r.x, r.y, r.x + r.width, r.y + r.height, atlas_.white(), item.color, kNoFill, clip);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            if (!font_ || text->text.empty()) continue;
            auto frame = ui.frameOf(text->gameObject());
            float scale = frame && frame->scale.y > 0 ? frame->scale.y : 1.0f;
            Vector2 canvasSize(r.width / (frame && frame->scale.x > 0 ? frame->scale.x : 1.0f), r.height / scale);
            float pixelSize = static_cast<float>(text->FontSizeFor(canvasSize)) * scale;
            for (const PlacedGlyph& g : LayoutText(*font_, text->text, r, pixelSize, text->alignment, text->lineSpacing)) {
                auto glyph = atlas_.glyph(*font_, g.codepoint, g.pixelSize);
                if (!glyph) return false;
                if (glyph->width == 0) continue;
                float x0 = std::round(g.x) + static_cast<float>(glyph->offsetX);
                float y1 = g.y - static_cast<float>(glyph->offsetY);
                quad(x0, y1 - static_cast<float>(glyph->height), x0 + static_cast<float>(glyph->width), y1, glyph->uv,
                     item.color, kNoFill, clip);
            }
        }
    }
    return true;
}

ScreenTint UiPass::prepare(World& world, int width, int height) {
    vertices_.clear();
    segments_.clear();
    sceneTint_ = {};
    width_ = width;
    height_ = height;
    UISystem* ui = world.FindSystem<UISystem>();
    if (!ui) return sceneTint_;
    if (!font_ && !fontErrorLogged_) {
        world.log().error("UI text is not drawn: " + fontError_);
        fontErrorLogged_ = true;
    }
    if (lastWorld_ != &world) {  // sprite definitions belong to the world's library
        atlas_.clear();
        lastWorld_ = &world;
    }
    std::vector<UIDrawItem> items = ui->DrawList();
    if (items.empty()) return sceneTint_;
    if (!build(world, items, width, height)) {
        atlas_.clear();
        build(world, items, width, height);  // what still does not fit is left out of this frame
    }
    return sceneTint_;
}

void UiPass::draw(PassStats& ioStats) {
    if (vertices_.empty()) return;

    program_.use();
    program_.set("uScreen", static_cast<float>(width_), static_cast<float>(height_));
    program_.set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    atlas_.bind();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::size_t total = vertices_.size() / kVertexFloats;
    for (std::size_t k = 0; k < segments_.size(); ++k) {
        const std::size_t first = segments_[k].firstVertex;
        const std::size_t end = k + 1 < segments_.size() ? segments_[k + 1].firstVertex : total;
        if (end <= first) continue;
        const ScreenTint& t = segments_[k].tint;
        program_.set("uTint", Color(t.add.x, t.add.y, t.add.z, t.keep));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
        ++ioStats.drawCalls;
        ioStats.triangles += static_cast<int>(end - first) / 3;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
