#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/BakeCache.h"
#include "engine/render/DecalPass.h"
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

struct Renderer::Passes {
    MeshPass mesh;
    std::unique_ptr<StaticPass> statics;
    BakeCache bakes;
    std::uint64_t bakedHash = 0;
    SkyPass sky;
    ParticlePass particles;
    DecalPass decals;
    GroundMarks marks;
    GpuMeshCache meshes;
    RenderTarget scaled;
    DrawListBuilder drawList;
    CameraDrawList cameraList;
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
                                std::move(*sky),
                                std::move(*particles),
                                std::move(*decals),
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
    LightBakeInput input{p.drawList.staticSurfaces(), lighting.mixed,       lighting.ambientSky,
                         lighting.ambientGround,      lighting.directional, lighting.regions};
    const std::uint64_t hash = input.surfaces.empty() ? 0 : input.hash();
    if (hash == p.bakedHash && (hash == 0 || p.statics->scene())) return;
    p.bakedHash = hash;
    p.statics->upload(hash == 0 ? nullptr : p.bakes.get(input));
}

int Renderer::bakes() const { return passes_->bakes.bakes(); }

void Renderer::render(World& world, int width, int height) {
    stats_ = {};
    frameWidth_ = width;
    frameHeight_ = height;
    if (width <= 0 || height <= 0) return;
    Passes& p = *passes_;

    float scale = std::clamp(settings.renderScale, 0.25f, 1.0f);
    int sceneWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    int sceneHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    bool offscreen = scale < 1 && p.scaled.ensureSize(sceneWidth, sceneHeight);
    if (offscreen) p.scaled.bind();
    else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        sceneWidth = width;
        sceneHeight = height;
        glViewport(0, 0, width, height);
    }

    SceneLighting lighting = GatherSceneLighting(world, environment);
    p.drawList.gather(world);
    refreshBake(lighting);
    if (const Camera* eye = Camera::main()) lighting.enterRegionAt(eye->transform().position());
    p.marks.gather(world, p.statics->scene() ? &p.statics->scene()->occluders : nullptr);
    GatherBillboards(world, p.billboards);
    lighting.tint = p.ui->prepare(world, width, height);
    // Under an opaque cover (a loading screen) the 3D view would be drawn only to be hidden.
    std::vector<Camera*> cameras;
    if (lighting.tint.keep > 0) cameras = CamerasInDrawOrder(world);
    if (cameras.empty()) {
        const Color c = lighting.tint.apply(Color::black());
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const float aspect = static_cast<float>(sceneWidth) / static_cast<float>(sceneHeight);
    for (Camera* camera : cameras) {
        CameraView view = CameraView::Of(*camera, aspect, height);
        switch (view.clearFlags) {
            case CameraClear::Skybox: {
                const Color c = SkyPass::clearColor(lighting);
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                p.sky.draw(view, lighting);
                break;
            }
            case CameraClear::SolidColor: {
                const Color c = lighting.tint.apply(view.backgroundColor);
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case CameraClear::Nothing: break;
        }
        SceneLighting seen = lighting;
        seen.keepStrongestPoints(view.position);
        p.drawList.build(view, p.cameraList);
        // The big static occluders first, so what they hide is rejected by depth.
        p.statics->draw(view, seen, stats_);
        p.mesh.drawOpaque(view, p.cameraList, seen, p.meshes, world.log(), stats_);
        p.decals.draw(view, p.marks.marks(), seen, stats_);
        p.mesh.drawTransparent(view, p.cameraList, seen, p.meshes, world.log(), stats_);
        p.particles.draw(view, p.billboards, seen, stats_);
    }
    p.meshes.prune();
    if (offscreen) p.scaled.blitToWindow(width, height, settings.smoothUpscale);
    glViewport(0, 0, width, height);
    p.ui->draw(stats_);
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
