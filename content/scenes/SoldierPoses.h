#pragma once
// The soldiers' poses for the "soldier" controller's states: a rifle held at the shoulder in
// every stance, a crouch, leaning out of cover either side, walk and run with the rifle up,
// the hit flinch, the shot's kick and the reload.
#include <memory>

#include "engine/anim/PoseLibrary.h"

namespace content {

/// One library shared by every soldier.
std::shared_ptr<const engine::PoseLibrary> SoldierPoses();

}  // namespace content
