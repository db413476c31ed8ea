#pragma once
// Draws a world into the window: every camera by ascending depth (each clearing as its clear
// flags say, so a depth-clearing weapon camera draws over the main view), the static geometry
// from its light bake (baked when it first shows or changes, cached by its content), the
// other visible mesh renderers lit by the scene's lights with fog, the live particles as
// billboards, then the UI canvas over everything, its full-screen tints folded into the rest.
//
// Created and used while the window's GL context is current (after Window::Open, before the
// window closes); the renderer must be destroyed before its window.
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/MeshPass.h"
#include "engine/render/SceneLighting.h"

namespace engine {

class World;

struct RendererSettings {
    /// Fraction of the window's resolution the 3D view is drawn at before it is stretched to
    /// fill the window (the UI always draws at full resolution). On two cores of software GL a
    /// full wave at 1280x720 needs about 0.75 for 60 frames per second. Clamped to [0.25, 1].
    float renderScale = 1;
    /// Stretch the smaller 3D view with bilinear filtering (softer edges) instead of repeating
    /// whole pixels; in software GL that stretch costs nearly a full-resolution pass.
    bool smoothUpscale = false;
};

class Renderer {
public:
    static Result<std::unique_ptr<Renderer>> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one frame of `world` into the window's framebuffer of `width` x `height` pixels:
    /// prepare() then draw(). Reads the world; bad data (a broken custom mesh, a missing font)
    /// is logged once.
    void render(World& world, int width, int height);
    /// Gathers what the next draw() draws, on the CPU, touching neither framebuffer: it may run
    /// while the frame before still rasterises, before the window swaps it. The world must not
    /// change between the two.
    void prepare(World& world, int width, int height);
    /// Draws what prepare() gathered and hands it to the rasteriser; the window's swap (or a
    /// screenshot) waits for it to finish.
    void draw();
    /// Writes the frame the last render() drew to a PNG file. Call it before the window swaps
    /// that frame away.
    Result<std::string> screenshot(const std::string& path) const;

    RendererSettings settings;
    /// What a scene without its own settings is lit with: ambient, fog, sky, and the
    /// directional lights that shine when the scene has none.
    SceneLighting environment;
    /// Counts of the last frame.
    const PassStats& stats() const { return stats_; }
    /// How many light bakes this renderer has made (the rest came from its cache).
    int bakes() const;

private:
    Renderer();
    /// Bakes the static geometry again (or takes it from the cache) when it or its lights changed.
    void refreshBake(const SceneLighting& lighting);
    struct Passes;
    std::unique_ptr<Passes> passes_;
    PassStats stats_;
    int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace engine
