#pragma once
// The small animation a HUD drop counter plays when a drop reaches it: while the clip
// `anim_Name` plays, the counter's curves over the clip's time lift it (canvas units above its
// rest place), scale it and fade its colour; when the clip ends the counter is back at rest.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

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
    /// Over the clip's seconds; an empty curve leaves its property alone.
    engine::AnimationCurve rise, scale, alpha;

    /// Plays `anim_Name` on `anim`.
    void PlayAnim();

    void Awake() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Show(float clipTime);
    bool posed_ = false;
    engine::Vector2 restPosition_;
    engine::Vector3 restScale_;
    engine::Color restColor_;
};

}  // namespace game
