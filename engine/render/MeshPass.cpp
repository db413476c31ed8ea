#include "engine/render/MeshPass.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/render/FogShader.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of rotation * scale, without shear: divide by the squared scales.
    vec3 inverseScale2 = 1.0 / max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal * inverseScale2);
    vWorld = world.xyz;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColor[2];
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uPointSpot[8];  // direction, cosine of half the cone (-1: all round)
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    for (int i = 0; i < uDirectionalCount; ++i)
        light += uDirectionalColor[i] * max(dot(n, -uDirectionalDirection[i]), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorld;
        float d2 = dot(toLight, toLight);
        float r2 = uPointPositionRange[i].w * uPointPositionRange[i].w;
        if (d2 < r2) {
            vec3 l = toLight * inversesqrt(max(d2, 1e-8));
            float falloff = 1.0 - d2 / r2;
            float cone = smoothstep(uPointSpot[i].w, mix(uPointSpot[i].w, 1.0, 0.2), dot(-l, uPointSpot[i].xyz));
            if (uPointSpot[i].w <= -1.0) cone = 1.0;
            light += uPointColor[i] * (falloff * falloff * cone * max(dot(n, l), 0.0));
        }
    }
    vec3 color = vColor.rgb * light + vEmission;
    fragColor = vec4(mix(color, uFogColor, fogAmount(length(vWorld - uCameraPosition))), vColor.a);
}
)";

void appendInstance(std::vector<float>& out, const MeshInstance& i) {
    out.insert(out.end(), i.model.m, i.model.m + 16);
    out.insert(out.end(), {i.color.r, i.color.g, i.color.b, i.color.a});
    out.insert(out.end(), {i.emission.r, i.emission.g, i.emission.b, 0.0f});
}

}  // namespace

Result<MeshPass> MeshPass::Create() {
    auto program = ShaderProgram::Build("mesh", kVertex, std::string("#version 330 core\n") + kFogGlsl + kFragmentBody);
    if (!program) return Result<MeshPass>::Error(program.error());
    return MeshPass(std::move(*program));
}

void MeshPass::setLighting(const CameraView& camera, const SceneLighting& lighting) {
    program_.set("uViewProjection", camera.viewProjection);
    program_.set("uCameraPosition", camera.position);
    auto rgb = [](const Color& c) { return Vector3(c.r, c.g, c.b); };
    program_.set("uAmbientSky", rgb(lighting.ambientSky));
    program_.set("uAmbientGround", rgb(lighting.ambientGround));
    int directional = std::min<int>(static_cast<int>(lighting.directional.size()), SceneLighting::kMaxDirectional);
    program_.set("uDirectionalCount", directional);
    for (int i = 0; i < directional; ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        program_.set(("uDirectionalDirection" + index).c_str(), lighting.directional[i].direction);
        program_.set(("uDirectionalColor" + index).c_str(), rgb(lighting.directional[i].color));
    }
    int points = std::min<int>(static_cast<int>(lighting.points.size()), SceneLighting::kMaxPoint);
    program_.set("uPointCount", points);
    for (int i = 0; i < points; ++i) {
        const PointLightData& p = lighting.points[i];
        std::string index = "[" + std::to_string(i) + "]";
        glUniform4f(program_.location(("uPointPositionRange" + index).c_str()), p.position.x, p.position.y,
                    p.position.z, p.range);
        program_.set(("uPointColor" + index).c_str(), rgb(p.color));
        glUniform4f(program_.location(("uPointSpot" + index).c_str()), p.spotDirection.x, p.spotDirection.y,
                    p.spotDirection.z, p.spotCosine);
    }
    SetFogUniforms(program_, lighting.fog);
}

void MeshPass::drawGroups(const std::vector<MeshInstance>& instances, GpuMeshCache& meshes, Log& log,
                          PassStats& ioStats) {
    if (instances.empty()) return;
    instanceData_.clear();
    for (const MeshInstance& i : instances) appendInstance(instanceData_, i);
    meshes.uploadInstances(instanceData_);
    std::size_t first = 0;
    while (first < instances.size()) {
        std::size_t end = first + 1;
        while (end < instances.size() && instances[end].mesh == instances[first].mesh) ++end;
        const MeshInstance& head = instances[first];
        if (const GpuMesh* mesh = meshes.get(head.mesh, head.customData, log)) {
            bool decal = head.mesh.shape == PrimitiveShape::Quad;
            if (decal) {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -2);
            }
            meshes.bindInstances(*mesh, static_cast<int>(first));
            GLsizei count = static_cast<GLsizei>(end - first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, mesh->vertexCount, count);
            if (decal) glDisable(GL_POLYGON_OFFSET_FILL);
            ++ioStats.drawCalls;
            ioStats.instances += count;
            ioStats.triangles += count * mesh->vertexCount / 3;
        }
        first = end;
    }
    glBindVertexArray(0);
}

void MeshPass::draw(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                    GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    program_.use();
    setLighting(camera, lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    drawGroups(list.opaque, meshes, log, ioStats);
    if (!list.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawGroups(list.transparent, meshes, log, ioStats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

}  // namespace engine
