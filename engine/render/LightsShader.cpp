/*
 * Holds the light formulas as GLSL text and fills the uniforms that text reads. The constructor
 * looks up each location in one linked program, and set() then writes a frame's lights through
 * those stored locations. Draws pick point lights by index, so an index only means something
 * against the same list that set() last wrote.
 */
#include "engine/render/LightsShader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/render/ShaderProgram.h"

namespace engine {

// The array sizes 2 and 8 must agree with kMaxDirectional and kMaxPoint, which bound the loops
// below. Falloff is squared: at half the range it is 1 - 0.25 = 0.75, giving 0.5625, and it
// reaches zero at the range. The factor 20 fades a cone's edge over 0.05 of cosine. The loop stops
// at the first negative index, so used slots must be packed to the front.
const char* const kLightsGlsl = R"(
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColor[2];
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uPointSpot[8];  // direction, cosine of half the cone (-2: all round)
vec3 ambientAndDirectional(vec3 n) {
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    for (int i = 0; i < uDirectionalCount; ++i)
        light += uDirectionalColor[i] * max(dot(n, -uDirectionalDirection[i]), 0.0);
    return light;
}
vec3 pointLights(vec4 lights, vec3 p, vec3 n) {
    vec3 light = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        int i = int(lights[k]);
        if (i < 0) break;
        vec3 toLight = uPointPositionRange[i].xyz - p;
        float d2 = max(dot(toLight, toLight), 1e-8);
        vec3 l = toLight * inversesqrt(d2);
        float r = uPointPositionRange[i].w;
        float falloff = max(1.0 - d2 / (r * r), 0.0);
        float cone = clamp((dot(-l, uPointSpot[i].xyz) - uPointSpot[i].w) * 20.0, 0.0, 1.0);
        light += uPointColor[i] * (falloff * falloff * cone * max(dot(n, l), 0.0));
    }
    return light;
}
)";

LightUniforms::LightUniforms(ShaderProgram& program)
    : ambientSky_(program.location("uAmbientSky")),
      ambientGround_(program.location("uAmbientGround")),
      directionalCount_(program.location("uDirectionalCount")) {
    // GL names array elements one by one, so this builds names such as "uPointColor[3]".
    auto indexed = [&](const char* name, int i) {
        return program.location((std::string(name) + "[" + std::to_string(i) + "]").c_str());
    };
    for (int i = 0; i < SceneLighting::kMaxDirectional; ++i) {
        directionalDirection_[i] = indexed("uDirectionalDirection", i);
        directionalColor_[i] = indexed("uDirectionalColor", i);
    }
    for (int i = 0; i < SceneLighting::kMaxPoint; ++i) {
        pointPositionRange_[i] = indexed("uPointPositionRange", i);
        pointColor_[i] = indexed("uPointColor", i);
        pointSpot_[i] = indexed("uPointSpot", i);
    }
}

// glUniform calls write to the program in use, not to one held here, hence the precondition.
void LightUniforms::set(const SceneLighting& lighting) const {
    glUniform3f(ambientSky_, lighting.ambientSky.r, lighting.ambientSky.g, lighting.ambientSky.b);
    glUniform3f(ambientGround_, lighting.ambientGround.r, lighting.ambientGround.g, lighting.ambientGround.b);
    const int directional = std::min<int>(static_cast<int>(lighting.directional.size()),
                                          SceneLighting::kMaxDirectional);
    glUniform1i(directionalCount_, directional);
    for (int i = 0; i < directional; ++i) {
        const DirectionalLightData& d = lighting.directional[i];
        glUniform3f(directionalDirection_[i], d.direction.x, d.direction.y, d.direction.z);
        glUniform3f(directionalColor_[i], d.color.r, d.color.g, d.color.b);
    }
    // The point count is not sent to the shader. Slots past it keep their earlier values, so draws
    // must use indices below this clamped count.
    const int points = std::min<int>(static_cast<int>(lighting.points.size()), SceneLighting::kMaxPoint);
    for (int i = 0; i < points; ++i) {
        const PointLightData& p = lighting.points[i];
        glUniform4f(pointPositionRange_[i], p.position.x, p.position.y, p.position.z, p.range);
        glUniform3f(pointColor_[i], p.color.r, p.color.g, p.color.b);
        // An all-round light gets a cone no direction can leave.
        const float cosine = p.spotCosine <= -1 ? -2.0f : p.spotCosine;
        glUniform4f(pointSpot_[i], p.spotDirection.x, p.spotDirection.y, p.spotDirection.z, cosine);
    }
}

}  // namespace engine
