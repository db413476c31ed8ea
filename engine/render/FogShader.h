#pragma once
// The fog every 3D pass applies, as GLSL and its uniforms, so meshes and particles fade
// alike (the formulas of LightingSettings::FogFactor).
#include "engine/render/SceneLighting.h"

namespace engine {

class ShaderProgram;

/// Declares uFogMode, uFogColor, uFogParams and `float fogAmount(float distance)`, 0 (none)
/// to 1 (all fog colour); paste it into a fragment shader after its #version line.
extern const char* const kFogGlsl;

/// Sets the uniforms of kFogGlsl on `program`, which must be in use.
void SetFogUniforms(ShaderProgram& program, const FogSettings& fog);

}  // namespace engine
