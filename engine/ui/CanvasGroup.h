#pragma once
// Alpha and input flags for a whole subtree. Effective values combine down the tree: alphas
// multiply, `interactable` and `blocksRaycasts` are and-ed, and a group with
// `ignoreParentGroups` starts afresh from its own values. Disabled groups count for nothing.
//
//   alpha           multiplies the colour of every graphic below; at 0 nothing below is hit
//   interactable    false: the buttons, sliders, toggles and input fields below ignore input
//   blocksRaycasts  false: the subtree is transparent to taps, which reach what lies behind
#include "engine/core/Component.h"

namespace engine {

class GameObject;
class CanvasGroup;

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// `parent` combined with the group `g` on a child object.
    static GroupState Combine(const GroupState& parent, const CanvasGroup& g);
};

class CanvasGroup : public Component {
    ZED_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The combined state at `object` from the groups on it and its ancestors.
    static GroupState EffectiveAt(const GameObject& object);

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
