#pragma once
// Builds navigation meshes with Recast. Building is pure: the same geometry and settings give
// the same mesh.
#include <memory>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

struct [[nodiscard]] NavMeshBuildResult {
    std::shared_ptr<NavMesh> mesh;
    /// Why there is no mesh (bad settings, no geometry, nothing walkable).
    std::string error;
    explicit operator bool() const { return mesh != nullptr; }
};

namespace NavMeshBuilder {
NavMeshBuildResult Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
}

}  // namespace engine
