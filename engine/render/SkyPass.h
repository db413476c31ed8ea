#pragma once
// The sky behind a camera that clears to its skybox: a gradient from the ground colour below
// the horizon through the horizon colour (the fog colour when fog is on) up to the zenith,
// drawn as one full-screen triangle at the far plane after the opaque meshes. Needs the window's GL context current.
#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    static Result<SkyPass> Create();
    SkyPass(SkyPass&& other) noexcept;
    SkyPass& operator=(SkyPass&&) = delete;
    SkyPass(const SkyPass&) = delete;
    ~SkyPass();

    /// Fills the pixels whose depth is still clear (nothing drawn there); writes no depth.
    void draw(const CameraView& camera, const SceneLighting& lighting);

private:
    SkyPass(ShaderProgram program, unsigned vertexArray) : program_(std::move(program)), vertexArray_(vertexArray) {}
    ShaderProgram program_;
    unsigned vertexArray_ = 0;
};

}  // namespace engine
