/*
 * Uploads each chunk of a baked scene to its own vertex array, then draws the chunks that pass the
 * layer, frustum and fog tests, nearest first. Create builds the shader program, upload fills
 * chunks_ in the order of the scene's chunks, and draw uses one index for both lists, so the two
 * must stay parallel. Uniforms shared by all chunks are set once per draw, while lamp colours and
 * the choice of realtime lights are set again before each chunk. The shaders do the lighting per
 * vertex and pick the texture level per pixel from values that setPixelsPerTexel prepares.
 */
#include "engine/render/StaticPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/render/FogShader.h"
#include "engine/render/MeshPass.h"

namespace engine {

namespace {

// Attribute locations here must match the table in upload. The third component of aUvLayer is the
// material index, which selects both the first texture layer and the entry of uPixelsPerTexel.
// Since vAlong and vAcross are flat, one vertex of each triangle supplies them for the whole
// triangle.
const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aAlbedo;
layout(location = 3) in vec3 aLight;
layout(location = 4) in vec4 aLampWeights;
layout(location = 5) in vec3 aUvLayer;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLampColor[4];
uniform vec4 uRealtimeLights;  // indices into the point lights, -1 ends the list
// Per material: the render target's pixels that one texel spans at unit depth, straight on,
// halved (the level is then the exponent of what the pixel works out).
uniform float uPixelsPerTexel[kSurfaceMaterials];
// The pixel only fetches its texel and does one multiply-add: light, fog and tint are all
// worked out here (fog already was per vertex, and a texel scales the lit colour linearly).
out vec3 vMultiply;
out vec3 vAdd;
out vec2 vUv;
flat out float vLayer;
// Half the pixels one texel spans at depth z on this face: vAlong / (z * z) along the face's
// slope (vAlong holds h, the camera's distance from the face's plane) and vAcross / z across it.
// The face is flat, so these hold for all of it.
flat out float vAlong;
flat out float vAcross;
void main() {
    vec3 light = aLight + uLampColor[0] * aLampWeights.x + uLampColor[1] * aLampWeights.y +
                 uLampColor[2] * aLampWeights.z + uLampColor[3] * aLampWeights.w;
    light += pointLights(uRealtimeLights, aPosition, aNormal);
    // The patterns are stored around 0.5: doubled, they keep the albedo on average.
    finishTerms(aAlbedo * light * 2.0, fogAmount(length(aPosition - uCameraPosition)), vMultiply, vAdd);
    vUv = aUvLayer.xy;
    int material = int(aUvLayer.z);
    vLayer = float(material * kSurfaceLevels);
    vAcross = uPixelsPerTexel[material];
    vAlong = abs(dot(uCameraPosition - aPosition, aNormal)) * vAcross;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Adding 0x7fffff before the shift rounds the exponent up unless q is an exact power of two. For q
// = 0.25 the exponent field is 125, giving level 127 - 125 = 2; for q = 0.3 it rounds up to 126,
// giving level 1. The clamp bounds the foreshortening, so a nearly edge-on face cannot push q
// towards zero, and the level stays within the material's own layers.
const char* kFragmentBody = R"(
in vec3 vMultiply;
in vec3 vAdd;
in vec2 vUv;
flat in float vLayer;
flat in float vAlong;
flat in float vAcross;
uniform sampler2DArray uSurfaces;
out vec4 fragColor;
void main() {
    // The mip level without derivatives (llvmpipe works those out per lane, some 4-5 ms a
    // frame): q is half the pixels a texel spans the shorter way (gl_FragCoord.w = 1 / depth).
    // The nearest level for texels per pixel t with the usual half-level bias, round(log2 t +
    // 0.5), is floor(log2 t) + 1 = -ceil(log2 q): from q's exponent bits.
    float w = gl_FragCoord.w;
    float q = w * clamp(w * vAlong, vAcross * (1.0 / kSlopeLimit), vAcross);
    int level = clamp(127 - ((floatBitsToInt(q) + 0x7fffff) >> 23), 0, kSurfaceLevels - 1);
    fragColor = vec4(texture(uSurfaces, vec3(vUv, vLayer + float(level))).rgb * vMultiply + vAdd, 1.0);
}
)";

// Beyond this many texels a pixel along a face's slope for each across it, the slope is taken
// as this steep: a curved face's plane is only its vertex's, nearly edge-on at its outline.
constexpr float kSlopeLimit = 32;

}  // namespace

// The header comes first in both stages because #version must lead a GLSL source, and the helper
// functions precede the vertex body because GLSL needs them declared before use. The constants are
// pasted in from C++, so shader and texture layout agree on the material and level counts.
Result<std::unique_ptr<StaticPass>> StaticPass::Create() {
    const std::string header = "#version 330 core\nconst int kSurfaceMaterials = " + std::to_string(kSurfaceMaterials) +
                               ";\nconst int kSurfaceLevels = " + std::to_string(kSurfaceLevels) +
                               ";\nconst float kSlopeLimit = " + std::to_string(kSlopeLimit) + ";\n";
    auto program = ShaderProgram::Build(
        "static (baked)", header + kLightsGlsl + kFogGlsl + kFinishTermsGlsl + kVertexBody, header + kFragmentBody);
    if (!program) return Result<std::unique_ptr<StaticPass>>::Error(program.error());
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<StaticPass>(new StaticPass(std::move(*program)));
}

// program_ is declared first and so initialised first; the members after it read program_, since
// the parameter has been moved from.
StaticPass::StaticPass(ShaderProgram program)
    : program_(std::move(program)),
      lights_(program_),
      viewProjection_(program_.location("uViewProjection")),
      cameraPosition_(program_.location("uCameraPosition")),
      lampColors_(program_.location("uLampColor[0]")),
      realtimeLights_(program_.location("uRealtimeLights")),
      pixelsPerTexel_(program_.location("uPixelsPerTexel[0]")) {}

StaticPass::~StaticPass() { release(); }

// Deleting GL objects needs the context current, also when the destructor calls this. Clearing the
// list keeps a second call from deleting the same names again.
void StaticPass::release() {
    for (GpuChunk& c : chunks_) {
        glDeleteVertexArrays(1, &c.vertexArray);
        glDeleteBuffers(1, &c.vertexBuffer);
        glDeleteBuffers(1, &c.indexBuffer);
    }
    chunks_.clear();
}

void StaticPass::upload(std::shared_ptr<const BakedScene> scene) {
    release();
    // The scene is kept alive because draw still reads centre, radius, layer and lamps from its
    // chunks; only vertices and indices are copied to the GPU.
    scene_ = std::move(scene);
    if (!scene_) return;
    // No chunk is skipped, not even an empty one, so that chunks_[k] always belongs to
    // scene_->chunks[k].
    for (const BakedChunk& chunk : scene_->chunks) {
        GpuChunk c;
        c.indexCount = static_cast<int>(chunk.indices.size());
        glGenVertexArrays(1, &c.vertexArray);
        glGenBuffers(1, &c.vertexBuffer);
        glGenBuffers(1, &c.indexBuffer);
        glBindVertexArray(c.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, c.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(chunk.vertices.size() * sizeof(BakedVertex)),
                     chunk.vertices.data(), GL_STATIC_DRAW);
        // The element buffer binding is stored in the vertex array, so it has to be made while
        // that array is bound; draw then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(chunk.indices.size() * sizeof(std::uint32_t)),
                     chunk.indices.data(), GL_STATIC_DRAW);
        // Location, float count and byte offset of each attribute. Each is read as GL_FLOAT, the
        // material index in uvLayer included.
        const struct {
            GLuint location;
            GLint size;
            std::size_t offset;
        } attributes[] = {{0, 3, offsetof(BakedVertex, position)},    {1, 3, offsetof(BakedVertex, normal)},
                          {2, 3, offsetof(BakedVertex, albedo)},      {3, 3, offsetof(BakedVertex, light)},
                          {4, 4, offsetof(BakedVertex, lampWeights)}, {5, 3, offsetof(BakedVertex, uvLayer)}};
        for (const auto& a : attributes) {
            glEnableVertexAttribArray(a.location);
            // This records the buffer currently bound to GL_ARRAY_BUFFER, so the vertex buffer
            // must be bound before it.
            glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(BakedVertex),
                                  reinterpret_cast<void*>(a.offset));
        }
        glBindVertexArray(0);
        chunks_.push_back(c);
    }
}

void StaticPass::setPixelsPerTexel(const CameraView& camera) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Pixels that one metre covers at unit depth, from the vertical scale and the viewport height:
    // with projection(1, 1) = 1 and 720 rows that is 360. The viewport must therefore be set
    // before draw.
    const float pixelsPerMetre = camera.projection(1, 1) * static_cast<float>(viewport[3]) * 0.5f;
    std::array<float, kSurfaceMaterials> values{};
    for (int m = 0; m < kSurfaceMaterials; ++m) {
        const float texelsPerMetre = kSurfaceTextureSize / SurfaceTileMetres(static_cast<SurfaceMaterial>(m));
        // At 360 pixels and 64 texels a metre, a texel spans 5.625 pixels, stored halved as
        // 2.8125.
        values[static_cast<std::size_t>(m)] = pixelsPerMetre / texelsPerMetre * 0.5f;
    }
    glUniform1fv(pixelsPerTexel_, kSurfaceMaterials, values.data());
}

void StaticPass::draw(const CameraView& camera, const SceneLighting& lighting, PassStats& ioStats) {
    if (!scene_ || chunks_.empty()) return;
    // The glUniform calls below act on the program in use, so this has to come before them.
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, camera.viewProjection.data());
    glUniform3f(cameraPosition_, camera.position.x, camera.position.y, camera.position.z);
    setPixelsPerTexel(camera);
    lights_.set(lighting);
    SetFinishUniforms(program_, lighting.fog, lighting.tint);
    program_.set("uSurfaces", 0);
    surfaces_.bind(0);
    // Depth, culling and blending are set here in full and left that way afterwards, so a later
    // pass has to set what it needs itself.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    const int points = std::min<int>(static_cast<int>(lighting.points.size()), SceneLighting::kMaxPoint);
    // A chunk is dropped only when even its nearest point lies past this distance: at a limit of
    // 100 and a radius of 15, a centre at 120 goes (105) and one at 110 stays (95).
    const float hiddenBeyond = FogOpaqueDistance(lighting.fog);
    visible_.clear();
    for (std::size_t k = 0; k < chunks_.size(); ++k) {
        const BakedChunk& chunk = scene_->chunks[k];
        // The range check has to come before the shift, as shifting by a negative or too large
        // count is undefined.
        if (chunk.layer < 0 || chunk.layer > 31 || ((camera.cullingMask >> chunk.layer) & 1) == 0) continue;
        if (!camera.sees(chunk.centre, chunk.radius)) continue;
        const float distance = Vector3::Distance(chunk.centre, camera.position);
        if (distance - chunk.radius > hiddenBeyond) continue;
        visible_.push_back({distance, k});
    }
    // Near first: what they cover is then rejected by depth before it is shaded.
    std::sort(visible_.begin(), visible_.end());
    for (const auto& [distance, k] : visible_) {
        const BakedChunk& chunk = scene_->chunks[k];
        // Slots start black, so an empty slot or an index outside the mixed lights adds nothing,
        // whatever weights the vertices hold.
        float lamps[BakedChunk::kLampSlots * 3] = {};
        for (int s = 0; s < BakedChunk::kLampSlots; ++s) {
            const int i = chunk.lamps[s];
            if (i < 0 || i >= static_cast<int>(lighting.mixed.size())) continue;
            const Color& c = lighting.mixed[i].color;
            float* lamp = lamps + static_cast<std::ptrdiff_t>(s) * 3;
            lamp[0] = c.r;
            lamp[1] = c.g;
            lamp[2] = c.b;
        }
        glUniform3fv(lampColors_, BakedChunk::kLampSlots, lamps);
        // Takes the first four lights in list order, not the nearest, whose range touches the
        // chunk's bounding sphere. If lights 2 and 5 reach it the uniform is (2, 5, -1, -1).
        // Comparing squares avoids a square root per light.
        float realtime[4] = {-1, -1, -1, -1};
        int count = 0;
        for (int p = 0; p < points && count < 4; ++p) {
            const PointLightData& light = lighting.points[p];
            const float reach = light.range + chunk.radius;
            if (!light.mixed && (light.position - chunk.centre).sqrMagnitude() < reach * reach)
                realtime[count++] = static_cast<float>(p);
        }
        glUniform4fv(realtimeLights_, 1, realtime);
        glBindVertexArray(chunks_[k].vertexArray);
        glDrawElements(GL_TRIANGLES, chunks_[k].indexCount, GL_UNSIGNED_INT, nullptr);
        ++ioStats.drawCalls;
        ++ioStats.instances;
        ioStats.triangles += chunks_[k].indexCount / 3;
    }
    glBindVertexArray(0);
}

}  // namespace engine
