#pragma once
// Draws a camera's mesh instances lit by the frame's lights, with fog: one instanced draw per
// mesh group, opaque first, then the transparent ones back to front. Quads (decals, impact
// marks) are pulled towards the camera in depth so they sit on the surface they mark.
// Needs the window's GL context current.
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Log;

struct PassStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;
};

class MeshPass {
public:
    static Result<MeshPass> Create();

    void draw(const CameraView& camera, const CameraDrawList& list, const SceneLighting& lighting,
              GpuMeshCache& meshes, Log& log, PassStats& ioStats);

private:
    explicit MeshPass(ShaderProgram program) : program_(std::move(program)) {}
    void setLighting(const CameraView& camera, const SceneLighting& lighting);
    void drawGroups(const std::vector<MeshInstance>& instances, GpuMeshCache& meshes, Log& log, PassStats& ioStats);

    ShaderProgram program_;
    std::vector<float> instanceData_;
};

}  // namespace engine
