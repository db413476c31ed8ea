#pragma once
// Keeps the window front end in step with the control settings in the world's key store
// (game/menu/ControlSettings.h), so what the settings panel changes takes effect at once:
//
//   bindings, invert Y,      the input mapper's bindings: the loop's base bindings with the
//   mouse sensitivity        stored keys, the inversion and base sensitivity x the factor
//   render scale             the renderer's; without a stored one, the automatic scale the
//                            front end chose
//   field of view            the main camera's, and every weapon's normal view ("normalFOV")
//                            with its aimed view ("aimFOV") keeping its zoom ratio, since the
//                            weapons ease the main camera toward their own fields of view;
//                            applied again whenever another main camera appears (a new scene)
//
// A stored value that cannot be used is logged once (one line each) until the settings change.
#include <string>
#include <vector>

#include "app/window/SdlInputMapper.h"
#include "engine/core/Handle.h"
#include "game/menu/ControlSettings.h"

namespace engine {
class Camera;
class World;
struct RendererSettings;
}  // namespace engine

namespace app {

class ControlSettingsApplier {
public:
    ControlSettingsApplier(InputBindings base, float automaticRenderScale)
        : base_(base), automaticRenderScale_(automaticRenderScale) {}

    /// Reads the settings and applies what differs from the last call. Call between frames.
    void apply(engine::World& world, SdlInputMapper& mapper, engine::RendererSettings& renderer);

private:
    InputBindings base_;
    float automaticRenderScale_;
    bool applied_ = false;
    game::ControlSettings settings_;
    std::vector<std::string> problems_;
    engine::Handle<engine::Camera> camera_;
};

/// The first enabled camera tagged "MainCamera" among the world's active objects.
engine::Camera* MainCameraOf(engine::World& world);

/// Sets every component's "normalFOV" field to `fieldOfView` and scales its "aimFOV" by the
/// same ratio, inactive objects included (weapons not carried yet). Returns how many it set.
int SetWeaponFieldsOfView(engine::World& world, float fieldOfView);

}  // namespace app
