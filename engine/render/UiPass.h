#pragma once
// Draws the world's UI canvases over the frame, at the window's full resolution, in the UI
// system's drawing order: images (their sprite from the UI sprite library, tinted, with
// horizontal, vertical or radial fill), raw images as tinted rects, and texts in DejaVu Sans,
// each with the canvas groups' alpha and clipped by the masks above it.
//
// A plain full-screen rect (a raw image, or an image without a sprite, unclipped and covering
// the window) is a tint: it is not blended as a layer over every pixel but folded into what it
// covers, the 3D view (through SceneLighting::tint) and the UI drawn before it, which gives the
// same picture for a fraction of the software rasteriser's work; an opaque one drops what lies
// under it. So is the fill of a full-screen sprite of the plain rect shape (a pain flash): only
// the marks over that fill are drawn. The software rasteriser pays per pixel drawn, so the rest
// saves pixels too: masks clip quads on the CPU, a sprite is drawn only over the parts of its
// raster that hold something, and what a plain opaque rect covers is cut away before it is
// drawn (UiPieces), so the opaque rects are drawn first, flat and unblended, everything else
// blended over them in order, and nothing is shaded that is hidden later. Needs the window's
// GL context current.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiAtlas.h"
#include "engine/render/UiPieces.h"
#include "engine/ui/Rect.h"

namespace engine {

class TrueTypeFont;
class World;
struct UIDrawItem;

inline constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class UiPass {
public:
    /// A missing font is not fatal: texts are then left out, with one logged error.
    static Result<std::unique_ptr<UiPass>> Create(const std::string& fontPath = kUiFontPath);
    ~UiPass();

    /// Lays out this frame's UI for a window of `width` x `height`; returns the tint its
    /// full-screen tints lay over the 3D view, drawn before the UI.
    ScreenTint prepare(World& world, int width, int height);
    /// Draws what prepare() laid out over whatever the frame holds, with no depth test.
    void draw(PassStats& ioStats);

private:
    struct QuadStyle;
    UiPass(ShaderProgram blended, ShaderProgram filled, ShaderProgram flat, std::shared_ptr<TrueTypeFont> font,
           std::string fontError);
    /// False when the atlas ran out of room part way.
    bool build(World& world, const std::vector<UIDrawItem>& items);
    /// Whether `rect`, inside `clip` when there is one, covers the whole window.
    bool coversWindow(const Rect& rect, const std::optional<Rect>& clip) const;
    /// Whether the item lays a plain colour over the whole window.
    bool isTint(const UIDrawItem& item) const;
    /// Folds a tint into what was laid so far; an opaque one drops it.
    void foldTint(const Color& color);
    /// The rect x0 … x1, y0 … y1 inside `style.clip`, as two triangles.
    void quad(float x0, float y0, float x1, float y1, const AtlasUv& uv, const QuadStyle& style);
    static UiLook lookOf(const Rect& whole, const AtlasUv& uv, const QuadStyle& style);
    /// The sprite stretched over `r`, as pieces over the parts of its raster that hold something.
    void spriteQuads(const Rect& r, const AtlasSprite& sprite, const QuadStyle& style);
    void bindVertices(const std::vector<float>& vertices) const;

    ShaderProgram program_;
    ShaderProgram filledProgram_;
    ShaderProgram flatProgram_;
    std::shared_ptr<TrueTypeFont> font_;
    std::string fontError_;
    bool fontErrorLogged_ = false;
    UiAtlas atlas_;
    unsigned vertexArray_ = 0, buffer_ = 0;
    UiPieces pieces_;
    /// What prepare() laid out, for draw().
    UiVertices drawn_;
    ScreenTint sceneTint_;
    int width_ = 0, height_ = 0;
    const World* lastWorld_ = nullptr;
};

}  // namespace engine
