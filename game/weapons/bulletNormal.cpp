/*
 * Launches a bullet once and settles its damage in one collision. Start sets the velocity and
 * books the timed removal; after that OnCollisionEnter decides what a contact means. The spent_
 * flag ties the contacts together: the first one that counts sets it, and later ones are ignored.
 */
#include "game/weapons/bulletNormal.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/RFPS_DamageManager.h"
#include "game/gameplay/FPSPlayer.h"

namespace game {

namespace {

bool IsBodyPart(const engine::GameObject& object) {
    return object.CompareTag("Legs") || object.CompareTag("Body") || object.CompareTag("Head");
}

}  // namespace

void bulletNormal::Start() {
    initialVelocity = transform().forward() * MuzzleVelocity;
    if (!rig) rig = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rig.get()) {
        body->mass = 0.01f;
        body->drag = 0;
        body->angularDrag = 0;
        body->setVelocity(initialVelocity);
    }
    world().Destroy(&gameObject(), LifeTime);
}

void bulletNormal::OnCollisionEnter(const engine::Collision& collision) {
    if (spent_ || !collision.gameObject) return;
    engine::GameObject& hit = *collision.gameObject;
    engine::GameObject& root = hit.transform().root().gameObject();
    // Returning before spent_ is set keeps the bullet live, so touching its own shooter does not
    // use it up.
    if (shooter && &root == &shooter->transform().root().gameObject()) return;
    spent_ = true;

    // Stays empty for a bulletType outside the two cases; such a bullet damages nothing but is
    // still destroyed.
    std::string_view side;
    switch (bulletType) {
        case BulletType::enemyBullet:
            if (hit.CompareTag("Player"))
                if (auto* player = hit.GetComponent<FPSPlayer>()) player->ApplyDamage(Damage, nullptr, false);
            side = "PlayerFriend";
            break;
        case BulletType::friendBullet: side = "NPC"; break;
    }
    if (!side.empty() && root.CompareTag(side) && IsBodyPart(hit))
        if (auto* part = hit.GetComponent<RFPS_DamageManager>()) part->ApplyDamage(static_cast<int>(Damage));
    world().Destroy(&gameObject());
}

void bulletNormal::Fields(engine::FieldVisitor& v) {
    v.field("initialVelocity", initialVelocity);
    v.field("MuzzleVelocity", MuzzleVelocity);
    v.field("LifeTime", LifeTime);
    v.field("Damage", Damage);
    v.field("rig", rig);
    v.field("bulletType", bulletType);
    v.field("shooter", shooter);
}

}  // namespace game
