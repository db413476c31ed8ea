/*
 * Runs the animation pass of a frame over three lists of handles, which components join and leave
 * through add and remove. Playback comes first, then poses, then root motion and last the queued
 * events. The loops walk copies of the lists, so game code that joins or leaves in mid-pass
 * changes the live lists without upsetting the iteration.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
void AnimationSystem::addTo(std::vector<Handle<T>>& list, T& item) {
    // An item already listed keeps its place, so a second add neither doubles its evaluation nor
    // changes the order.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void AnimationSystem::removeFrom(std::vector<Handle<T>>& list, T& item) {
    // Sweeps out handles whose object is gone along with the item's own.
    std::erase_if(list, [&](const Handle<T>& h) { return h.get() == &item || !h; });
}

void AnimationSystem::add(Animator& animator) { addTo(animators_, animator); }
void AnimationSystem::remove(Animator& animator) { removeFrom(animators_, animator); }
void AnimationSystem::add(LegacyAnimation& player) { addTo(players_, player); }
void AnimationSystem::remove(LegacyAnimation& player) { removeFrom(players_, player); }
void AnimationSystem::add(PoseRig& rig) { addTo(rigs_, rig); }
void AnimationSystem::remove(PoseRig& rig) { removeFrom(rigs_, rig); }

float AnimationSystem::frameTime(bool unscaled, float scaledDt) const {
    return unscaled ? world_.time().unscaledDeltaTime : scaledDt;
}

void AnimationSystem::animate(float dt) {
    animatorSnapshot_ = animators_;
    playerSnapshot_ = players_;
    rigSnapshot_ = rigs_;
    pending_.clear();

    for (const auto& h : animatorSnapshot_)
        if (Animator* a = h.get(); a && a->isActiveAndEnabled())
            a->evaluate(frameTime(a->useUnscaledTime, dt), pending_);
    for (const auto& h : playerSnapshot_)
        if (LegacyAnimation* p = h.get(); p && p->isActiveAndEnabled())
            p->evaluate(frameTime(p->useUnscaledTime, dt), pending_);
    // Comes after both playback loops, so a rig that reads playback times gets this frame's.
    for (const auto& h : rigSnapshot_)
        if (PoseRig* r = h.get(); r && r->isActiveAndEnabled()) r->ApplyPose();

    // From here on game code runs (root-motion hooks, event receivers): re-check every handle.
    for (const auto& h : animatorSnapshot_)
        if (Animator* a = h.get(); a && a->isActiveAndEnabled()) a->moveByRootMotion();
    // A target destroyed by an earlier receiver resolves to null here and its event is dropped.
    for (const PendingAnimationEvent& e : pending_)
        if (GameObject* target = e.target.get())
            target->SendMessage(e.operation, e.argument, SendOptions::DontRequireReceiver);
}

}  // namespace engine
