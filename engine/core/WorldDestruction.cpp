// Destruction: deferred destroys queued during the frame and flushed at its end, scheduled
// destroys, and the immediate teardown of a subtree that both of them end in.
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"

namespace engine {

// A delayed request marks nothing yet; it keeps a handle and a due time on the scaled clock, so it
// does not advance while the time scale is 0.
void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(object), time_.time + delay});
        return;
    }
    ++hierarchyVersion_;
    // The whole subtree is marked at once but only its top is queued. Lookups skip the marked
    // objects from now on, and a later Destroy on a child returns early.
    object->visitDepthFirst(true, [](const GameObject& go) {
        const_cast<GameObject&>(go).destroyPending_ = true;
        return true;
    });
    object->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component, float delay) {
    if (!component || component->destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(component), time_.time + delay});
        return;
    }
    ++hierarchyVersion_;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // During a hook pass, freeing would pull components out of the lists being walked, so the
    // request is deferred.
    if (iterating_) {
        Destroy(object);
        return;
    }
    destroyNow(*object);
    // Also drains whatever else was queued, including destroys requested by the hooks that just
    // ran.
    flushDestroys();
}

void World::notifyGone(GameObject& object) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->objectGone(object);
}

// Must run before the components are freed, because the predicates may read through the pointers
// and the lists do not own them.
template <class Pred>
void World::forgetComponents(Pred&& gone) {
    std::erase_if(components_, gone);
    for (auto& list : hookComponents_) std::erase_if(list, gone);
    std::erase_if(pendingStarts_, gone);
    std::erase_if(pendingAwakes_, gone);
}

void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        subtree.push_back(&go);
        for (Transform* t : go.transform_.children()) collect(t->gameObject());
    };
    collect(object);
    ++hierarchyVersion_;
    // Marked before any hook runs, so hooks see the entire subtree as dying and cannot queue parts
    // of it again.
    for (GameObject* go : subtree) go->destroyPending_ = true;
    for (GameObject* go : subtree) {
        notifyGone(*go);
        for (const auto& c : go->components_) {
            scheduler_.stopAll(*c);
            scheduler_.cancelInvokes(*c);
            // Only a component whose OnEnable ran gets OnDisable; clearing the flag first prevents
            // a repeat.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
        // A separate loop, so every component of the object is disabled before the first
        // OnDestroy. One that never woke gets no OnDestroy.
        for (const auto& c : go->components_)
            if (c->awoken_) {
                c->awoken_ = false;
                c->destroyPending_ = true;
                c->OnDestroy();
            }
        for (const auto& c : go->components_) c->destroyPending_ = true;
    }
    // Only the top needs detaching, as its parent survives and would otherwise keep a dangling
    // child.
    if (Transform* parent = object.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_), siblings.end());
        object.transform_.parent_ = nullptr;
    }
    // Children are removed with their parent; clear links so no destructor walks them.
    for (GameObject* go : subtree) go->transform_.children_.clear();
    for (GameObject* go : subtree) tags_.Remove(*go, go->tag_);
    // Sorted, so that unloading a scene's thousands of objects is not quadratic in them.
    std::sort(subtree.begin(), subtree.end());
    // Sorting has lost the parent-first order, so steps that rely on it belong above.
    auto inSubtree = [&](const GameObject* g) { return std::binary_search(subtree.begin(), subtree.end(), g); };
    auto gone = [&](Component* c) { return c->owner_->destroyPending_ && inSubtree(c->owner_); };
    forgetComponents(gone);
    // A child destroyed earlier in the frame may have its own queue entry; dropping it keeps
    // flushDestroys from reaching a freed object.
    std::erase_if(destroyQueue_, inSubtree);
    std::erase_if(componentDestroyQueue_, gone);
    // Frees the objects, and comes last because the predicates above still read each component's
    // owner.
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return o->destroyPending_ && inSubtree(o.get()); });
    ++hierarchyVersion_;  // hooks above may have looked while the subtree was half gone
}

void World::destroyComponentNow(Component& c) {
    scheduler_.stopAll(c);
    scheduler_.cancelInvokes(c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    // Compared by address, since erasing from the owner's list frees the component and ends the
    // life of c.
    Component* key = &c;
    forgetComponents([key](Component* x) { return x == key; });
    auto& owned = c.owner_->components_;
    std::erase_if(owned, [&](const std::unique_ptr<Component>& p) { return p.get() == key; });
}

void World::flushDestroys() {
    for (auto& d : delayedDestroys_) {
        // Destroy called at time 2.0 with a delay of 0.5 fires in the first flush at 2.5 or later.
        if (d.due > time_.time || !d.target) continue;
        Object* target = d.target.get();
        // Emptying the handle marks the entry as done; the sweep below removes it along with
        // entries whose target died earlier.
        d.target.reset();
        // With no delay these calls only mark and queue, so delayedDestroys_ does not change under
        // the loop.
        if (auto* go = dynamic_cast<GameObject*>(target)) Destroy(go);
        else if (auto* c = dynamic_cast<Component*>(target)) Destroy(c);
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        if (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.front();
            // Removed before the teardown, because its hooks may append to the queue.
            componentDestroyQueue_.erase(componentDestroyQueue_.begin());
            destroyComponentNow(*c);
            continue;
        }
        GameObject* go = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        destroyNow(*go);
    }
}

}  // namespace engine
