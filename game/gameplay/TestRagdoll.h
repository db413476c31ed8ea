#pragma once
// The body left by a dead zombie. At its first frame (one frame after the death, when the kill's
// rewards are booked) it scatters the drop objects booked for the kill from the pools and
// throws the body: a headshot bursts blood at the head and pushes it, a body kill pushes a
// random part.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyRewards;

class TestRagdoll : public engine::Component {
    ZED_COMPONENT(TestRagdoll)
public:
    /// Push strength (a body kill pushes with force + 10).
    float force = 0;
    /// The ragdoll's head.
    engine::Handle<engine::GameObject> head;
    /// Set by the dying zombie before the first frame.
    bool isHeadshot = false;
    engine::Handle<EnemyRewards> enemyRewards;
    engine::Handle<engine::ParticleSystem> particles;
    engine::Handle<engine::ParticleSystem> particles1;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ScatterDrops();
    void PushHead();
    void PushRandomPart();
};

}  // namespace game
