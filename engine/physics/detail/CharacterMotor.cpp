// CharacterController::Move: collide and slide, in three passes (up by the step offset, along,
// down again), each a few sweeps of the capsule grown by the skin width.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/SweepCallback.h"

namespace engine::detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Stop this far short of a hit so the next sweep starts clear of it.
constexpr float kBackOff = 1e-4f;
// Hits that the motion grazes or leaves are not obstacles (the capsule rests against them).
constexpr float kGrazing = 1e-3f;
// Overlaps shallower than this are left alone.
constexpr float kPenetrationSlop = 1e-3f;

// What a character bumps into: solid colliders its layer meets, outside its own hierarchy.
struct CharacterFilter {
    const PhysicsScene& scene;
    const ColliderSlot& self;

    const Transform& own() const { return self.collider->transform(); }
    bool object(const ProxyInfo& info) const {
        if (&info == &self.proxy || info.trigger) return false;
        return scene.layerBitsCollide(LayerBit(self.layer), info.layerBits);
    }
    bool collider(const ColliderSlot& c) const {
        if (&c == &self || c.trigger || !scene.layersCollide(self.layer, c.layer)) return false;
        return !c.collider->bodyObject().transform().IsChildOf(own()) && !c.collider->transform().IsChildOf(own());
    }
    static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

class CharacterSweep : public SweepCallback {
public:
    CharacterSweep(const CharacterFilter& filter, const btVector3& direction) : filter_(filter), direction_(direction) {}

protected:
    bool acceptsObject(const ProxyInfo& info) const override { return filter_.object(info); }
    bool acceptsHit(const ColliderSlot& c, const btVector3& normal, btScalar) const override {
        return filter_.collider(c) && normal.dot(direction_) < -kGrazing;
    }

private:
    const CharacterFilter& filter_;
    btVector3 direction_;
};

struct PenetrationProbe : btCollisionWorld::ContactResultCallback {
    PenetrationProbe(const CharacterFilter& f, const btCollisionObject* probe) : filter(f), self(probe) {}
    const CharacterFilter& filter;
    const btCollisionObject* self;
    btVector3 push{0, 0, 0};
    bool any = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ProxyInfo* info = PhysicsScene::infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return info && filter.object(*info);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > -kPenetrationSlop) return 0;
        const bool selfFirst = w0->getCollisionObject() == self;
        const ColliderSlot* c = PhysicsScene::colliderAt(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                                         selfFirst ? index1 : index0);
        if (!c || !filter.collider(*c)) return 0;
        // The normal points from the second object to the first: out of the obstacle when the
        // probe is first.
        const btVector3 out = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        push += out * -cp.getDistance();
        any = true;
        return 0;
    }
};

struct Hit {
    float distance;
    Vector3 normal;
};

}  // namespace

int PhysicsScene::moveCharacter(CharacterController& cc, const Vector3& motion, Vector3& outDisplacement) {
    outDisplacement = Vector3();
    prepareQuery();
    ColliderSlot* slot = cc.slot_;
    if (!slot || !slot->object) return CollisionFlags::None;
    if (!(shapeKeyOf(cc, Vector3::one()) == slot->key)) {
        // Height or radius changed since the last sync: re-place now, the sweeps need the new shape.
        slot->unplaced = structureDirty_ = true;
        syncStructure();
        if (!slot->object) return CollisionFlags::None;
    }

    const float radius = std::max(cc.radius, 1e-3f);
    const float height = std::max(cc.height, 2.0f * radius);
    const float skin = std::max(cc.skinWidth, 1e-4f);
    const float cosLimit = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    btCapsuleShape swept(radius + skin, height - 2.0f * radius);
    btCapsuleShape body(radius, height - 2.0f * radius);
    const CharacterFilter filter{*this, *slot};
    const btQuaternion upright = btQuaternion::getIdentity();

    Transform& t = cc.transform();
    const Vector3 offset = t.rotation() * cc.center;
    const Vector3 startFeet = t.position();
    Vector3 pos = startFeet + offset;

    auto sweep = [&](const Vector3& from, const Vector3& delta) -> std::optional<Hit> {
        const float length = delta.magnitude();
        if (length < 1e-7f) return std::nullopt;
        CharacterSweep cb(filter, toBt(delta / length));
        dynamics_->convexSweepTest(&swept, btTransform(upright, toBt(from)), btTransform(upright, toBt(from + delta)),
                                   cb);
        if (!cb.collider) return std::nullopt;
        return Hit{cb.m_closestHitFraction * length, fromBt(cb.normal)};
    };

    // Moves `pos` by `delta` up to the first obstacle, which it returns with what is left of delta.
    auto advance = [&](Vector3& pos, const Vector3& delta, Vector3& outLeft) -> std::optional<Hit> {
        auto hit = sweep(pos, delta);
        if (!hit) {
            pos += delta;
            return std::nullopt;
        }
        const float length = delta.magnitude();
        const Vector3 dir = delta / length;
        pos += dir * std::max(hit->distance - kBackOff, 0.0f);
        outLeft = dir * std::max(length - hit->distance, 0.0f);
        return hit;
    };

    // Something moved into the capsule (or it grew): push it out before sweeping.
    for (int i = 0; i < kRecoverIterations; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(&body);
        probe.setWorldTransform(btTransform(upright, toBt(pos)));
        PenetrationProbe contacts(filter, &probe);
        dynamics_->contactTest(&probe, contacts);
        if (!contacts.any) break;
        pos += fromBt(contacts.push);
    }

    const Vector3 horizontal{motion.x, 0, motion.z};
    const Vector3 intended = horizontal.normalized();
    struct Outcome {
        Vector3 pos;
        int flags = CollisionFlags::None;
    };
    // One try at the move: up (step offset and upward motion), along (sliding over walkable
    // slopes and along walls, never up them), down (by what was climbed plus the downward
    // motion, landing on walkable ground or sliding off steeper ground).
    auto attempt = [&](Vector3 pos, float stepUp) {
        int flags = CollisionFlags::None;
        float climbed = 0;
        if (const float up = stepUp + std::max(motion.y, 0.0f); up > 0) {
            float moved = up;
            if (auto hit = sweep(pos, {0, up, 0})) {
                moved = std::max(hit->distance - kBackOff, 0.0f);
                if (motion.y > 0 && moved < up) flags |= CollisionFlags::Above;
            }
            pos.y += moved;
            climbed = std::min(moved, stepUp);
        }
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-12f; ++i) {
            Vector3 left;
            auto hit = advance(pos, remaining, left);
            if (!hit) break;
            Vector3 n = hit->normal;
            if (n.y < -kGrazing) flags |= CollisionFlags::Above;
            if (n.y < cosLimit) {
                flags |= CollisionFlags::Sides;
                n = Vector3{n.x, 0, n.z}.normalized();
                if (n.sqrMagnitude() == 0) break;
            }
            remaining = left - n * Vector3::Dot(left, n);
            if (Vector3::Dot(remaining, intended) <= 0) break;
        }
        if (const float down = climbed + std::max(-motion.y, 0.0f); down > 0) {
            Vector3 fall{0, -down, 0};
            for (int i = 0; i < kSlideIterations && fall.sqrMagnitude() > 1e-12f; ++i) {
                Vector3 left;
                auto hit = advance(pos, fall, left);
                if (!hit) break;
                const Vector3 n = hit->normal;
                if (n.y >= cosLimit) {
                    flags |= CollisionFlags::Below;
                    break;
                }
                flags |= CollisionFlags::Sides;
                fall = left - n * Vector3::Dot(left, n);
                if (fall.y >= 0) break;
            }
        }
        return Outcome{pos, flags};
    };

    const bool stepping = cc.isGrounded() && motion.y <= 0 && horizontal.sqrMagnitude() > 1e-12f && cc.stepOffset > 0;
    Outcome outcome = attempt(pos, stepping ? cc.stepOffset : 0.0f);
    if (stepping) {
        // Stepping up can wedge the capsule under a low ceiling or edge: keep whichever of the
        // stepped and the level move got further.
        auto progress = [&](const Outcome& o) { return Vector3::Dot(o.pos - pos, intended); };
        if (progress(outcome) < horizontal.magnitude() - 1e-4f) {
            Outcome level = attempt(pos, 0.0f);
            if (progress(level) > progress(outcome) + 1e-4f) outcome = level;
        }
    }
    pos = outcome.pos;
    const int flags = outcome.flags;

    t.setPosition(pos - offset);
    outDisplacement = t.position() - startFeet;
    slot->placedPosition = t.position();
    slot->placedRotation = t.rotation();
    slot->placedCenter = cc.center;
    slot->object->setWorldTransform(shapePose(*slot));
    dynamics_->updateSingleAabb(slot->object.get());
    return flags;
}

}  // namespace engine::detail
