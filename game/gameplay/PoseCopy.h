#pragma once
// Posing a ragdoll from the body it replaces, part by part.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// dst takes src's world pose (and, with `activateWithSource`, is switched on when src is
/// active); then each direct child of dst takes the pose of src's direct child of the same
/// name, recursively. Children without a namesake keep their pose.
void CopyPoseRecurse(engine::Transform& src, engine::GameObject& dst, bool activateWithSource);

}  // namespace game
