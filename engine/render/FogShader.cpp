/*
 * Supplies fog and tint as GLSL text and sets the uniforms that text reads. In the shaders,
 * fogAmount turns a distance into a share of fog, which finish or finishTerms then applies with
 * the tint. On the CPU, FogOpaqueDistance solves the exponential curves for the distance where fog
 * hides a surface. The mode numbers in SetFinishUniforms must match those tested in fogAmount.
 */
#include "engine/render/FogShader.h"

#include <cmath>
#include <limits>

#include "engine/render/ShaderProgram.h"

namespace engine {

// A linear span of zero or less cannot be divided by, so it becomes a step: with start and end
// both 50, distance 49 gives 0 and 50 gives 1.
const char* const kFogGlsl = R"(
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;  // density, start, end
float fogAmount(float distance) {
    if (uFogMode == 1) {
        float span = uFogParams.z - uFogParams.y;
        if (span <= 0.0) return distance < uFogParams.z ? 0.0 : 1.0;
        return clamp((distance - uFogParams.y) / span, 0.0, 1.0);
    }
    if (uFogMode == 2) return 1.0 - exp(-uFogParams.x * distance);
    if (uFogMode == 3) { float k = uFogParams.x * distance; return 1.0 - exp(-k * k); }
    return 0.0;
}
)";

const char* const kFinishGlsl = R"(
uniform vec3 uFogColor;
uniform vec4 uTint;  // rgb added, a kept
vec3 finish(vec3 color, float fog) { return mix(color, uFogColor, fog) * uTint.a + uTint.rgb; }
)";

// This is finish multiplied out: with fog 0.25 and 0.8 kept, shade is scaled by 0.6 and the fog
// colour by 0.2 before the tint is added.
const char* const kFinishTermsGlsl = R"(
uniform vec3 uFogColor;
uniform vec4 uTint;  // rgb added, a kept
void finishTerms(vec3 shade, float fog, out vec3 multiply, out vec3 add) {
    multiply = shade * ((1.0 - fog) * uTint.a);
    add = uFogColor * (fog * uTint.a) + uTint.rgb;
}
)";

float FogOpaqueDistance(const FogSettings& fog) {
    // Past 99.6 % fog a surface differs from the fog colour by less than one 8-bit step.
    constexpr float kHidden = 5.52f;  // -ln(0.004)
    if (!fog.enabled) return std::numeric_limits<float>::infinity();
    switch (fog.mode) {
        case FogMode::Linear: return fog.end > fog.start ? fog.end : std::numeric_limits<float>::infinity();
        case FogMode::Exponential:
            return fog.density > 0 ? kHidden / fog.density : std::numeric_limits<float>::infinity();
        case FogMode::ExponentialSquared:
            // The exponent is squared in this mode, hence the root: density 0.02 gives about 117,
            // against 276 for the plain exponential.
            return fog.density > 0 ? std::sqrt(kHidden) / fog.density : std::numeric_limits<float>::infinity();
    }
    return std::numeric_limits<float>::infinity();
}

void SetFinishUniforms(ShaderProgram& program, const FogSettings& fog, const ScreenTint& tint) {
    // Mode 0 makes fogAmount return 0, but the tint still applies, so the uniforms are set even
    // without fog.
    int mode = !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : fog.mode == FogMode::Exponential ? 2 : 3;
    program.set("uFogMode", mode);
    program.set("uFogColor", Vector3(fog.color.r, fog.color.g, fog.color.b));
    program.set("uFogParams", Vector3(fog.density, fog.start, fog.end));
    program.set("uTint", Color(tint.add.x, tint.add.y, tint.add.z, tint.keep));
}

}  // namespace engine
