#pragma once
// Draws the baked static geometry: each chunk of the bake in one indexed draw, if the camera
// sees it, lit by what the bake stored per vertex plus its lamp slots at their current colours
// and the realtime lights that reach it (per vertex), patterned by its surface material,
// fogged and tinted. Needs the window's GL context current.
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/LightBake.h"
#include "engine/render/LightsShader.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SurfaceTextures.h"

namespace engine {

struct PassStats;

class StaticPass {
public:
    static Result<std::unique_ptr<StaticPass>> Create();
    ~StaticPass();
    StaticPass(const StaticPass&) = delete;
    StaticPass& operator=(const StaticPass&) = delete;

    /// Replaces what is drawn with `scene` (none draws nothing).
    void upload(std::shared_ptr<const BakedScene> scene);
    const BakedScene* scene() const { return scene_.get(); }
    /// Opaque, writing depth; before the sky and the blended passes.
    void draw(const CameraView& camera, const SceneLighting& lighting, PassStats& ioStats);

private:
    explicit StaticPass(ShaderProgram program);
    struct GpuChunk {
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    void release();
    /// The shader's uPixelsPerTexel for `camera` on the current viewport.
    void setPixelsPerTexel(const CameraView& camera);

    ShaderProgram program_;
    LightUniforms lights_;
    int viewProjection_, cameraPosition_, lampColors_, realtimeLights_, pixelsPerTexel_;
    SurfaceTextureArray surfaces_;
    std::shared_ptr<const BakedScene> scene_;
    std::vector<GpuChunk> chunks_;
    std::vector<std::pair<float, std::size_t>> visible_;  // distance, chunk
};

}  // namespace engine
