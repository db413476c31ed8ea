// Trigger and collision events: which collider pairs touch after a step, and the callbacks.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Bullet keeps contact points slightly before shapes meet and already slows bodies for them,
// so a solid pair touches from the first point (within this distance): its collision then
// carries the velocity of the approach, and a resting body does not flicker in and out of
// contact. A trigger pair touches only when the shapes overlap.
constexpr float kSolidContactDistance = 0.02f;
// A trigger point counts from distance 0 downwards: one at 0.01 would already join a solid pair
// but leaves a trigger pair apart.
constexpr float kTriggerContactDistance = 0.0f;

// Solid pairs have an enter but neither stay nor exit, so a solid contact that ends just drops out
// of touching_ without an event.
enum class EventKind { TriggerExit, TriggerEnter, TriggerStay, CollisionEnter };

// Holds copies of the contact data, because the slots a Touch points to can be freed by hooks that
// run before this event's turn. Side a is the collider with the lower serial, and the three
// vectors run in parallel: index i in each describes the same contact point.
struct Event {
    EventKind kind;
    Handle<Collider> a, b;
    // A collider that leaves and re-enters the scene gets a new serial, so comparing serials keeps
    // an old event from reaching the new membership.
    uint64_t serialA = 0, serialB = 0;
    std::vector<Vector3> points, normalsTowardA;
    std::vector<float> separations;
    Vector3 velocityA, velocityB;
};

// Calls `hook` on the enabled components of the listening objects. Hooks may switch objects
// off or destroy them (even at once), so everything is held by handle and re-checked.
template <class Hook>
void notify(const std::array<GameObject*, 2>& objects, Hook&& hook) {
    // The second entry from listeners() may be null, which the check on go below skips.
    const std::array<Handle<GameObject>, 2> held{objects[0], objects[1]};
    for (const auto& object : held) {
        GameObject* go = object.get();
        if (!go || go->isDestroyed() || !go->activeInHierarchy()) continue;
        // The handles are gathered before the first hook runs, since a hook that adds or removes
        // components would otherwise change the list being walked. A component added meanwhile
        // misses this event.
        std::vector<Handle<Component>> components;
        components.reserve(go->components().size());
        for (const auto& c : go->components()) components.emplace_back(c.get());
        for (const auto& h : components)
            if (Component* c = h.get(); c && c->isActiveAndEnabled()) hook(*c);
    }
}

// Takes the velocity applyForces stored before the solver ran, so an impact reports the speed of
// the approach and not what was left after it. The host is asked because a guest body is not
// simulated itself; a collider with no body counts as still.
Vector3 bodyVelocity(const ColliderSlot& c) { return c.host ? c.host->preStepVelocity : Vector3(); }

// Builds one side's view of the event. With A moving at (3, 0, 0) into a resting B, A is told a
// relative velocity of (-3, 0, 0) and B one of (3, 0, 0).
Collision collisionFor(const ColliderSlot& self, const ColliderSlot& other, const Event& e, bool selfIsA) {
    Collision out;
    out.collider = other.collider;
    // Names the collider's own Rigidbody, even when that body rides on a host.
    out.rigidbody = other.body ? other.body->rb : nullptr;
    out.gameObject = &other.collider->bodyObject();
    out.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    for (std::size_t i = 0; i < e.points.size(); ++i) {
        ContactPoint p;
        p.point = e.points[i];
        // Flipped for side B, so in either view the normal points towards the collider receiving
        // the event.
        p.normal = selfIsA ? e.normalsTowardA[i] : -e.normalsTowardA[i];
        p.thisCollider = self.collider;
        p.otherCollider = other.collider;
        p.separation = e.separations[i];
        out.contacts.push_back(p);
    }
    return out;
}

}  // namespace

// Writes outSlot on success and leaves it alone otherwise, so callers must not read it after a
// false result.
bool PhysicsScene::stillIn(const Handle<Collider>& h, uint64_t serial, const ColliderSlot*& outSlot) {
    const Collider* c = h.get();
    if (!c || !c->slot_ || c->slot_->serial != serial) return false;
    outSlot = c->slot_;
    return true;
}

// Meant to run right after a Bullet step, while the manifolds describe it. Points from several
// manifolds between the same two colliders merge into one Touch, keyed by their serials.
std::map<PhysicsScene::PairKey, PhysicsScene::Touch> PhysicsScene::collectTouches() const {
    std::map<PairKey, Touch> now;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // The wider of the two limits is tested first; whether the pair needs the tighter
            // trigger limit is known once its colliders are.
            if (p.getDistance() > kSolidContactDistance) continue;
            // The point's child index finds the collider within a compound, so two parts of one
            // body make separate pairs.
            ColliderSlot* c0 = colliderAt(m->getBody0(), p.m_index0);
            ColliderSlot* c1 = colliderAt(m->getBody1(), p.m_index1);
            // The broadphase compared the combined layers of whole bodies, so the two colliders'
            // own layers still have to be checked here.
            if (!c0 || !c1 || c0 == c1 || !layersCollide(c0->layer, c1->layer)) continue;
            // Ordering by serial gives a pair the same key whichever way round Bullet lists it:
            // serials 9 and 4 become {4, 9}, with the normal negated to point towards 4.
            const bool swapped = c0->serial > c1->serial;
            ColliderSlot* a = swapped ? c1 : c0;
            ColliderSlot* b = swapped ? c0 : c1;
            const bool trigger = a->trigger || b->trigger;
            if (trigger && p.getDistance() > kTriggerContactDistance) continue;
            Touch& t = now[{a->serial, b->serial}];
            if (!t.a) {
                t.a = a;
                t.b = b;
                t.trigger = trigger;
            }
            // Trigger hooks receive just the other collider, so no contact samples are kept for
            // these pairs.
            if (t.trigger) continue;
            // Bullet's normal points from body1 towards body0.
            const Vector3 normal = fromBt(p.m_normalWorldOnB);
            t.contacts.push_back({fromBt(p.getPositionWorldOnB()), swapped ? -normal : normal, p.getDistance()});
        }
    }
    return now;
}

// Compares the new touches with the previous ones, turns the differences into self-contained
// events, and then dispatches them. Hooks may therefore add or remove colliders without disturbing
// a loop over the maps.
void PhysicsScene::raiseEvents(std::map<PairKey, Touch> now) {
    std::vector<Event> exits, enters, stays;
    auto makeEvent = [](EventKind kind, const Touch& t) {
        Event e{kind,
                Handle<Collider>(t.a->collider),
                Handle<Collider>(t.b->collider),
                t.a->serial,
                t.b->serial,
                {},
                {},
                {},
                bodyVelocity(*t.a),
                bodyVelocity(*t.b)};
        for (const ContactSample& s : t.contacts) {
            e.points.push_back(s.point);
            e.normalsTowardA.push_back(s.normalTowardA);
            e.separations.push_back(s.separation);
        }
        return e;
    };
    // The slots in old pairs are still valid, because removing a collider first takes its pairs
    // out of touching_ through takeExitsOf.
    for (const auto& [key, old] : touching_)
        if (old.trigger && !now.contains(key)) exits.push_back(makeEvent(EventKind::TriggerExit, old));
    for (const auto& [key, t] : now) {
        const bool wasTouching = touching_.contains(key);
        if (!wasTouching)
            enters.push_back(makeEvent(t.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, t));
        else if (t.trigger) stays.push_back(makeEvent(EventKind::TriggerStay, t));
    }
    // Stored before the first hook runs: a hook that removes a collider must find this step's
    // pairs here, or a trigger just entered would get no exit.
    touching_ = std::move(now);

    auto dispatch = [&](const Event& e) {
        const ColliderSlot* sa = nullptr;
        const ColliderSlot* sb = nullptr;
        // An earlier event's hooks may have removed either side, in which case this event is
        // dropped for both.
        if (!stillIn(e.a, e.serialA, sa) || !stillIn(e.b, e.serialB, sb)) return;
        // The second side hears the event if it is still in and the first collider still exists
        // (an exit is news even when the first side has left meanwhile).
        auto secondSide = [&](bool needFirstIn) {
            if (!stillIn(e.b, e.serialB, sb) || !e.a.get()) return false;
            return !needFirstIn || stillIn(e.a, e.serialA, sa);
        };
        switch (e.kind) {
            case EventKind::TriggerExit:
                notify(listeners(*sa), [&](Component& c) { c.OnTriggerExit(*sb->collider); });
                // The first side is reached through its handle, not sa, because its slot may have
                // been freed by the hooks just run.
                if (secondSide(false)) notify(listeners(*sb), [&](Component& c) { c.OnTriggerExit(*e.a.get()); });
                break;
            case EventKind::TriggerEnter:
                notify(listeners(*sa), [&](Component& c) { c.OnTriggerEnter(*sb->collider); });
                if (secondSide(true)) notify(listeners(*sb), [&](Component& c) { c.OnTriggerEnter(*sa->collider); });
                break;
            case EventKind::TriggerStay:
                notify(listeners(*sa), [&](Component& c) { c.OnTriggerStay(*sb->collider); });
                if (secondSide(true)) notify(listeners(*sb), [&](Component& c) { c.OnTriggerStay(*sa->collider); });
                break;
            case EventKind::CollisionEnter: {
                // Both views are made while both slots are known to be in; hooks of the first side
                // could end that.
                const Collision forA = collisionFor(*sa, *sb, e, true);
                const Collision forB = collisionFor(*sb, *sa, e, false);
                notify(listeners(*sa), [&](Component& c) { c.OnCollisionEnter(forA); });
                if (secondSide(true)) notify(listeners(*sb), [&](Component& c) { c.OnCollisionEnter(forB); });
                break;
            }
        }
    };
    for (const Event& e : exits) dispatch(e);
    for (const Event& e : enters) dispatch(e);
    for (const Event& e : stays) dispatch(e);
}

// Forgets the pairs of a collider about to leave and returns its trigger partners, so that the
// exits can be raised once its slot is gone. Solid pairs are dropped without an event.
std::vector<PhysicsScene::PendingExit> PhysicsScene::takeExitsOf(const ColliderSlot& c) {
    std::vector<PendingExit> exits;
    for (auto it = touching_.begin(); it != touching_.end();) {
        const Touch& t = it->second;
        if (t.a != &c && t.b != &c) {
            ++it;
            continue;
        }
        if (t.trigger) {
            const ColliderSlot* other = t.a == &c ? t.b : t.a;
            exits.push_back({Handle<Collider>(other->collider), other->serial});
        }
        it = touching_.erase(it);
    }
    return exits;
}

// Runs after the leaving collider's slot has been freed, which is why its listeners and partners
// were collected beforehand and are passed in.
void PhysicsScene::raiseExits(Collider& leaving, const std::array<GameObject*, 2>& leavingListeners,
                              const std::vector<PendingExit>& exits) {
    const Handle<Collider> leavingAlive(&leaving);
    for (const PendingExit& exit : exits) {
        const ColliderSlot* other = nullptr;
        if (!stillIn(exit.other, exit.otherSerial, other)) continue;
        notify(leavingListeners, [&](Component& c) { c.OnTriggerExit(*other->collider); });
        // Checked again because the hooks just called may have destroyed the leaving collider or
        // removed the other one.
        if (leavingAlive.get() && stillIn(exit.other, exit.otherSerial, other))
            notify(listeners(*other), [&](Component& c) { c.OnTriggerExit(*leavingAlive.get()); });
    }
}

}  // namespace engine::detail
