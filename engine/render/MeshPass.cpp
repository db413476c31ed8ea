#include "engine/render/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/render/FogShader.h"

namespace engine {

namespace {

// The frame's lights and the point light term shared by both stages.
const char* kLightsGlsl = R"(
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
// The light of the point lights listed in `lights` (indices, -1 ends the list) at p.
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

const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
layout(location = 8) in vec4 aLights;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vShade;  // lit colour before the per-pixel lights, and alpha
#ifdef PIXEL_LIGHTS
out vec3 vNormal;
out vec3 vAlbedo;
flat out vec4 vLights;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of rotation * scale, without shear: divide by the squared scales.
    vec3 inverseScale2 = 1.0 / max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vec3 n = normalize(m * (aNormal * inverseScale2));
    vec3 light = ambientAndDirectional(n);
#ifdef PIXEL_LIGHTS
    vNormal = n;
    vAlbedo = aColor.rgb;
    vLights = aLights;
#else
    light += pointLights(aLights, world.xyz, n);
#endif
    vShade = vec4(aColor.rgb * light + aEmission.rgb, aColor.a);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentBody = R"(
in vec3 vWorld;
in vec4 vShade;
#ifdef PIXEL_LIGHTS
in vec3 vNormal;
in vec3 vAlbedo;
flat in vec4 vLights;
#endif
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 color = vShade.rgb;
#ifdef PIXEL_LIGHTS
    color += vAlbedo * pointLights(vLights, vWorld, normalize(vNormal));
#endif
    fragColor = vec4(mix(color, uFogColor, fogAmount(length(vWorld - uCameraPosition))), vShade.a);
}
)";

Result<ShaderProgram> buildVariant(const char* name, bool pixelLights) {
    std::string header = std::string("#version 330 core\n") + (pixelLights ? "#define PIXEL_LIGHTS\n" : "");
    return ShaderProgram::Build(name, header + kLightsGlsl + kVertexBody,
                                header + kLightsGlsl + kFogGlsl + kFragmentBody);
}

void setLighting(ShaderProgram& program, const CameraView& camera, const SceneLighting& lighting) {
    program.use();
    program.set("uViewProjection", camera.viewProjection);
    program.set("uCameraPosition", camera.position);
    auto rgb = [](const Color& c) { return Vector3(c.r, c.g, c.b); };
    program.set("uAmbientSky", rgb(lighting.ambientSky));
    program.set("uAmbientGround", rgb(lighting.ambientGround));
    int directional = std::min<int>(static_cast<int>(lighting.directional.size()), SceneLighting::kMaxDirectional);
    program.set("uDirectionalCount", directional);
    for (int i = 0; i < directional; ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        program.set(("uDirectionalDirection" + index).c_str(), lighting.directional[i].direction);
        program.set(("uDirectionalColor" + index).c_str(), rgb(lighting.directional[i].color));
    }
    int points = std::min<int>(static_cast<int>(lighting.points.size()), SceneLighting::kMaxPoint);
    for (int i = 0; i < points; ++i) {
        const PointLightData& p = lighting.points[i];
        std::string index = "[" + std::to_string(i) + "]";
        glUniform4f(program.location(("uPointPositionRange" + index).c_str()), p.position.x, p.position.y,
                    p.position.z, p.range);
        program.set(("uPointColor" + index).c_str(), rgb(p.color));
        // An all-round light gets a cone no direction can leave.
        float cosine = p.spotCosine <= -1 ? -2.0f : p.spotCosine;
        glUniform4f(program.location(("uPointSpot" + index).c_str()), p.spotDirection.x, p.spotDirection.y,
                    p.spotDirection.z, cosine);
    }
    SetFogUniforms(program, lighting.fog);
}

}  // namespace

Result<MeshPass> MeshPass::Create() {
    auto vertexLit = buildVariant("mesh (vertex lit)", false);
    if (!vertexLit) return Result<MeshPass>::Error(vertexLit.error());
    auto pixelLit = buildVariant("mesh (pixel lit)", true);
    if (!pixelLit) return Result<MeshPass>::Error(pixelLit.error());
    return MeshPass(std::move(*vertexLit), std::move(*pixelLit));
}

void MeshPass::prepare(const std::vector<MeshInstance>& instances, const SceneLighting& lighting) {
    prepared_.clear();
    instanceData_.clear();
    const int points = std::min<int>(static_cast<int>(lighting.points.size()), SceneLighting::kMaxPoint);
    for (const MeshInstance& i : instances) {
        // The frame's points are strongest first, so the first that reach are the ones kept.
        float lights[kLightsPerInstance] = {-1, -1, -1, -1};
        int count = 0;
        for (int p = 0; p < points && count < kLightsPerInstance; ++p) {
            const PointLightData& light = lighting.points[p];
            float reach = light.range + i.radius;
            if ((light.position - i.centre).sqrMagnitude() < reach * reach) lights[count++] = static_cast<float>(p);
        }
        prepared_.push_back({&i, count > 0 && i.radius > kPixelLitRadius});
        instanceData_.insert(instanceData_.end(), i.model.m, i.model.m + 16);
        instanceData_.insert(instanceData_.end(), {i.color.r, i.color.g, i.color.b, i.color.a});
        instanceData_.insert(instanceData_.end(), {i.emission.r, i.emission.g, i.emission.b, 0.0f});
        instanceData_.insert(instanceData_.end(), lights, lights + kLightsPerInstance);
    }
}

void MeshPass::drawRuns(const std::vector<int>& order, GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    std::size_t first = 0;
    while (first < order.size()) {
        // A run: consecutive entries of one mesh whose instances also sit next to each other in
        // the instance buffer (the attribute pointers address a contiguous block).
        std::size_t end = first + 1;
        const MeshInstance& head = *prepared_[order[first]].instance;
        while (end < order.size() && order[end] == order[end - 1] + 1 &&
               prepared_[order[end]].instance->mesh == head.mesh)
            ++end;
        if (const GpuMesh* mesh = meshes.get(head.mesh, head.customData, log)) {
            bool decal = head.mesh.shape == PrimitiveShape::Quad;
            if (decal) {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -2);
            }
            meshes.bindInstances(*mesh, order[first]);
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

void MeshPass::drawInstances(const CameraView& camera, const std::vector<MeshInstance>& instances, bool keepOrder,
                             const SceneLighting& lighting, GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    if (instances.empty()) return;
    prepare(instances, lighting);
    meshes.uploadInstances(instanceData_);
    if (keepOrder) {
        // Back to front matters more than batching: the program changes where the order says.
        const ShaderProgram* current = nullptr;
        for (int k = 0; k < static_cast<int>(prepared_.size()); ++k) {
            ShaderProgram& program = prepared_[k].pixelLit ? pixelLit_ : vertexLit_;
            if (&program != current) setLighting(program, camera, lighting);
            current = &program;
            drawRuns({k}, meshes, log, ioStats);
        }
        return;
    }
    for (bool pixel : {false, true}) {
        order_.clear();
        for (int k = 0; k < static_cast<int>(prepared_.size()); ++k)
            if (prepared_[k].pixelLit == pixel) order_.push_back(k);
        if (order_.empty()) continue;
        setLighting(pixel ? pixelLit_ : vertexLit_, camera, lighting);
        drawRuns(order_, meshes, log, ioStats);
    }
}

void MeshPass::drawOpaque(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                          GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    drawInstances(camera, list.opaque, false, lighting, meshes, log, ioStats);
}

void MeshPass::drawTransparent(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                               GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    if (list.transparent.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawInstances(camera, list.transparent, true, lighting, meshes, log, ioStats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
