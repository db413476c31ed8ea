#pragma once
// The frame's lights as GLSL and their uniforms, shared by the mesh and static passes: the
// hemisphere ambient, up to kMaxDirectional directional lights and kMaxPoint point or spot
// lights, of which each draw names at most four by index.
#include <array>

#include "engine/render/SceneLighting.h"

namespace engine {

class ShaderProgram;

/// Declares the light uniforms, `vec3 ambientAndDirectional(vec3 n)` and
/// `vec3 pointLights(vec4 lights, vec3 p, vec3 n)` (indices, -1 ends the list); paste it after
/// the #version line of the stage that lights.
extern const char* const kLightsGlsl;

/// The uniform locations of kLightsGlsl in one program, looked up once (no names built per
/// frame).
class LightUniforms {
public:
    LightUniforms() = default;
    explicit LightUniforms(ShaderProgram& program);
    /// Sets every light of `lighting` on the program, which must be in use.
    void set(const SceneLighting& lighting) const;

private:
    int ambientSky_ = -1, ambientGround_ = -1, directionalCount_ = -1;
    std::array<int, SceneLighting::kMaxDirectional> directionalDirection_{}, directionalColor_{};
    std::array<int, SceneLighting::kMaxPoint> pointPositionRange_{}, pointColor_{}, pointSpot_{};
};

}  // namespace engine
