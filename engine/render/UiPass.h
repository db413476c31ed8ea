#pragma once
// Draws the world's UI canvases over the frame, at the window's full resolution, in the UI
// system's drawing order: images (their sprite from the UI sprite library, tinted, with
// horizontal, vertical or radial fill), raw images as tinted rects, and texts in DejaVu Sans,
// each with the canvas groups' alpha and clipped by the masks above it.
//
// A plain full-screen rect (a raw image, or an image without a sprite, unclipped and covering
// the window) is a tint: it is not blended as a layer over every pixel but folded into what it
// covers, the 3D view (through SceneLighting::tint) and the UI drawn before it, which gives the
// same picture for a fraction of the software rasteriser's work. Needs the window's GL context
// current.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiAtlas.h"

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
    /// Draws what prepare() laid out.
    void draw(PassStats& ioStats);

private:
    /// A run of vertices drawn under the same folded tints.
    struct Segment {
        std::size_t firstVertex;
        ScreenTint tint;
    };
    UiPass(ShaderProgram program, std::shared_ptr<TrueTypeFont> font, std::string fontError);
    /// False when the atlas ran out of room part way.
    bool build(World& world, const std::vector<UIDrawItem>& items, int width, int height);
    /// Whether the item lays a plain colour over the whole window.
    bool isTint(const UIDrawItem& item, int width, int height) const;
    void quad(float x0, float y0, float x1, float y1, const AtlasUv& uv, const Color& color, const float fill[4],
              const float clip[4]);

    ShaderProgram program_;
    std::shared_ptr<TrueTypeFont> font_;
    std::string fontError_;
    bool fontErrorLogged_ = false;
    UiAtlas atlas_;
    unsigned vertexArray_ = 0, buffer_ = 0;
    std::vector<float> vertices_;
    std::vector<Segment> segments_;
    ScreenTint sceneTint_;
    int width_ = 0, height_ = 0;
    const World* lastWorld_ = nullptr;
};

}  // namespace engine
