#pragma once
// Soft marks flat on the ground: blob shadows under the objects that carry a BlobShadow and
// the stains that FloorStains leave. The ground under a point is the top of the baked static
// geometry there (the object's own height when nothing static is below). Drawn after the
// opaque meshes, blended, tested against their depth without writing any, fogged and tinted.
// Gathering needs no GL context, so tests check where the marks lie; drawing needs it current.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class FloorStain;
class StaticOccluders;
class World;
struct PassStats;

struct GroundMark {
    enum class Kind { Shadow, Stain };
    Kind kind = Kind::Shadow;
    /// On the ground, a hair above it.
    Vector3 centre;
    float radius = 0;
    Color color;
    int layer = 0;
    /// Varies a stain's ragged outline.
    float seed = 0;
};

/// The marks of one world, kept from frame to frame (stains outlive their objects).
class GroundMarks {
public:
    static constexpr int kMaxStains = 48;

    /// Reads the world's shadows and stains; `ground` may be none.
    void gather(World& world, const StaticOccluders* ground);
    const std::vector<GroundMark>& marks() const { return marks_; }

private:
    struct Stain {
        Handle<FloorStain> source;
        GroundMark mark;
        float born = 0;
        float fullRadius = 0;
        float spreadSeconds = 0;
    };
    std::vector<Stain> stains_;
    std::vector<GroundMark> marks_;
    const World* world_ = nullptr;
    float lastLevelTime_ = 0;
};

class DecalPass {
public:
    static Result<DecalPass> Create();
    DecalPass(DecalPass&& other) noexcept = default;
    DecalPass& operator=(DecalPass&&) = delete;
    DecalPass(const DecalPass&) = delete;
    ~DecalPass() = default;

    void draw(const CameraView& camera, const std::vector<GroundMark>& marks, const SceneLighting& lighting,
              PassStats& ioStats);

private:
    DecalPass(ShaderProgram program, InstanceBuffer instances)
        : program_(std::move(program)), instances_(std::move(instances)) {}
    ShaderProgram program_;
    InstanceBuffer instances_;
    std::vector<float> data_;
};

}  // namespace engine
