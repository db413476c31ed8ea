#pragma once
// A drop object's flight to its HUD counter: half a second after being switched on it follows
// the counter's fly-to point by smooth-damping every physics step. The flight is only a show;
// the kill already credited the balances.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "game/gameplay/DropType.h"

namespace game {

class FollowPlayer : public engine::Component {
    ZED_COMPONENT(FollowPlayer)
public:
    DropType type = DropType::Shards;
    /// The player's fly-to point for `type`, taken at creation.
    engine::Handle<engine::GameObject> targetPlayer;
    /// Smooth-damp state.
    engine::Vector3 velocity;
    /// Range of the smoothing factor, drawn anew every step (smoothing time = step × factor).
    float minModifier = 0;
    float maxModifier = 0;
    /// Never cleared: a pooled drop used again follows from its first step.
    bool isFollowing = false;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine StartFollowing();
    void TakeTarget();
};

}  // namespace game
