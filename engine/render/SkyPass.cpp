#include "engine/render/SkyPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {

// Below the horizon the gradient reaches the ground colour where the view looks down by 1/6.
constexpr float kGroundReachedAt = 1.0f / 6.0f;
// Elevations of the dome's rings in degrees above the lowest: dense near the horizon, where the
// gradient bends most.
constexpr float kRingDegrees[] = {-6, -3, 0, 1, 2.5f, 4.5f, 7, 10, 14, 19, 25, 33, 43, 55, 70, 90};
constexpr int kSegments = 32;

// Directions at infinity (w = 0): the camera's position does not move the sky, and at the far
// plane (z = w), inside the depth range whatever the clip planes.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;  // rgb added, a kept
out vec3 vColor;
void main() {
    float y = aDirection.y;
    vec3 color = y >= 0.0 ? mix(uHorizon, uZenith, pow(y, 0.6)) : mix(uHorizon, uGround, min(-y * 6.0, 1.0));
    vColor = color * uTint.a + uTint.rgb;
    gl_Position = (uViewProjection * vec4(aDirection, 0.0)).xyww;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

Vector3 Direction(float elevationDegrees, int segment) {
    const float e = elevationDegrees * Mathf::Deg2Rad;
    const float a = static_cast<float>(segment) / kSegments * 2 * Mathf::PI;
    return {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
}

/// The dome as a triangle list, from the ring where the ground colour is reached up to the zenith.
std::vector<Vector3> Dome() {
    std::vector<float> rings{-std::asin(kGroundReachedAt) * Mathf::Rad2Deg};
    rings.insert(rings.end(), std::begin(kRingDegrees), std::end(kRingDegrees));
    std::vector<Vector3> out;
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            const Vector3 a = Direction(rings[r], s), b = Direction(rings[r], s + 1);
            const Vector3 c = Direction(rings[r + 1], s + 1), d = Direction(rings[r + 1], s);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    return out;
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

Result<SkyPass> SkyPass::Create() {
    auto program = ShaderProgram::Build("sky", kVertex, kFragment);
    if (!program) return Result<SkyPass>::Error(program.error());
    const std::vector<Vector3> dome = Dome();
    GLuint vao = 0, buffer = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.size() * sizeof(Vector3)), dome.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glBindVertexArray(0);
    return SkyPass(std::move(*program), vao, buffer, static_cast<int>(dome.size()));
}

SkyPass::SkyPass(SkyPass&& other) noexcept
    : program_(std::move(other.program_)),
      vertexArray_(std::exchange(other.vertexArray_, 0)),
      buffer_(std::exchange(other.buffer_, 0)),
      vertexCount_(other.vertexCount_) {}

SkyPass::~SkyPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

Color SkyPass::clearColor(const SceneLighting& lighting) { return lighting.tint.apply(lighting.sky.ground); }

void SkyPass::draw(const CameraView& camera, const SceneLighting& lighting) {
    program_.use();
    program_.set("uViewProjection", camera.viewProjection);
    const Color horizon = !lighting.fog.enabled ? lighting.sky.horizon : lighting.fog.color;
    program_.set("uZenith", Rgb(lighting.sky.zenith));
    program_.set("uHorizon", Rgb(horizon));
    program_.set("uGround", Rgb(lighting.sky.ground));
    const ScreenTint& t = lighting.tint;
    program_.set("uTint", Color(t.add.x, t.add.y, t.add.z, t.keep));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
    glBindVertexArray(0);
}

}  // namespace engine
