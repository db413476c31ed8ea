#pragma once
// What the three selector pickups (TriggerClip, grenadepickup, TriggerWeapon) share: finding
// the player's weapon selector and being taken once.
#include <functional>

#include "engine/core/Handle.h"

namespace engine {
class Collider;
class Component;
class GameObject;
}  // namespace engine

namespace game {

class weaponselector;

namespace pickup {

/// The selector on `player`; when `player` is none it becomes the scene object named
/// "playerController" first. None when either is missing.
engine::Handle<weaponselector> FindSelector(engine::Component& self, engine::Handle<engine::GameObject>& player);

/// For the first collider tagged "Player" while `inventory` is set: runs `give`, plays the
/// selector's switch sound and destroys the pickup's object (at the end of the frame; `taken`
/// keeps a second contact in the same frame from giving twice).
void Take(engine::Component& self, engine::Collider& other, const engine::Handle<weaponselector>& inventory,
          bool& taken, const std::function<void(weaponselector&)>& give);

}  // namespace pickup
}  // namespace game
