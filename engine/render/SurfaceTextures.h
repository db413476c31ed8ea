#pragma once
// The surface patterns of SurfaceMaterial as one texture array, tiling in both directions: per
// material in enum order, a layer for each of its mip levels, every level spread over the full
// size (a texel of level L repeated 2^L times each way), so the shader can pick a level by
// layer and the texture needs no mipmaps of its own. A texel is a detail multiplier around a
// neutral 0.5 (the shader doubles it), so a patterned surface keeps its renderer's colour on
// average. The pixels are made once per process; each renderer uploads them once.
#include <cstdint>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Result.h"

namespace engine {

inline constexpr int kSurfaceTextureSize = 128;
/// Levels of a 128-texel pattern down to one texel.
inline constexpr int kSurfaceLevels = 8;
inline constexpr int kSurfaceLayers = kSurfaceMaterials * kSurfaceLevels;

/// The layer holding `level` (0 = full detail) of `material`.
constexpr int SurfaceLayer(int material, int level) { return material * kSurfaceLevels + level; }

/// Metres that one repeat of the material's pattern spans on a surface.
float SurfaceTileMetres(SurfaceMaterial material);

/// RGBA8 texels of every layer in SurfaceLayer order, rows top first.
const std::vector<std::uint8_t>& SurfaceTexturePixels();

/// The patterns on the GPU (nearest texel, repeating). Needs the window's GL context current for
/// its whole life.
class SurfaceTextureArray {
public:
    SurfaceTextureArray();
    ~SurfaceTextureArray();
    SurfaceTextureArray(const SurfaceTextureArray&) = delete;
    SurfaceTextureArray& operator=(const SurfaceTextureArray&) = delete;

    void bind(int unit) const;

private:
    unsigned texture_ = 0;
};

}  // namespace engine
