// CharacterController::Move: collide and slide, in three passes (up by the step offset, along,
// down again), each a few sweeps of the capsule grown by the skin width.
#include <algorithm>
#include <cmath>
#include <optional>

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
    CharacterSweep(const CharacterFilter& filter, const btVector3& direction)
        : filter_(filter), direction_(direction) {}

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
        const ColliderSlot* c = PhysicsScene::colliderAt(
            selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(), selfFirst ? index1 : index0);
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

/// One try at a move: where the capsule's centre ended and the CollisionFlags it raised.
struct Outcome {
    Vector3 centre;
    int flags = CollisionFlags::None;
};

// The steps of one CharacterController::Move, over the capsule's shapes and the Bullet world.
class CharacterMotor {
public:
    CharacterMotor(btCollisionWorld& world, const CharacterFilter& filter, const CharacterController& cc,
                   const Vector3& motion)
        : world_(world),
          filter_(filter),
          radius_(std::max(cc.radius, 1e-3f)),
          height_(std::max(cc.height, 2.0f * radius_)),
          skin_(std::max(cc.skinWidth, 1e-4f)),
          cosLimit_(std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad)),
          swept_(radius_ + skin_, height_ - 2.0f * radius_),
          body_(radius_, height_ - 2.0f * radius_),
          motion_(motion),
          horizontal_(motion.x, 0, motion.z),
          intended_(horizontal_.normalized()) {}

    /// Something moved into the capsule (or it grew): the centre pushed out of it.
    Vector3 recoverFromPenetration(Vector3 centre) {
        for (int i = 0; i < kRecoverIterations; ++i) {
            btCollisionObject probe;
            probe.setCollisionShape(&body_);
            probe.setWorldTransform(btTransform(kUpright, toBt(centre)));
            PenetrationProbe contacts(filter_, &probe);
            world_.contactTest(&probe, contacts);
            if (!contacts.any) break;
            centre += fromBt(contacts.push);
        }
        return centre;
    }

    /// The move with a step up by `stepOffset` when it may climb, or else (or when the step
    /// wedges the capsule under a low ceiling or edge and the level move gets further) the
    /// level move.
    Outcome move(const Vector3& centre, bool mayStep, float stepOffset) {
        const bool stepping = mayStep && motion_.y <= 0 && horizontal_.sqrMagnitude() > 1e-12f && stepOffset > 0;
        Outcome outcome = attempt(centre, stepping ? stepOffset : 0.0f);
        if (!stepping) return outcome;
        auto progress = [&](const Outcome& o) { return Vector3::Dot(o.centre - centre, intended_); };
        if (progress(outcome) < horizontal_.magnitude() - 1e-4f) {
            Outcome level = attempt(centre, 0.0f);
            if (progress(level) > progress(outcome) + 1e-4f) outcome = level;
        }
        return outcome;
    }

private:
    static inline const btQuaternion kUpright = btQuaternion::getIdentity();

    // Up (step offset and upward motion), along (sliding over walkable slopes and along walls,
    // never up them), down (by what was climbed plus the downward motion, landing on walkable
    // ground or sliding off steeper ground).
    Outcome attempt(Vector3 centre, float stepOffset) {
        Outcome outcome{centre};
        const float climbed = rise(outcome, stepOffset);
        slideAlong(outcome);
        descend(outcome, climbed);
        return outcome;
    }

    /// Moves up by the step offset plus the upward motion; returns how much of the step it climbed.
    float rise(Outcome& ioOutcome, float stepOffset) {
        const float up = stepOffset + std::max(motion_.y, 0.0f);
        if (up <= 0) return 0;
        float moved = up;
        if (auto hit = sweep(ioOutcome.centre, {0, up, 0})) {
            moved = std::max(hit->distance - kBackOff, 0.0f);
            if (motion_.y > 0 && moved < up) ioOutcome.flags |= CollisionFlags::Above;
        }
        ioOutcome.centre.y += moved;
        return std::min(moved, stepOffset);
    }

    void slideAlong(Outcome& ioOutcome) {
        Vector3 remaining = horizontal_;
        for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-12f; ++i) {
            Vector3 left;
            auto hit = advance(ioOutcome.centre, remaining, left);
            if (!hit) break;
            Vector3 n = hit->normal;
            if (n.y < -kGrazing) ioOutcome.flags |= CollisionFlags::Above;
            if (n.y < cosLimit_) {
                ioOutcome.flags |= CollisionFlags::Sides;
                n = Vector3{n.x, 0, n.z}.normalized();
                if (n.sqrMagnitude() == 0) break;
            }
            remaining = left - n * Vector3::Dot(left, n);
            if (Vector3::Dot(remaining, intended_) <= 0) break;
        }
    }

    void descend(Outcome& ioOutcome, float climbed) {
        const float down = climbed + std::max(-motion_.y, 0.0f);
        if (down <= 0) return;
        Vector3 fall{0, -down, 0};
        for (int i = 0; i < kSlideIterations && fall.sqrMagnitude() > 1e-12f; ++i) {
            Vector3 left;
            auto hit = advance(ioOutcome.centre, fall, left);
            if (!hit) break;
            const Vector3 n = hit->normal;
            if (n.y >= cosLimit_) {
                ioOutcome.flags |= CollisionFlags::Below;
                break;
            }
            ioOutcome.flags |= CollisionFlags::Sides;
            fall = left - n * Vector3::Dot(left, n);
            if (fall.y >= 0) break;
        }
    }

    /// Moves `ioCentre` by `delta` up to the first obstacle, which it returns with what is left
    /// of delta in `outLeft`.
    std::optional<Hit> advance(Vector3& ioCentre, const Vector3& delta, Vector3& outLeft) {
        auto hit = sweep(ioCentre, delta);
        if (!hit) {
            ioCentre += delta;
            return std::nullopt;
        }
        const float length = delta.magnitude();
        const Vector3 dir = delta / length;
        ioCentre += dir * std::max(hit->distance - kBackOff, 0.0f);
        outLeft = dir * std::max(length - hit->distance, 0.0f);
        return hit;
    }

    /// The first obstacle the skin-grown capsule meets going from `from` by `delta`.
    std::optional<Hit> sweep(const Vector3& from, const Vector3& delta) {
        const float length = delta.magnitude();
        if (length < 1e-7f) return std::nullopt;
        CharacterSweep cb(filter_, toBt(delta / length));
        world_.convexSweepTest(&swept_, btTransform(kUpright, toBt(from)), btTransform(kUpright, toBt(from + delta)),
                               cb);
        if (!cb.collider) return std::nullopt;
        return Hit{cb.m_closestHitFraction * length, fromBt(cb.normal)};
    }

    btCollisionWorld& world_;
    const CharacterFilter& filter_;
    const float radius_, height_, skin_, cosLimit_;
    btCapsuleShape swept_, body_;
    const Vector3 motion_, horizontal_, intended_;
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

    Transform& t = cc.transform();
    const Vector3 offset = t.rotation() * cc.center;
    const Vector3 startFeet = t.position();
    const CharacterFilter filter{*this, *slot};
    CharacterMotor motor(*dynamics_, filter, cc, motion);
    const Outcome outcome = motor.move(motor.recoverFromPenetration(startFeet + offset), cc.isGrounded(),
                                       cc.stepOffset);

    t.setPosition(outcome.centre - offset);
    outDisplacement = t.position() - startFeet;
    slot->placedPosition = t.position();
    slot->placedRotation = t.rotation();
    slot->placedCenter = cc.center;
    slot->object->setWorldTransform(shapePose(*slot));
    dynamics_->updateSingleAabb(slot->object.get());
    return outcome.flags;
}

}  // namespace engine::detail
