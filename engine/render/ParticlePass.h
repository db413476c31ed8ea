#pragma once
// Draws the live particles of every enabled particle system on an active object as soft,
// camera-facing discs (size = diameter in metres), alpha blended back to front over the meshes,
// fogged like them. Needs the window's GL context current.
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/MeshPass.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class World;

/// One billboard, in world space.
struct Billboard {
    Vector3 position;
    float size;
    Color color;
    int layer;
};

/// The particles of the world as billboards (local-space systems carried by their transform).
void GatherBillboards(World& world, std::vector<Billboard>& out);

class ParticlePass {
public:
    static Result<ParticlePass> Create();
    ParticlePass(ParticlePass&& other) noexcept = default;
    ParticlePass& operator=(ParticlePass&&) = delete;
    ParticlePass(const ParticlePass&) = delete;
    ~ParticlePass() = default;

    /// Draws the billboards whose layer the camera sees.
    void draw(const CameraView& camera, const std::vector<Billboard>& billboards, const SceneLighting& lighting,
              PassStats& ioStats);

private:
    ParticlePass(ShaderProgram program, InstanceBuffer instances)
        : program_(std::move(program)), instances_(std::move(instances)) {}
    ShaderProgram program_;
    InstanceBuffer instances_;
    std::vector<const Billboard*> visible_;
    std::vector<float> data_;
};

}  // namespace engine
