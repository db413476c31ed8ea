#pragma once
// The small animation a HUD drop counter plays when a drop reaches it.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class TxtAnim : public engine::Component {
    ZED_COMPONENT(TxtAnim)
public:
    /// The last one created.
    static inline engine::Handle<TxtAnim> instance;

    engine::Handle<engine::LegacyAnimation> anim;
    std::string anim_Name;

    /// Plays `anim_Name` on `anim`.
    void PlayAnim();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
