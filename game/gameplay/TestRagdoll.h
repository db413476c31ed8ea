#pragma once
// The body left by a dead zombie. At its first frame (one frame after the death) it scatters
// the drop objects booked for the kill from the pools and throws the body: a headshot bursts
// blood at the head and pushes it, a body kill pushes a random part.
//
// The amounts are taken at the kill (TakeBookedDrops): the "earned" keys hold only the last
// kill's, and several zombies dying in one frame would otherwise all scatter that one.
#include <array>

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

    /// Right after the kill's rewards were booked: keeps the amounts of each kind that its
    /// "..._true" and "..._earned" keys hold now, for the first frame to scatter. A ragdoll
    /// that was given none reads the keys at its first frame.
    void TakeBookedDrops();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// Shards, travel points, fragments, blueprints.
    using DropCounts = std::array<int, 4>;
    static DropCounts BookedDrops();
    void ScatterDrops(const DropCounts& counts);

    DropCounts drops_{};
    bool dropsTaken_ = false;
    void PushHead();
    void PushRandomPart();
};

}  // namespace game
