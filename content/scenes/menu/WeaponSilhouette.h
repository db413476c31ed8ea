#pragma once
// A side view of a weapon drawn by code from a few plates (barrel, body, stock, grip,
// magazine, scope), so the arsenal and its tiles show each gun's shape.
#include <string>

#include "content/scenes/MenuWidgets.h"

namespace content::menu {

/// The drawing of weapon `id` (a gun shape for an unknown id) fitted into `place`, named `name`.
engine::GameObject& MakeWeaponSilhouette(engine::World& world, const std::string& name, engine::GameObject& parent,
                                         const Place& place, const std::string& id);

}  // namespace content::menu
