#pragma once
// A zombie's health and attack, taken from its type's shared profile at its first frame (so a
// type raised in the menu is tougher and pays more). Takes the hits of the player's weapons and
// explosions; the first hit that brings health to 0 or below runs the kill once (Enemy), and
// the body is replaced by a ragdoll in the same pose that scatters the drops.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "game/economy/EnemyProfile.h"
#include "game/economy/ProfileRef.h"

namespace engine {
class ParticleSystem;
class Slider;
class Transform;
}  // namespace engine

namespace game {

class EnemyRewards;

class DamageManager : public engine::Component {
    ZED_COMPONENT(DamageManager)
public:
    engine::Handle<engine::Slider> healthSlider;
    /// The ragdoll created at death.
    engine::Prefab deadReplacement;
    /// The zombie type's shared profile (Profiles); without one the authored numbers stay.
    EnemyProfileRef profile;
    std::vector<engine::ClipRef> hitsound;
    float hp = 100;
    int Score = 10;
    /// Shot distance recorded by the distance entry of ApplyDamage.
    float distancedamage = 0;
    int maxHP = 0;
    /// A headshot death was already processed.
    bool isDead = false;
    engine::Vector3 hitPos;
    engine::Handle<EnemyRewards> enemyRewards;
    engine::Handle<engine::ParticleSystem> particles;
    /// One blow of this zombie to the player.
    float damage = 0;

    /// The weapons' and explosions' entry (the only one in the operation table): ignored once
    /// health is 0 or below; otherwise lowers it, shows it on the HUD and tells Enemy.GotHit.
    /// A rocket hit that is also a headshot counts as a headshot.
    void ApplyDamage(int damage, engine::Vector3 pos, bool isRocket, bool isHeadshot);
    /// The projectile head-hit entry: records the distance and lowers health, nothing else. It
    /// can leave health at 0 or below without a kill; the zombie then ignores further hits.
    void ApplyDamage(int damage, engine::Vector3 velosity, float distance, int suffix);
    /// Creates the ragdoll in the zombie's pose, books the kill's rewards, and removes the
    /// zombie (deactivated at once, destroyed after 1 s; the ragdoll after 8 s).
    void RagdollDie(bool isHeadshot);
    /// dst takes src's world pose; then each direct child of dst takes the pose of src's direct
    /// child of the same name, recursively. Children without a namesake keep their pose.
    static void CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game

namespace engine {
/// A profile reads as its zombie type's name; it cannot be written by name.
template <>
struct FieldTraits<game::EnemyProfileRef> {
    static Value get(const game::EnemyProfileRef& profile);
    static bool set(game::EnemyProfileRef&, const Value&) { return false; }
};
}  // namespace engine
