/*
 * Resolves gunshots and melee swings as rays, each finished within the call that casts it. Both
 * kinds pass through TakeAim, Cast and Strike, and then the hit object's tag picks a handler for
 * the effect and any further damage. Strike comes before the tag test, so an object whose tag has
 * no handler still gets the push and the "Damage" message.
 */
#include "game/weapons/raycastfire.h"

#include <cmath>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/RFPS_DamageManager.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/WaveSystem.h"

namespace game {

namespace {

// The melee ray uses these four values instead of the tuning fields, so a weapon's own range,
// spread, force and damage do not change it.
constexpr float kMeleeRange = 3;
constexpr float kMeleeSpread = 0.1f;
constexpr float kMeleeForce = 500;
constexpr float kMeleeDamage = 50;

// Case matters: "Head" is a soldier's part, while "head" goes to BodyHit in firebullet.
bool IsSoldierPart(std::string_view tag) { return tag == "Legs" || tag == "Body" || tag == "Head"; }

struct Axes {
    engine::Vector3 forward, up, right;
};

// The rotated unit axes, read straight off the rotation matrix of a unit quaternion.
Axes AxesOf(const engine::Quaternion& q) {
    // For the identity (0, 0, 0, 1) this gives forward (0, 0, 1), up (0, 1, 0) and right (1, 0,
    // 0). A quaternion of another length would give axes that are not of unit length.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)},
            {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
            {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)}};
}

}  // namespace

void raycastfire::fire() {
    // Each ray delivers its damage and messages before the next is cast, so later rays of a shot
    // meet what the earlier ones left.
    for (int i = 0; i < projectilecount; ++i) firebullet();
}

raycastfire::Aim raycastfire::TakeAim(float spread) {
    // One walk up the hierarchy for the rotation, and all three axes from it.
    const engine::Transform& t = transform();
    const Axes axes = AxesOf(t.rotation());
    // The two draws are separate statements because C++ does not fix the order of calls inside one
    // sum. With both at 0.1 the ray leaves the axis by about 8 degrees.
    const float a = random().range(-spread, spread);
    const float b = random().range(-spread, spread);
    const engine::Vector3 direction = axes.forward + axes.up * a + axes.right * b;
    return {t.position(), axes.forward, direction.normalized()};
}

std::optional<engine::RaycastHit> raycastfire::Cast(const Aim& aim, float length) {
    if (!physics_) physics_ = &world().system<engine::PhysicsWorld>();
    auto hit = physics_->Raycast(aim.origin, aim.direction, length);
    // A hit without an object counts as a miss, which is why Strike and the handlers use
    // gameObject without a check.
    if (hit && !hit->gameObject) hit.reset();
    return hit;
}

void raycastfire::Strike(const engine::RaycastHit& hit, const engine::Vector3& forward, float push, float amount) {
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(forward * push, hit.point);
    hit.gameObject->SendMessageUpwards("Damage", amount, engine::SendOptions::DontRequireReceiver);
}

void raycastfire::firebullet() {
    const Aim aim = TakeAim(inaccuracy);
    const auto hit = Cast(aim, range);
    if (!hit) return;
    Strike(*hit, aim.forward, force, damage);

    // The tag is read after Strike, so a "Damage" receiver that changes it also changes the effect
    // chosen here.
    const std::string_view tag = hit->gameObject->tag();
    // Body hits take whole numbers, and the cut comes before the doubling: damage 12.9 gives 12 on
    // "flesh" and 24 on "head". Soldiers and the "Damage" message get the full 12.9.
    const auto trunc = static_cast<int>(damage);
    if (tag == "Untagged") SurfaceImpact(impactnormal, *hit);
    else if (tag == "concrete") SurfaceImpact(impactconcrete, *hit);
    else if (tag == "nodecal") SurfaceImpact(impactnodecal, *hit);
    else if (tag == "metal") SurfaceImpact(impactmetal, *hit);
    else if (tag == "wood") SurfaceImpact(impactwood, *hit);
    else if (tag == "water") SurfaceImpact(impactwater, *hit);
    else if (tag == "glass") SurfaceImpact(impactglass, *hit);
    else if (tag == "flesh") BodyHit(*hit, trunc, false);
    else if (tag == "head") BodyHit(*hit, 2 * trunc, true);
    else if (IsSoldierPart(tag)) SoldierHit(*hit, aim, damage);
}

void raycastfire::fireMelee() {
    const Aim aim = TakeAim(kMeleeSpread);
    const auto hit = Cast(aim, kMeleeRange);
    if (!hit) return;
    Strike(*hit, aim.forward, kMeleeForce, kMeleeDamage);
    // "flesh" gets only blood here, without BodyHit and its "hitvector" message. A lower-case
    // "head" falls through to the last branch and is marked like a surface.
    if (IsSoldierPart(hit->gameObject->tag())) SoldierHit(*hit, aim, kMeleeDamage);
    else if (hit->gameObject->CompareTag("flesh")) PlaceImpact(impactblood, *hit);
    else SurfaceImpact(impactmelee, *hit);
}

void raycastfire::BloodImpact() {}

engine::GameObject* raycastfire::PlaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit) {
    if (!impact) return nullptr;
    const engine::Quaternion upright = engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal);
    engine::GameObject* made = world().Instantiate(impact, hit.point, upright);
    if (!made) return nullptr;
    // The draw comes after both early returns, so a missing template uses up no random number.
    const float yaw = static_cast<float>(random().range(-90, 90));
    engine::Transform& t = made->transform();
    // Multiplying on the right turns the impact about its own up axis, which is the surface
    // normal. On the left it would turn about the world's up and tilt off the surface.
    t.setLocalRotation(t.localRotation() * engine::Quaternion::Euler(0, yaw, 0));
    return made;
}

void raycastfire::SurfaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit) {
    // Parented so the mark rides along with what it marks (a door, a rolling barrel).
    if (engine::GameObject* made = PlaceImpact(impact, hit))
        made->transform().SetParent(&hit.gameObject->transform(), true);
}

void raycastfire::BodyHit(const engine::RaycastHit& hit, int amount, bool headshot) {
    engine::GameObject& part = *hit.gameObject;
    if (auto* damageManager = part.GetComponentInParent<DamageManager>())
        damageManager->ApplyDamage(amount, part.transform().position(), false, headshot);
    // This is sent even when no DamageManager was found above the part.
    part.SendMessageUpwards("hitvector", hit.point, engine::SendOptions::DontRequireReceiver);

    // Looked up again: the hit may have replaced the zombie.
    auto* damageManager = part.GetComponentInParent<DamageManager>();
    if (!damageManager) return;
    // hp is read after the damage, so the killing hit itself takes the burst branch. If the wave
    // system or its burst template is missing, a kill shows no effect, as it does not fall back to
    // impactblood.
    if (damageManager->hp > 0) {
        if (!impactblood) return;
        const engine::Quaternion rotation = headshot ? engine::Quaternion::Euler(0, part.transform().rotation().y, 0)
                                                     : engine::Quaternion::Euler(-90, 0, 90);
        world().Instantiate(impactblood, hit.point, rotation);
    } else if (WaveSystem* waves = WaveSystem::instance.get(); waves && waves->bloodExplosion) {
        world().Instantiate(waves->bloodExplosion, hit.point, engine::Quaternion::Euler(0, 0, 1));
    }
}

void raycastfire::SoldierHit(const engine::RaycastHit& hit, const Aim& aim, float amount) {
    // The player's fire never hurts the soldiers on the player's side.
    if (hit.gameObject->transform().root().gameObject().CompareTag("PlayerFriend")) return;
    // The component is looked for on the part itself, not on its ancestors as in BodyHit, and
    // blood appears even without one. The direction passed on is the unspread axis, not the ray's
    // own.
    if (auto* part = hit.gameObject->GetComponent<RFPS_DamageManager>())
        part->ApplyDamage(amount, aim.forward, aim.origin, &transform(), true, false);
    PlaceImpact(impactblood, hit);
}

void raycastfire::Fields(engine::FieldVisitor& v) {
    v.field("force", force);
    v.field("damage", damage);
    v.field("range", range);
    // The count carries limits because fire casts that many rays in a single call.
    v.field("projectilecount", projectilecount, kProjectileCountRange);
    v.field("inaccuracy", inaccuracy);
    v.field("impactnormal", impactnormal);
    v.field("impactconcrete", impactconcrete);
    v.field("impactwood", impactwood);
    v.field("impactblood", impactblood);
    v.field("impactwater", impactwater);
    v.field("impactmetal", impactmetal);
    v.field("impactglass", impactglass);
    v.field("impactmelee", impactmelee);
    v.field("impactnodecal", impactnodecal);
    v.op("fire", this, &raycastfire::fire);
    v.op("firebullet", this, &raycastfire::firebullet);
    v.op("fireMelee", this, &raycastfire::fireMelee);
    v.op("BloodImpact", this, &raycastfire::BloodImpact);
}

}  // namespace game
