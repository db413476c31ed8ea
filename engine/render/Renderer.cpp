#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/BakeCache.h"
#include "engine/render/DecalPass.h"
#include "engine/render/DepthSlice.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneLights.h"
#include "engine/render/SkyPass.h"
#include "engine/render/StaticPass.h"
#include "engine/render/UiPass.h"

namespace engine {

/// What prepare() gathered for one camera.
struct PreparedCamera {
    CameraView view;
    SceneLighting seen;
    CameraDrawList list;
};

/// What prepare() gathered for the frame draw() draws; no world, nothing to draw.
struct PreparedFrame {
    World* world = nullptr;
    /// Drawn into the smaller target, then stretched over the window.
    bool offscreen = false;
    SceneLighting lighting;
    /// How many of Passes::cameras this frame draws.
    std::size_t cameras = 0;
};

/// What the static pass's bake was last checked against: the static surfaces' version and the
/// hash of the bake's lights.
struct BakedFrom {
    std::uint64_t surfaces = 0;
    std::uint64_t lights = 0;
    bool operator==(const BakedFrom&) const = default;
};

struct Renderer::Passes {
    MeshPass mesh;
    std::unique_ptr<StaticPass> statics;
    BakeCache bakes;
    std::uint64_t bakedHash = 0;
    /// None before the first check.
    std::optional<BakedFrom> bakedFrom;
    SkyPass sky;
    ParticlePass particles;
    DecalPass decals;
    GroundMarks marks;
    GpuMeshCache meshes;
    RenderTarget scaled;
    DrawListBuilder drawList;
    /// Kept between frames, so their lists keep their room.
    std::vector<PreparedCamera> cameras;
    PreparedFrame frame;
    std::vector<Billboard> billboards;
    std::unique_ptr<UiPass> ui;
};

Renderer::Renderer() {
    environment.directional.push_back({Vector3(0.35f, -0.8f, 0.45f).normalized(), Color(1.0f, 0.94f, 0.82f) * 0.85f});
}

Renderer::~Renderer() = default;

Result<std::unique_ptr<Renderer>> Renderer::Create() {
    using R = Result<std::unique_ptr<Renderer>>;
    auto mesh = MeshPass::Create();
    if (!mesh) return R::Error(mesh.error());
    auto sky = SkyPass::Create();
    if (!sky) return R::Error(sky.error());
    auto particles = ParticlePass::Create();
    if (!particles) return R::Error(particles.error());
    auto statics = StaticPass::Create();
    if (!statics) return R::Error(statics.error());
    auto decals = DecalPass::Create();
    if (!decals) return R::Error(decals.error());
    auto ui = UiPass::Create();
    if (!ui) return R::Error(ui.error());
    std::unique_ptr<Renderer> r(new Renderer());
    r->passes_.reset(new Passes{std::move(*mesh),
                                std::move(*statics),
                                {},
                                0,
                                {},
                                std::move(*sky),
                                std::move(*particles),
                                std::move(*decals),
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                std::move(*ui)});
    return r;
}

void Renderer::refreshBake(const SceneLighting& lighting) {
    Passes& p = *passes_;
    // The bake's lights alone hash in no time; copying and hashing every static surface each
    // frame did not, so the surfaces are read only when their version moves.
    LightBakeInput input{
        {}, lighting.mixed, lighting.ambientSky, lighting.ambientGround, lighting.directional, lighting.regions};
    const BakedFrom from{p.drawList.staticsVersion(), input.hash()};
    if (from == p.bakedFrom && (p.bakedHash == 0 || p.statics->scene())) return;
    p.bakedFrom = from;
    input.surfaces = p.drawList.staticSurfaces();
    const std::uint64_t hash = input.surfaces.empty() ? 0 : input.hash();
    if (hash == p.bakedHash && (hash == 0 || p.statics->scene())) return;
    p.bakedHash = hash;
    p.statics->upload(hash == 0 ? nullptr : p.bakes.get(input));
}

int Renderer::bakes() const { return passes_->bakes.bakes(); }

void Renderer::render(World& world, int width, int height) {
    prepare(world, width, height);
    draw();
}

void Renderer::prepare(World& world, int width, int height) {
    stats_ = {};
    frameWidth_ = width;
    frameHeight_ = height;
    Passes& p = *passes_;
    PreparedFrame& f = p.frame;
    f.world = nullptr;
    if (width <= 0 || height <= 0) return;
    f.world = &world;

    const float scale = std::clamp(settings.renderScale, 0.25f, 1.0f);
    int sceneWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    int sceneHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    f.offscreen = scale < 1 && p.scaled.ensureSize(sceneWidth, sceneHeight);
    if (!f.offscreen) {
        sceneWidth = width;
        sceneHeight = height;
    }

    f.lighting = GatherSceneLighting(world, environment);
    p.drawList.gather(world);
    refreshBake(f.lighting);
    if (const Camera* eye = Camera::main()) f.lighting.enterRegionAt(eye->transform().position());
    p.marks.gather(world, p.statics->scene() ? &p.statics->scene()->occluders : nullptr);
    GatherBillboards(world, p.billboards);
    f.lighting.tint = p.ui->prepare(world, width, height);
    // Under an opaque cover (a loading screen) the 3D view would be drawn only to be hidden.
    f.cameras = 0;
    if (f.lighting.tint.keep <= 0) return;
    const float aspect = static_cast<float>(sceneWidth) / static_cast<float>(sceneHeight);
    for (Camera* camera : CamerasInDrawOrder(world)) {
        if (f.cameras == p.cameras.size()) p.cameras.emplace_back();
        PreparedCamera& c = p.cameras[f.cameras++];
        c.view = CameraView::Of(*camera, aspect, height);
        c.seen = f.lighting;
        c.seen.keepStrongestPoints(c.view.position);
        p.drawList.build(c.view, c.list);
    }
}

void Renderer::draw() {
    Passes& p = *passes_;
    const PreparedFrame& f = p.frame;
    if (!f.world) return;
    if (f.offscreen) p.scaled.bind();
    else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frameWidth_, frameHeight_);
    }
    if (f.cameras == 0) {
        const Color c = f.lighting.tint.apply(Color::black());
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Log& log = f.world->log();
    int slices = 0;
    for (std::size_t i = 0; i < f.cameras; ++i) slices += ClearsDepth(p.cameras[i].view.clearFlags) ? 1 : 0;
    int slice = -1;
    for (std::size_t i = 0; i < f.cameras; ++i) {
        const PreparedCamera& c = p.cameras[i];
        const CameraView& view = c.view;
        // Only the first depth clear clears the buffer; the later ones draw nearer instead.
        GLbitfield depthBit = 0;
        if (ClearsDepth(view.clearFlags)) {
            depthBit = ++slice == 0 ? GL_DEPTH_BUFFER_BIT : 0;
            const DepthSlice range = DepthSlice::Of(slice, slices);
            glDepthRange(range.nearDepth, range.farDepth);
        }
        switch (view.clearFlags) {
            case CameraClear::Skybox: {
                const Color sky = SkyPass::clearColor(f.lighting);
                glClearColor(sky.r, sky.g, sky.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | depthBit);
                p.sky.draw(view, f.lighting);
                break;
            }
            case CameraClear::SolidColor: {
                const Color background = f.lighting.tint.apply(view.backgroundColor);
                glClearColor(background.r, background.g, background.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | depthBit);
                break;
            }
            case CameraClear::Depth:
                if (depthBit) glClear(depthBit);
                break;
            case CameraClear::Nothing: break;
        }
        // The big static occluders first, so what they hide is rejected by depth. llvmpipe
        // rasterises only what was flushed: the flushes after the statics and the opaque
        // meshes let its threads shade those while this thread submits the rest.
        p.statics->draw(view, c.seen, stats_);
        glFlush();
        p.mesh.drawOpaque(view, c.list, c.seen, p.meshes, log, stats_);
        glFlush();
        p.decals.draw(view, p.marks.marks(), c.seen, stats_);
        p.mesh.drawTransparent(view, c.list, c.seen, p.meshes, log, stats_);
        p.particles.draw(view, p.billboards, c.seen, stats_);
    }
    glDepthRange(0, 1);
    p.meshes.prune();
    if (f.offscreen) p.scaled.blitToWindow(frameWidth_, frameHeight_, settings.smoothUpscale);
    glViewport(0, 0, frameWidth_, frameHeight_);
    p.ui->draw(stats_);  // tests no depth: what it hides is cut away on the CPU
    // Left rasterising; the swap (or a screenshot) waits for it.
    glFlush();
}

Result<std::string> Renderer::screenshot(const std::string& path) const {
    if (frameWidth_ <= 0 || frameHeight_ <= 0)
        return Result<std::string>::Error("screenshot " + path + ": nothing drawn yet");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(frameWidth_) * frameHeight_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frameWidth_, frameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; PNG's at the top.
    const std::size_t row = static_cast<std::size_t>(frameWidth_) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < frameHeight_; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * (frameHeight_ - 1 - y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * y));
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return WritePng(path, frameWidth_, frameHeight_, flipped);
}

}  // namespace engine
