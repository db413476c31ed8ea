/*
 * Folds the groups on an object and its ancestors into one alpha and two input flags, walking up
 * to collect them and back down to combine them.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

GroupState GroupState::Combine(const GroupState& parent, const CanvasGroup& g) {
    if (!g.enabled()) return parent;
    if (g.ignoreParentGroups) return {g.alpha, g.interactable, g.blocksRaycasts};
    return {parent.alpha * g.alpha, parent.interactable && g.interactable, parent.blocksRaycasts && g.blocksRaycasts};
}

GroupState CanvasGroup::EffectiveAt(const GameObject& object) {
    // Collect upwards until a group ignores its parents, then combine downwards.
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            chain.push_back(g);
            // The other groups on this object are still collected; only the climb to its ancestors
            // ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    GroupState state;
    // Reverse order starts at the topmost group: alpha 0.5 above and 0.4 below give 0.2. An empty
    // chain leaves the defaults, opaque and interactive.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = GroupState::Combine(state, **it);
    return state;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v.field("alpha", alpha);
    v.field("interactable", interactable);
    v.field("blocksRaycasts", blocksRaycasts);
    v.field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
