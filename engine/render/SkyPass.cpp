#include "engine/render/SkyPass.h"

#include <epoxy/gl.h>

#include <utility>

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;  // rgb added, a kept
out vec4 fragColor;
void main() {
    float y = normalize(vDirection).y;
    vec3 color = y >= 0.0 ? mix(uHorizon, uZenith, pow(y, 0.6)) : mix(uHorizon, uGround, min(-y * 6.0, 1.0));
    fragColor = vec4(color * uTint.a + uTint.rgb, 1.0);
}
)";

}  // namespace

Result<SkyPass> SkyPass::Create() {
    auto program = ShaderProgram::Build("sky", kVertex, kFragment);
    if (!program) return Result<SkyPass>::Error(program.error());
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    return SkyPass(std::move(*program), vao);
}

SkyPass::SkyPass(SkyPass&& other) noexcept
    : program_(std::move(other.program_)), vertexArray_(std::exchange(other.vertexArray_, 0)) {}

SkyPass::~SkyPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::draw(const CameraView& camera, const SceneLighting& lighting) {
    program_.use();
    // Rotation only, so the gradient follows the view direction wherever the camera stands.
    Matrix4x4 view = camera.view;
    view(0, 3) = view(1, 3) = view(2, 3) = 0;
    program_.set("uInverseViewProjection", (camera.projection * view).inverse());
    auto rgb = [](const Color& c) { return Vector3(c.r, c.g, c.b); };
    Color horizon = !lighting.fog.enabled ? lighting.sky.horizon : lighting.fog.color;
    program_.set("uZenith", rgb(lighting.sky.zenith));
    program_.set("uHorizon", rgb(horizon));
    program_.set("uGround", rgb(lighting.sky.ground));
    const ScreenTint& t = lighting.tint;
    program_.set("uTint", Color(t.add.x, t.add.y, t.add.z, t.keep));
    // At the far plane, drawn where the depth buffer is still clear.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine
