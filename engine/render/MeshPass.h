#pragma once
// Draws a camera's mesh instances lit by the frame's lights, with fog: the opaque ones in one
// instanced draw per mesh group, the transparent ones back to front. Quads (decals, impact
// marks) are pulled towards the camera in depth so they sit on the surface they mark.
//
// Lighting is split for the software rasteriser's sake: ambient and directional light are
// computed per vertex (flat meshes have one normal a face, so nothing is lost), and so are
// the point lights of small instances. Instances larger than kPixelLitRadius that a point
// light reaches take their point lights per pixel, so lamps pool light on floors and walls.
// Each instance sees at most kLightsPerInstance point lights: those whose range meets its
// bounding sphere, strongest first. Static geometry is not drawn here but by the StaticPass,
// from its bake. Needs the window's GL context current.
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/LightsShader.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Log;

struct PassStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;
    /// Window pixels the UI's blended quads cover (the software rasteriser's work in the UI).
    float uiBlendedPixels = 0;
    /// UI sprites and glyphs rasterised into the UI's atlas this frame.
    int uiRasterised = 0;
};

class MeshPass {
public:
    static constexpr float kPixelLitRadius = 2.0f;
    static constexpr int kLightsPerInstance = 4;

    static Result<MeshPass> Create();

    /// Writes depth over the sky; the blended passes come after it.
    void drawOpaque(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                    GpuMeshCache& meshes, Log& log, PassStats& ioStats);
    /// Blended over what is drawn, tested against its depth without writing any.
    void drawTransparent(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
                         GpuMeshCache& meshes, Log& log, PassStats& ioStats);

private:
    MeshPass(ShaderProgram vertexLit, ShaderProgram pixelLit)
        : vertexLit_(std::move(vertexLit)), pixelLit_(std::move(pixelLit)) {}
    /// A program with its uniform locations.
    struct Variant {
        explicit Variant(ShaderProgram built);
        /// Uses the program with the camera's matrices and the frame's lights, fog and tint.
        void setUp(const CameraView& camera, const SceneLighting& lighting);
        ShaderProgram program;
        LightUniforms lights;
        int viewProjection, cameraPosition;
    };
    struct Prepared {
        const MeshInstance* instance;
        bool pixelLit;
    };
    void prepare(const std::vector<MeshInstance>& instances, const SceneLighting& lighting);
    void drawInstances(const CameraView& camera, const std::vector<MeshInstance>& instances, bool keepOrder,
                       const SceneLighting& lighting, GpuMeshCache& meshes, Log& log, PassStats& ioStats);
    /// Draws the runs of `order` (indices into prepared_) that share a mesh.
    void drawRuns(const std::vector<int>& order, GpuMeshCache& meshes, Log& log, PassStats& ioStats);

    Variant vertexLit_;
    Variant pixelLit_;
    std::vector<Prepared> prepared_;
    std::vector<float> instanceData_;
    std::vector<int> order_;
};

}  // namespace engine
