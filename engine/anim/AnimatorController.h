#pragma once
// A checked animation controller: the definition with every name resolved to an index, shared
// (immutable) by all the animators that play it. Built only through Create, so an animator never
// meets an unknown parameter, state or mode at run time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerDef.h"
#include "engine/anim/NamedAssetFieldTraits.h"
#include "engine/core/Result.h"

namespace engine {

class AnimatorController;

/// A controller or the one line that says why there is none: "<source>: <entry>: <problem>".
using AnimatorControllerResult = Result<std::shared_ptr<const AnimatorController>>;

class AnimatorController {
public:
    struct Condition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        /// -1: from any state.
        int from = -1;
        int to = 0;
        std::vector<Condition> conditions;
        const AnimatorTransitionDef* def = nullptr;
    };
    struct Layer {
        int defaultState = 0;
        /// Per state: the index of its speed parameter, or -1.
        std::vector<int> speedParameter;
        /// Per state: its own transitions, in authored order.
        std::vector<std::vector<Transition>> outgoing;
        std::vector<Transition> fromAny;
    };

    /// Checks `def` and resolves its names; `source` names the asset in error lines (a file path).
    static AnimatorControllerResult Create(AnimatorControllerDef def, std::string_view source);

    const std::string& name() const { return def_.name; }
    const AnimatorControllerDef& def() const { return def_; }
    const std::vector<AnimatorParameterDef>& parameters() const { return def_.parameters; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const Layer& layer(int index) const { return layers_[index]; }
    const AnimatorStateDef& state(int layer, int index) const { return def_.layers[layer].states[index]; }
    /// -1 when absent.
    int parameterIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;

private:
    AnimatorController() = default;
    AnimatorControllerDef def_;
    std::vector<Layer> layers_;
};

template <>
struct FieldTraits<std::shared_ptr<const AnimatorController>> : NamedAssetFieldTraits<AnimatorController> {};

}  // namespace engine
