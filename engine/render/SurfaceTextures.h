#pragma once
// The surface patterns of SurfaceMaterial as one texture array: a square layer per material in
// enum order, tiling in both directions. A texel is a detail multiplier around a neutral 0.5
// (the shader doubles it), so a patterned surface keeps its renderer's colour on average.
// The pixels are made once per process; each renderer uploads them once.
#include <cstdint>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Result.h"

namespace engine {

inline constexpr int kSurfaceTextureSize = 128;

/// Metres that one repeat of the material's pattern spans on a surface.
float SurfaceTileMetres(SurfaceMaterial material);

/// RGBA8 texels of every layer in SurfaceMaterial order, rows top first.
const std::vector<std::uint8_t>& SurfaceTexturePixels();

/// The patterns on the GPU (mipmapped, repeating). Needs the window's GL context current for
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
