/*
 * Starts a scale tween on enable; if it is still alive on disable, kills it and restores the scale
 * read at enable.
 */
#include "game/menu/ScaleAnim.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace game {

void ScaleAnim::OnEnable() {
    pulse_.Kill();
    restScale_ = transform().localScale();
    // Ping-pong passes alternate out and back, so the even count of four ends at the rest scale.
    pulse_ = world()
                 .system<engine::UISystem>()
                 .tweens()
                 .scale(gameObject(), scaleTarget, time)
                 .ease(engine::Ease::InOutBack)
                 .loops(loop ? -1 : kPasses, engine::LoopType::PingPong)
                 .ignoreTimeScale();
}

void ScaleAnim::OnDisable() {
    if (!pulse_.alive()) return;
    pulse_.Kill();
    transform().setLocalScale(restScale_);
}

void ScaleAnim::Fields(engine::FieldVisitor& v) {
    v.field("loop", loop);
    v.field("scaleTarget", scaleTarget);
    v.field("time", time);
}

}  // namespace game
