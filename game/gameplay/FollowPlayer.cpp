/*
 * Moves a drop object towards a point held by the player. Awake and OnEnable look up the point for
 * the drop's type, a coroutine sets `isFollowing` after a delay, and FixedUpdate does nothing
 * until both are there.
 */
#include "game/gameplay/FollowPlayer.h"

#include "engine/core/World.h"
#include "game/gameplay/playercontroller.h"

namespace game {

void FollowPlayer::Awake() { TakeTarget(); }

// Without a player the target stays unset, and OnEnable tries again at the next activation.
void FollowPlayer::TakeTarget() {
    playercontroller* player = playercontroller::instance.get();
    if (!player) return;
    switch (type) {
        case DropType::Shards: targetPlayer = player->drop_Shards; break;
        case DropType::TravelPoints: targetPlayer = player->drop_Travelpoints; break;
        case DropType::Fragments: targetPlayer = player->drop_Fragments; break;
        case DropType::Blueprints: targetPlayer = player->drop_Blueprints; break;
    }
}

void FollowPlayer::OnEnable() {
    // Pools are filled before the player may exist; such a drop takes its point on first use.
    if (!targetPlayer) TakeTarget();
    StartCoroutine(StartFollowing());
}

engine::Routine FollowPlayer::StartFollowing() {
    co_await engine::Wait::Seconds(0.5f);
    isFollowing = true;
}

void FollowPlayer::FixedUpdate() {
    engine::GameObject* target = targetPlayer.get();
    if (!isFollowing || !target) return;
    const float dt = time().deltaTime;
    // A step of 0.02 s and a drawn factor of 10 give a smoothing time of 0.2 s; larger factors
    // make a slower flight.
    const float smoothTime = dt * random().range(minModifier, maxModifier);
    // `velocity` carries the speed from step to step, so it must be a member and not a local.
    transform().setPosition(
        engine::Vector3::SmoothDamp(transform().position(), target->transform().position(), velocity, smoothTime, dt));
}

void FollowPlayer::Fields(engine::FieldVisitor& v) {
    v.field("type", type);
    v.field("targetPlayer", targetPlayer);
    v.field("velocity", velocity);
    v.field("minModifier", minModifier);
    v.field("maxModifier", maxModifier);
    v.field("isFollowing", isFollowing);
}

}  // namespace game
