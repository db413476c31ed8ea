#pragma once
// Slides its element in when enabled: the anchored position jumps to `startPos`, waits
// `startWait` seconds, then tweens to `moveToPos` over `speed` seconds with ease `type`.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"

namespace game {

class UIElementAnimationController : public engine::Component {
    ZED_COMPONENT(UIElementAnimationController)
public:
    engine::Vector3 startPos;
    engine::Vector3 moveToPos;
    /// The move's duration, seconds.
    float speed = 0.3f;
    float startWait = 0;
    engine::Ease type = engine::Ease::OutBack;

    void SetStartPos(engine::Vector3 position) { startPos = position; }
    void animateElement();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Tween move_;
};

}  // namespace game
