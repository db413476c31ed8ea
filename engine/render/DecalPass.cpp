/*
 * Turns shadow and stain components into flat quads on the ground and draws them in one instanced
 * call. GroundMarks::gather rebuilds the list of marks on each call, shadows first, but carries
 * the stains over from earlier calls so they can grow and remain. DecalPass::draw then drops the
 * marks the camera can't see, packs the others as floats and lets the shaders shape each quad into
 * a soft disc or a ragged pool.
 */
#include "engine/render/DecalPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/FoundComponents.h"
#include "engine/core/World.h"
#include "engine/fx/BlobShadow.h"
#include "engine/fx/FloorStain.h"
#include "engine/render/FogShader.h"
#include "engine/render/MeshPass.h"
#include "engine/render/StaticOccluders.h"

namespace engine {

namespace {

constexpr int kFloats = 12;  // centre, radius, colour, kind, seed, two spare
/// How far above a mark's object the search for its ground starts, and how far down it looks.
constexpr float kLookFrom = 0.5f, kLookDown = 4;
constexpr float kLift = 0.02f;

// Needs no vertex buffer for the quad: vertex ids 0 to 3 become the corners (-1, -1), (1, -1),
// (-1, 1) and (1, 1), scaled by the radius in x and z. Fog is measured at the centre, so a mark is
// fogged evenly.
const char* kVertexBody = R"(
layout(location = 0) in vec4 aCentreRadius;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aKindSeed;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
flat out vec2 vKindSeed;
out float vFog;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = aCentreRadius.xyz + vec3(corner.x, 0.0, corner.y) * aCentreRadius.w;
    vCorner = corner;
    vColor = aColor;
    vKindSeed = aKindSeed.xy;
    vFog = fogAmount(length(aCentreRadius.xyz - uCameraPosition));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* kFragmentBody = R"(
in vec2 vCorner;
in vec4 vColor;
flat in vec2 vKindSeed;
in float vFog;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float alpha;
    if (vKindSeed.x < 0.5) {
        alpha = 1.0 - smoothstep(0.25, 1.0, r);  // a shadow: soft all the way out
    } else {
        float a = atan(vCorner.y, vCorner.x);
        float s = vKindSeed.y;
        float ragged = r * (1.0 + 0.1 * sin(a * 3.0 + s) + 0.06 * sin(a * 7.0 + s * 2.3) + 0.04 * sin(a * 13.0 + s * 0.7));
        alpha = 1.0 - smoothstep(0.72, 0.8, ragged);
        // Drops around the pool.
        vec2 drop = vCorner * 3.0 + vec2(s, s * 1.7);
        vec2 cell = fract(drop) - 0.5;
        float speck = step(0.93, fract(sin(dot(floor(drop), vec2(12.9898, 78.233))) * 43758.5453));
        alpha = max(alpha, speck * (1.0 - smoothstep(0.1, 0.2, length(cell))) * step(r, 1.0));
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(finish(vColor.rgb, vFog), vColor.a * alpha);
}
)";

// For an object at height 1 the search starts at 1.5 and reaches down 4.5, to -3; starting above
// the object still finds a floor its origin has sunk slightly into.
Vector3 OnGround(const Vector3& at, const StaticOccluders* ground) {
    float y = at.y;
    if (ground)
        if (auto top = ground->groundBelow(at + Vector3(0, kLookFrom, 0), kLookDown + kLookFrom)) y = *top;
    return Vector3(at.x, y + kLift, at.z);
}

}  // namespace

void GroundMarks::gather(World& world, const StaticOccluders* ground) {
    const float levelTime = world.time().timeSinceLevelLoad;
    // Another world, or the level loaded again: the old stains belong to a floor that is gone.
    if (world_ != &world || levelTime < lastLevelTime_) stains_.clear();
    world_ = &world;
    lastLevelTime_ = levelTime;
    // Stains age by this clock, while the level's own clock serves to notice a reload.
    const float now = world.time().time;

    marks_.clear();
    for (BlobShadow* shadow : world.system<FoundComponents>().of<BlobShadow>()) {
        if (!shadow->enabled()) continue;
        GroundMark m;
        m.centre = OnGround(shadow->transform().position(), ground);
        m.radius = shadow->radius;
        m.color = Color(0, 0, 0, std::clamp(shadow->darkness, 0.0f, 1.0f));
        m.layer = shadow->gameObject().layer();
        marks_.push_back(m);
    }
    for (FloorStain* stain : world.system<FoundComponents>().of<FloorStain>()) {
        if (!stain->enabled()) continue;
        auto known = std::find_if(stains_.begin(), stains_.end(), [&](const Stain& s) { return s.source == stain; });
        if (known == stains_.end()) {
            // At the cap the stain remembered longest makes room.
            if (static_cast<int>(stains_.size()) >= kMaxStains) stains_.erase(stains_.begin());
            Stain s;
            s.source = stain;
            s.born = now;
            s.mark.kind = GroundMark::Kind::Stain;
            // Steps through seven outlines by the number of stains held: the first gets 0.4, the
            // third 3.0.
            s.mark.seed = static_cast<float>(stains_.size() % 7) * 1.3f + 0.4f;
            stains_.push_back(s);
            known = stains_.end() - 1;
        }
        // Refreshed while the component is found and enabled; afterwards the stain keeps its last
        // place, colour and size settings.
        known->mark.centre = OnGround(stain->transform().position(), ground);
        known->mark.color = stain->color;
        known->mark.layer = stain->gameObject().layer();
        known->fullRadius = stain->radius;
        known->spreadSeconds = stain->spreadSeconds;
    }
    for (Stain& s : stains_) {
        // With a full radius of 2 and 4 seconds to spread, a stain starts at 0.5, reaches 1.25
        // after 2 seconds and 2 after 4. A spread time of zero gives full size at once and avoids
        // the division.
        const float grown = s.spreadSeconds > 0 ? std::clamp((now - s.born) / s.spreadSeconds, 0.0f, 1.0f) : 1.0f;
        s.mark.radius = s.fullRadius * (0.25f + 0.75f * grown);
        marks_.push_back(s.mark);
    }
}

Result<DecalPass> DecalPass::Create() {
    // GLSL wants the version directive ahead of any other code, so it leads both shaders.
    const std::string header = "#version 330 core\n";
    auto program = ShaderProgram::Build("ground marks", header + kFogGlsl + kVertexBody,
                                        header + kFinishGlsl + kFragmentBody);
    if (!program) return Result<DecalPass>::Error(program.error());
    return DecalPass(std::move(*program), InstanceBuffer(3, kFloats));
}

void DecalPass::draw(const CameraView& camera, const std::vector<GroundMark>& marks, const SceneLighting& lighting,
                     PassStats& ioStats) {
    data_.clear();
    int count = 0;
    for (const GroundMark& m : marks) {
        // The range check comes first because shifting by a negative or too large layer is
        // undefined.
        if (m.layer < 0 || m.layer > 31 || ((camera.cullingMask >> m.layer) & 1) == 0) continue;
        if (!camera.sees(m.centre, m.radius)) continue;
        // Twelve floats in the order of the vertex shader's three vec4 inputs; a change here must
        // match kFloats and those inputs.
        data_.insert(data_.end(), {m.centre.x, m.centre.y, m.centre.z, m.radius, m.color.r, m.color.g, m.color.b,
                                   m.color.a, m.kind == GroundMark::Kind::Stain ? 1.0f : 0.0f, m.seed, 0, 0});
        ++count;
    }
    if (count == 0) return;
    program_.use();
    program_.set("uViewProjection", camera.viewProjection);
    program_.set("uCameraPosition", camera.position);
    SetFinishUniforms(program_, lighting.fog, lighting.tint);
    instances_.bindWith(data_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Without depth writes, overlapping marks blend instead of hiding one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the marks towards the viewer in depth, on top of kLift, so they don't flicker against
    // the floor they lie on.
    glPolygonOffset(-1, -4);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    // Depth writes must come back on, since a masked depth buffer would also ignore glClear.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    ++ioStats.drawCalls;
    ioStats.instances += count;
    ioStats.triangles += count * 2;
}

}  // namespace engine
