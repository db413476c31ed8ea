/*
 * Draws mesh instances in batches, with point lights computed either per vertex or per pixel. For
 * each draw list, prepare() picks the lights that reach each instance, chooses its program and
 * packs its attributes; the buffer is uploaded once, and drawRuns() turns neighbouring entries
 * into instanced draws. Opaque lists are grouped by program to save switches, while transparent
 * lists keep their order. The prepared entries and the instance buffer share one index, which the
 * whole scheme rests on.
 */
#include "engine/render/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/render/FogShader.h"
#include "engine/render/LightsShader.h"

namespace engine {

namespace {

// Normals need the inverse transpose when scale is uneven. With a scale of 2 along x, the normal's
// x is divided by 4 and then multiplied by 2 through the matrix, leaving the required half. The
// 1e-12 floor avoids dividing by zero when an axis is scaled to nothing. Attribute locations 2 to
// 8 follow the order in which prepare() packs its floats.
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
uniform vec3 uCameraPosition;
out vec4 vShade;  // lit colour before the per-pixel lights, and alpha
#ifdef PIXEL_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vAlbedo;
flat out vec4 vLights;
#else
out float vFog;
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
#ifdef PIXEL_LIGHTS
    vWorld = world.xyz;
#else
    vFog = fogAmount(length(world.xyz - uCameraPosition));
#endif
    gl_Position = uViewProjection * world;
}
)";

// Large instances (the pixel-lit ones) take their fog per pixel too: their few vertices are
// metres apart.
const char* kFragmentBody = R"(
in vec4 vShade;
#ifdef PIXEL_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vAlbedo;
flat in vec4 vLights;
uniform vec3 uCameraPosition;
#else
in float vFog;
#endif
out vec4 fragColor;
void main() {
    vec3 color = vShade.rgb;
#ifdef PIXEL_LIGHTS
    color += vAlbedo * pointLights(vLights, vWorld, normalize(vNormal));
    float vFog = fogAmount(length(vWorld - uCameraPosition));
#endif
    fragColor = vec4(finish(color, vFog), vShade.a);
}
)";

// The #version line has to come first, and the define must precede the bodies that test it. The
// fragment stage gets the light and fog functions only in the pixel-lit variant; the other one has
// already used them in its vertex stage.
Result<ShaderProgram> buildVariant(const char* name, bool pixelLights) {
    std::string header = std::string("#version 330 core\n") + (pixelLights ? "#define PIXEL_LIGHTS\n" : "");
    return ShaderProgram::Build(
        name, header + kLightsGlsl + kFogGlsl + kVertexBody,
        header + (pixelLights ? std::string(kLightsGlsl) + kFogGlsl : std::string()) + kFinishGlsl + kFragmentBody);
}

}  // namespace

// Both programs must build, since one list can need either; the first failure is returned as the
// error.
Result<MeshPass> MeshPass::Create() {
    auto vertexLit = buildVariant("mesh (vertex lit)", false);
    if (!vertexLit) return Result<MeshPass>::Error(vertexLit.error());
    auto pixelLit = buildVariant("mesh (pixel lit)", true);
    if (!pixelLit) return Result<MeshPass>::Error(pixelLit.error());
    return MeshPass(std::move(*vertexLit), std::move(*pixelLit));
}

// The lookups query the member program, because the parameter has been moved from by then.
MeshPass::Variant::Variant(ShaderProgram built)
    : program(std::move(built)),
      lights(program),
      viewProjection(program.location("uViewProjection")),
      cameraPosition(program.location("uCameraPosition")) {}

// The program is made current first, as the uniform calls after it act on whichever program is in
// use.
void MeshPass::Variant::setUp(const CameraView& camera, const SceneLighting& lighting) {
    program.use();
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, camera.viewProjection.data());
    glUniform3f(cameraPosition, camera.position.x, camera.position.y, camera.position.z);
    lights.set(lighting);
    SetFinishUniforms(program, lighting.fog, lighting.tint);
}

// Entry k of prepared_ and block k of instanceData_ describe the same instance, so both must grow
// together. The entries point into the caller's vector, which must stay unchanged until the draws
// are done.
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
            // Sphere against sphere, compared squared to avoid a root: a range of 5 and a radius
            // of 2 reach 7 metres, so the squared distance must be below 49.
            float reach = light.range + i.radius;
            if ((light.position - i.centre).sqrMagnitude() < reach * reach) lights[count++] = static_cast<float>(p);
        }
        // Per-vertex light is too coarse on a large instance, but one that no point light reaches
        // gains nothing from the costlier program.
        prepared_.push_back({&i, count > 0 && i.radius > kPixelLitRadius});
        // Each block is the matrix, the colour, the emission padded to four floats, then the light
        // indices. Changing this order means changing the shader's attributes and the instance
        // layout with it.
        instanceData_.insert(instanceData_.end(), i.model.m, i.model.m + 16);
        instanceData_.insert(instanceData_.end(), {i.color.r, i.color.g, i.color.b, i.color.a});
        instanceData_.insert(instanceData_.end(), {i.emission.r, i.emission.g, i.emission.b, 0.0f});
        instanceData_.insert(instanceData_.end(), lights, lights + kLightsPerInstance);
    }
}

// Takes indices into prepared_. For example, the order 0, 1, 3, 4 with one shared mesh gives two
// draws, 0 to 1 and 3 to 4, because the gap at 2 breaks the block. The right program must already
// be set up.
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
        // The first instance's custom data serves the whole run. If no mesh comes back, the run is
        // skipped and left out of the statistics.
        if (const GpuMesh* mesh = meshes.get(head.mesh, head.customData, log)) {
            bool decal = head.mesh.shape == PrimitiveShape::Quad;
            // Quads are pulled slightly towards the viewer in depth, so one lying on a surface
            // passes the GL_LESS test instead of flickering against it.
            if (decal) {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -2);
            }
            meshes.bindInstances(*mesh, order[first]);
            GLsizei count = static_cast<GLsizei>(end - first);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
            if (decal) glDisable(GL_POLYGON_OFFSET_FILL);
            ++ioStats.drawCalls;
            ioStats.instances += count;
            // Three indices make a triangle: 10 instances of a 36-index mesh add 120.
            ioStats.triangles += count * mesh->indexCount / 3;
        }
        first = end;
    }
    glBindVertexArray(0);
}

// The upload happens once, before either path, because drawRuns() addresses the buffer by the
// positions prepare() gave.
void MeshPass::drawInstances(const CameraView& camera, const std::vector<MeshInstance>& instances, bool keepOrder,
                             const SceneLighting& lighting, GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    if (instances.empty()) return;
    prepare(instances, lighting);
    meshes.uploadInstances(instanceData_);
    if (keepOrder) {
        // Back to front matters more than batching: the program changes where the order says.
        const Variant* current = nullptr;
        for (int k = 0; k < static_cast<int>(prepared_.size()); ++k) {
            // Each instance is drawn alone here, and uniforms are set again only when the variant
            // differs from the previous one.
            Variant& variant = prepared_[k].pixelLit ? pixelLit_ : vertexLit_;
            if (&variant != current) variant.setUp(camera, lighting);
            current = &variant;
            drawRuns({k}, meshes, log, ioStats);
        }
        return;
    }
    // Indices are collected in ascending order, which lets drawRuns() find neighbours. If only
    // entry 2 of four is pixel lit, the first round gets 0, 1, 3 and the second gets 2.
    for (bool pixel : {false, true}) {
        order_.clear();
        for (int k = 0; k < static_cast<int>(prepared_.size()); ++k)
            if (prepared_[k].pixelLit == pixel) order_.push_back(k);
        if (order_.empty()) continue;
        (pixel ? pixelLit_ : vertexLit_).setUp(camera, lighting);
        drawRuns(order_, meshes, log, ioStats);
    }
}

// Sets every state it depends on, whatever was drawn before. Clockwise triangles count as front
// faces, so meshes must be wound that way to be seen.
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

// Expects the list sorted back to front, since blending mixes with what is already there: an alpha
// of 0.25 keeps three quarters of it. The winding and culled side are not set here and carry over
// from earlier state, such as drawOpaque() leaves.
void MeshPass::drawTransparent(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                               GpuMeshCache& meshes, Log& log, PassStats& ioStats) {
    if (list.transparent.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque geometry hides what lies behind it, but not written, so one
    // transparent surface does not block another.
    glDepthMask(GL_FALSE);
    drawInstances(camera, list.transparent, true, lighting, meshes, log, ioStats);
    // Writing is turned back on because a depth clear also obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
