/*
 * Turns live particles into blended discs in two steps: gathering them into a flat world-space
 * list, then drawing that list for one camera in a single instanced call. Drawing drops what the
 * camera cannot see, sorts the rest and packs it as floats, which the vertex shader expands into
 * quads and the fragment shader rounds off. It tests depth without writing it, so the solid
 * geometry must already be drawn.
 */
#include "engine/render/ParticlePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/FoundComponents.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/FogShader.h"

namespace engine {

namespace {

// No corner buffer is needed: vertex ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and
// (1,1), in strip order. Fog is measured at the centre, so a disc has one fog value throughout.
const char* kVertexBody = R"(
layout(location = 0) in vec4 aPositionSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
out float vFog;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = aPositionSize.xyz + (uRight * corner.x + uUp * corner.y) * (aPositionSize.w * 0.5);
    vCorner = corner;
    vColor = aColor;
    vFog = fogAmount(length(aPositionSize.xyz - uCameraPosition));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Here r is the squared distance from the centre. Halfway out it is 0.25, which keeps 0.9375 of
// the alpha; at the rim the alpha reaches 0, so the discard leaves no visible edge.
const char* kFragmentBody = R"(
in vec2 vCorner;
in vec4 vColor;
in float vFog;
out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(finish(vColor.rgb, vFog), vColor.a * (1.0 - r * r));
}
)";

}  // namespace

void GatherBillboards(World& world, std::vector<Billboard>& out) {
    out.clear();
    for (ParticleSystem* system : world.system<FoundComponents>().of<ParticleSystem>()) {
        if (!system->enabled() || system->particles().empty()) continue;
        const Transform& t = system->transform();
        const bool local = system->simulationSpace == SimulationSpace::Local;
        const int layer = system->gameObject().layer();
        // Only the position goes through the transform; the size is copied as it stands.
        for (const Particle& p : system->particles())
            out.push_back({local ? t.TransformPoint(p.position) : p.position, p.size, p.color, layer});
    }
}

Result<ParticlePass> ParticlePass::Create() {
    const std::string header = "#version 330 core\n";
    auto program = ShaderProgram::Build("particle", header + kFogGlsl + kVertexBody,
                                        header + kFinishGlsl + kFragmentBody);
    if (!program) return Result<ParticlePass>::Error(program.error());
    return ParticlePass(std::move(*program), InstanceBuffer(2, 8));
}

void ParticlePass::draw(const CameraView& camera, const std::vector<Billboard>& billboards,
                        const SceneLighting& lighting, PassStats& ioStats) {
    visible_.clear();
    // The layer's range is checked before the shift, which would be undefined for a negative or
    // too large count. Depth is tested at the centre, so a disc centred behind the camera is
    // dropped whole.
    for (const Billboard& b : billboards)
        if (b.layer >= 0 && b.layer < 32 && ((camera.cullingMask >> b.layer) & 1) &&
            camera.view.MultiplyPoint3x4(b.position).z > 0)
            visible_.push_back(&b);
    if (visible_.empty()) return;
    std::sort(visible_.begin(), visible_.end(), [&](const Billboard* a, const Billboard* b) {
        return camera.view.MultiplyPoint3x4(a->position).z > camera.view.MultiplyPoint3x4(b->position).z;
    });
    data_.clear();
    // This order must match the shader's inputs: position and size, then colour.
    for (const Billboard* b : visible_)
        data_.insert(data_.end(), {b->position.x, b->position.y, b->position.z, b->size, b->color.r, b->color.g,
                                   b->color.b, b->color.a});

    program_.use();
    program_.set("uViewProjection", camera.viewProjection);
    // The camera's right and up in world space are the first two rows of its view rotation.
    program_.set("uRight", Vector3(camera.view(0, 0), camera.view(0, 1), camera.view(0, 2)));
    program_.set("uUp", Vector3(camera.view(1, 0), camera.view(1, 1), camera.view(1, 2)));
    program_.set("uCameraPosition", camera.position);
    SetFinishUniforms(program_, lighting.fog, lighting.tint);

    instances_.bindWith(data_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(visible_.size()));
    glDisable(GL_BLEND);
    // Depth writes must be back on before the next depth clear, since glClear obeys the mask.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    ++ioStats.drawCalls;
    ioStats.instances += static_cast<int>(visible_.size());
    ioStats.triangles += static_cast<int>(visible_.size()) * 2;
}

}  // namespace engine
