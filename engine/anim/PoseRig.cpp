/*
 * Gathers the samples of the Animator, or of the LegacyAnimation when no Animator is active, runs
 * their pose functions into a reused scratch Pose and blends the results into per-part offsets
 * from rest. Transforms are written after the last sample, so half-blended poses do not reach the
 * scene. Parts are bound on first use through part(), and Rebind() drops those bindings.
 */
#include "engine/anim/PoseRig.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

PoseRig::Part& PoseRig::part(std::string_view name) {
    for (Part& p : parts_)
        if (p.name == name) return p;
    // A name with no matching descendant is stored too, with an empty handle, so the tree is
    // searched once for it. Growing parts_ may move its elements, so don't keep a returned
    // reference across calls.
    Part& p = parts_.emplace_back();
    p.name = std::string(name);
    if (Transform* t = transform().FindDeep(name)) {
        p.object = Handle<GameObject>(&t->gameObject());
        p.restPosition = t->localPosition();
        p.restRotation = t->localRotation();
    }
    return p;
}

void PoseRig::ApplyPose() {
    samples_.clear();
    if (Animator* a = GetComponent<Animator>(); a && a->isActiveAndEnabled()) a->poseSamples(samples_);
    else if (LegacyAnimation* l = GetComponent<LegacyAnimation>(); l && l->isActiveAndEnabled())
        l->poseSamples(samples_);

    for (Part& p : parts_) {
        p.rotation = Quaternion::identity();
        p.offset = Vector3::zero();
    }
    for (const PoseSample& sample : samples_) {
        const PoseFunction* pose = library ? library->find(sample.key) : nullptr;
        if (!pose) continue;
        scratch_.clear();
        (*pose)(sample.time, scratch_);
        for (const PartPose& pp : scratch_.parts()) {
            Part& p = part(pp.part);
            const Quaternion q = Quaternion::Euler(pp.euler);
            const bool whole = sample.weight >= 1;  // the common case, and exact without a slerp
            // Blends onto what earlier samples left: a pitch of 10 degrees followed by one of 30
            // at weight 0.25 gives 15. A part's first sample blends from rest.
            p.rotation = whole ? q : Quaternion::Slerp(p.rotation, q, sample.weight);
            p.offset = whole ? pp.offset : Vector3::Lerp(p.offset, pp.offset, sample.weight);
        }
    }
    for (Part& p : parts_) {
        if (GameObject* go = p.object.get()) {
            go->transform().setLocalRotation(p.restRotation * p.rotation);
            go->transform().setLocalPosition(p.restPosition + p.offset);
        }
    }
}

void PoseRig::Rebind() {
    for (Part& p : parts_) {
        if (GameObject* go = p.object.get()) {
            go->transform().setLocalRotation(p.restRotation);
            go->transform().setLocalPosition(p.restPosition);
        }
    }
    // Dropping the entries makes the next pose look the parts up again and record fresh rest
    // poses.
    parts_.clear();
}

void PoseRig::Fields(FieldVisitor& v) { v.field("library", library); }

void PoseRig::OnEnable() { world().system<AnimationSystem>().add(*this); }

void PoseRig::OnDisable() {
    if (auto* system = world().FindSystem<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
