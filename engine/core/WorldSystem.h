#pragma once
// An engine subsystem living in a world (physics, navigation, animation, audio, effects, UI).
// The world calls these at fixed points of each frame, in the order systems were created
// within each phase. Systems may read and change components but must not destroy the world.
namespace engine {

class World;
class GameObject;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// One physics step of fixedDeltaTime, after every FixedUpdate.
    virtual void fixedStep(float dt) {}
    /// After every Update, before routines and invokes.
    virtual void update(float dt) {}
    /// After LateUpdate: animation, particles, tweens; events raised here are messages.
    virtual void animate(float dt) {}
    /// After deferred destruction, at the very end of the frame.
    virtual void endFrame() {}
    /// An object is about to be destroyed or deactivated: drop any reference to it.
    virtual void objectGone(GameObject& object) {}
};

}  // namespace engine
