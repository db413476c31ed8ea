#pragma once
// Evaluates every enabled Animator and LegacyAnimation of the world once per frame (in
// animate, after LateUpdate), poses the PoseRigs, applies root motion, then sends the events
// that playback passed. Components join when enabled and leave when disabled, and are
// evaluated in the order they joined.
//
// Frame time: the scaled frame time (time scale 0 freezes animation), or the unscaled one for
// components that ask for it. Events are collected during evaluation and sent afterwards, in
// evaluation order; a receiver may create, disable or destroy anything, including animators.
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;
class Animator;
class LegacyAnimation;
class PoseRig;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void animate(float dt) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(LegacyAnimation& player);
    void remove(LegacyAnimation& player);
    void add(PoseRig& rig);
    void remove(PoseRig& rig);

private:
    template <class T>
    static void addTo(std::vector<Handle<T>>& list, T& item);
    template <class T>
    static void removeFrom(std::vector<Handle<T>>& list, T& item);
    float frameTime(bool unscaled, float scaledDt) const;

    World& world_;
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<LegacyAnimation>> players_;
    std::vector<Handle<PoseRig>> rigs_;
    // Snapshots and the event queue, kept to reuse their storage from frame to frame.
    std::vector<Handle<Animator>> animatorSnapshot_;
    std::vector<Handle<LegacyAnimation>> playerSnapshot_;
    std::vector<Handle<PoseRig>> rigSnapshot_;
    std::vector<PendingAnimationEvent> pending_;
};

}  // namespace engine
