#pragma once
// Draws the world's UI canvases over the frame, at the window's full resolution, in the UI
// system's drawing order: images (their sprite from the UI sprite library, tinted, with
// horizontal, vertical or radial fill), raw images as tinted rects, and texts in DejaVu Sans,
// each with the canvas groups' alpha and clipped by the masks above it. Needs the window's
// GL context current.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/MeshPass.h"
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

    void draw(World& world, int width, int height, PassStats& ioStats);

private:
    UiPass(ShaderProgram program, std::shared_ptr<TrueTypeFont> font, std::string fontError);
    /// False when the atlas ran out of room part way.
    bool build(World& world, const std::vector<UIDrawItem>& items);
    void quad(float x0, float y0, float x1, float y1, const AtlasUv& uv, const Color& color, const float fill[4],
              const float clip[4]);

    ShaderProgram program_;
    std::shared_ptr<TrueTypeFont> font_;
    std::string fontError_;
    bool fontErrorLogged_ = false;
    UiAtlas atlas_;
    unsigned vertexArray_ = 0, buffer_ = 0;
    std::vector<float> vertices_;
    const World* lastWorld_ = nullptr;
};

}  // namespace engine
