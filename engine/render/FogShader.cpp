#include "engine/render/FogShader.h"

#include "engine/render/ShaderProgram.h"

namespace engine {

const char* const kFogGlsl = R"(
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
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

void SetFogUniforms(ShaderProgram& program, const FogSettings& fog) {
    int mode = !fog.enabled                          ? 0
               : fog.mode == FogMode::Linear         ? 1
               : fog.mode == FogMode::Exponential    ? 2
                                                     : 3;
    program.set("uFogMode", mode);
    program.set("uFogColor", Vector3(fog.color.r, fog.color.g, fog.color.b));
    program.set("uFogParams", Vector3(fog.density, fog.start, fog.end));
}

}  // namespace engine
