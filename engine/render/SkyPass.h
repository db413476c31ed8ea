#pragma once
// The sky behind a camera that clears to its skybox: a gradient from the ground colour below
// the horizon through the horizon colour (the fog colour when fog is on) up to the zenith. The
// frame is cleared to the ground colour; the gradient is a dome of rings from where it meets the
// ground colour up to the zenith, coloured per vertex and drawn right after the clear, before
// anything else, without depth test or write: shading the dome's pixels with nothing but an
// interpolated colour costs the software rasteriser less than testing every pixel of it against
// the depth of what was drawn before. Needs the window's GL context current.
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

    /// What the frame is cleared to under the dome: the ground colour, tinted.
    static Color clearColor(const SceneLighting& lighting);
    /// Draws the dome over what is there; tests and writes no depth.
    void draw(const CameraView& camera, const SceneLighting& lighting);

private:
    SkyPass(ShaderProgram program, unsigned vertexArray, unsigned buffer, int vertexCount)
        : program_(std::move(program)), vertexArray_(vertexArray), buffer_(buffer), vertexCount_(vertexCount) {}
    ShaderProgram program_;
    unsigned vertexArray_ = 0, buffer_ = 0;
    int vertexCount_ = 0;
};

}  // namespace engine
