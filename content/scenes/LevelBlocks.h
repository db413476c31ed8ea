#pragma once
// Builders of the gameplay scene's level geometry: low-poly primitives in a colour and a
// surface material, all static geometry (lit by the renderer's bake), with static colliders on
// everything that should block (and so feed the navigation mesh), and a few dressed pieces
// used by every arena (lamps, ladders, spawn and start markers).
//
// Positions are local to `parent` (an arena root), in metres; y is up and a box's `size` is its
// full extent. Objects are created with World::CreateObject, so inside a scene build their
// Awakes wait for the build's end.
#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// A solid box standing on y = `base` (its bottom face), turned `yaw` degrees; blocks and is
/// level geometry.
engine::GameObject& Block(engine::World& world, engine::GameObject& parent, std::string name, engine::Vector3 base,
                          engine::Vector3 size, engine::Color color, float yaw = 0,
                          engine::SurfaceMaterial material = engine::SurfaceMaterial::Plain);
/// A shape that only shows (markings, leaves, flames): no collider.
engine::GameObject& Decor(engine::World& world, engine::GameObject& parent, std::string name,
                          engine::PrimitiveShape shape, engine::Vector3 center, engine::Vector3 scale,
                          engine::Color color, float yaw = 0,
                          engine::SurfaceMaterial material = engine::SurfaceMaterial::Plain);
/// A solid upright cylinder (trunks, pillars, posts) standing on y = `base`, with a box collider
/// around it.
engine::GameObject& Post(engine::World& world, engine::GameObject& parent, std::string name, engine::Vector3 base,
                         float radius, float height, engine::Color color,
                         engine::SurfaceMaterial material = engine::SurfaceMaterial::Plain);
/// An empty marker object (spawn point, start) at `position`, turned `yaw` degrees.
engine::GameObject& Marker(engine::World& world, engine::GameObject& parent, std::string name, engine::Vector3 position,
                           float yaw = 0);

/// How a lamp's light moves.
enum class LampFlicker { Steady, OnOff, Noise, Dim };

/// A lamp post or hanging lamp: a pole (when `pole`), a glowing head and a point light at
/// `head` (Mixed: it never moves, so its pool of light is baked), with the chosen ambient
/// effect on the light.
engine::GameObject& Lamp(engine::World& world, engine::GameObject& parent, std::string name, engine::Vector3 head,
                         engine::Color color, float intensity, LampFlicker flicker, bool pole = true);

/// The barrel that the explosives work turns into a live barrel: a red drum with its own
/// collider, not level geometry (it is shot and may go away).
engine::GameObject& BarrelPlaceholder(engine::World& world, engine::GameObject& parent, engine::Vector3 base);

/// A vertical ladder from `bottom` up to `top` (same x, z), facing away from what it leans on
/// along `outward` (a horizontal unit vector): rails and rungs, and a trigger volume with
/// Ladder1 and its "LadderBottom" / "LadderTop" points. Returns the trigger object "Ladder".
engine::GameObject& VerticalLadder(engine::World& world, engine::GameObject& parent, engine::Vector3 bottom,
                                   float height, engine::Vector3 outward);
/// A wall's edge the player climbs like a ladder (same volume, no rungs), from `bottom` up
/// `height`: its climbing volume starts off and an approach trigger in front of it
/// ("EdgeApproach", EdgeClimbTriggerActivate) switches it on. Returns "ClimbEdge".
engine::GameObject& ClimbableEdge(engine::World& world, engine::GameObject& parent, engine::Vector3 bottom,
                                  float height, engine::Vector3 outward);

}  // namespace content
