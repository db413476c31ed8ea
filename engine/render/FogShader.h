#pragma once
// The fog and the screen tint every 3D pass applies, as GLSL and its uniforms, so meshes, sky
// and particles fade alike (the formulas of LightingSettings::FogFactor). Fog is worked out per
// vertex (the surfaces are cut finely enough for it to look the same) and mixed in per pixel.
#include "engine/render/SceneLighting.h"
#include "engine/render/ScreenTint.h"

namespace engine {

class ShaderProgram;

/// Declares uFogMode, uFogParams and `float fogAmount(float distance)`, 0 (none) to 1 (all fog
/// colour); paste it into a vertex shader after its #version line.
extern const char* const kFogGlsl;
/// Declares uFogColor, uTint and `vec3 finish(vec3 colour, float fog)`: fogged, then tinted;
/// paste it into a fragment shader after its #version line.
extern const char* const kFinishGlsl;
/// Declares the same uniforms and `void finishTerms(vec3 shade, float fog, out vec3 multiply,
/// out vec3 add)`: finish(texel * shade, fog) is then texel * multiply + add, so a vertex shader
/// can hand the whole finish to its pixels as one multiply-add.
extern const char* const kFinishTermsGlsl;

/// The distance from which the fog hides everything (nearly all fog colour), infinite when the
/// fog never does; what lies wholly beyond it need not be drawn.
float FogOpaqueDistance(const FogSettings& fog);

/// Sets the uniforms of both snippets on `program`, which must be in use.
void SetFinishUniforms(ShaderProgram& program, const FogSettings& fog, const ScreenTint& tint);

}  // namespace engine
