/*
 * Carries a zombie from its profile's figures to its ragdoll. Start copies health, attack and
 * reward ranges out of the shared profile. Hits then lower `hp`, which both ApplyDamage overloads
 * also use as the gate against hits after death. RagdollDie ends the zombie's life, and its order
 * matters: the rewards are booked before the ragdoll collects its drops, and the pose is copied
 * before the zombie is deactivated.
 */
#include "game/gameplay/DamageManager.h"

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/Enemy.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/PoseCopy.h"
#include "game/gameplay/TestRagdoll.h"
#include "game/gameplay/ZombieUIManager.h"

namespace game {

void DamageManager::Start() {
    // Fetched before the profile test, because RagdollDie books rewards through it even for a
    // zombie without a profile.
    enemyRewards = GetComponent<EnemyRewards>();
    if (!profile) {
        log().warning("DamageManager on '" + gameObject().name() + "' has no profile; it keeps its authored numbers");
        return;
    }
    damage = profile->ComputeAttackDamage();
    // The ranges are copied, so a later change to the shared profile does not alter what this
    // zombie pays.
    if (EnemyRewards* rewards = enemyRewards.get()) {
        rewards->maxBlueprints = profile->currentMaxBlueprints;
        rewards->maxShards = profile->currentMaxShards;
        rewards->maxTravelPoints = profile->currentMaxTravelPoints;
        rewards->maxFragments = profile->currentMaxFragments;
        rewards->minShards = profile->currentMinShards;
        rewards->minBlueprints = profile->currentMinBlueprints;
        rewards->minTravelPoints = profile->currentMinTravelPoints;
        rewards->minFragments = profile->currentMinFragments;
        rewards->midShards = profile->currentMidShards;
        rewards->midTravelPoints = profile->currentMidTravelPoints;
        rewards->midBlueprints = profile->currentMidBlueprints;
        rewards->midFragments = profile->currentMidFragments;
        rewards->xpPerKill = profile->XPReward();
    }
    log().info("HP:" + engine::Format::Float(hp));
    // Replaces the authored health instead of adding to it.
    hp = profile->ComputeHealth();
    log().info("HP After:" + engine::Format::Float(hp));
}

void DamageManager::ApplyDamage(int amount, engine::Vector3 pos, bool isRocket, bool isHeadshot) {
    hitPos = pos;
    // Keeps a kill from running twice. With 100 health, a blast of 1000 on the first collider
    // leaves -900, and the same blast on a second collider returns here.
    if (hp <= 0) return;
    hp -= static_cast<float>(amount);
    // Reached only by the hit that crosses zero, so the death sound is requested once.
    if (hp <= 0)
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(sound->zombieDie, false, 1);
    if (ZombieUIManager* hud = ZombieUIManager::instance.get(); hud && hud->enemyHealth)
        hud->enemyHealth->text = engine::Format::Float(hp);
    // Told of wounding and killing hits alike, after `hp` has been lowered.
    if (Enemy* enemy = GetComponent<Enemy>()) enemy->GotHit(pos, isHeadshot, isRocket && !isHeadshot);
}

void DamageManager::ApplyDamage(int amount, engine::Vector3 velosity, float distance, int suffix) {
    if (hp <= 0) return;
    distancedamage = distance;
    hp -= static_cast<float>(amount);
}

void DamageManager::RagdollDie(bool isHeadshot) {
    engine::Transform& body = transform();
    // Without a replacement prefab the ragdoll steps are skipped, but the rewards and the removal
    // still go ahead.
    engine::GameObject* ragdoll = deadReplacement
                                      ? world().Instantiate(deadReplacement, body.position(), body.rotation())
                                      : nullptr;
    // Must come before TakeBookedDrops below, which hands the ragdoll what was booked here.
    if (EnemyRewards* rewards = enemyRewards.get()) rewards->RewardSetup(isHeadshot);
    if (ragdoll) {
        if (auto* test = ragdoll->GetComponent<TestRagdoll>()) {
            test->isHeadshot = isHeadshot;
            test->TakeBookedDrops();
        }
        CopyTransformsRecurse(body, *ragdoll);
        world().Destroy(ragdoll, 8);
    }
    // Destruction waits a second, so the zombie is also deactivated at once. Otherwise it would
    // stand in the same place as its ragdoll until then.
    world().Destroy(&gameObject(), 1);
    gameObject().SetActive(false);
}

void DamageManager::CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst) {
    CopyPoseRecurse(src, dst, false);
}

void DamageManager::Fields(engine::FieldVisitor& v) {
    v.field("healthSlider", healthSlider);
    v.field("deadReplacement", deadReplacement);
    v.field("profile", profile);
    v.field("hitsound", hitsound);
    v.field("hp", hp);
    v.field("Score", Score);
    v.field("distancedamage", distancedamage);
    v.field("maxHP", maxHP);
    v.field("isDead", isDead);
    v.field("hitPos", hitPos);
    v.field("enemyRewards", enemyRewards);
    v.field("particles", particles);
    v.field("damage", damage);
    // The cast picks one of the two overloads, as the bare name would be ambiguous.
    v.op("ApplyDamage", this,
         static_cast<void (DamageManager::*)(int, engine::Vector3, bool, bool)>(&DamageManager::ApplyDamage));
    v.op("RagdollDie", this, &DamageManager::RagdollDie);
}

}  // namespace game

namespace engine {
// A missing profile reads as an empty value, so the type is not looked up through null.
Value FieldTraits<game::EnemyProfileRef>::get(const game::EnemyProfileRef& profile) {
    return profile ? Value(game::EnemyTypeName(profile->type)) : Value();
}
}  // namespace engine
