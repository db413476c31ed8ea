#pragma once
// A behaviour attached to a game object. The world calls its hooks at fixed moments:
//
//   Awake        once, when the object is first active in the hierarchy (after the template or
//                scene that created it has set its authored values). May create and destroy
//                objects; siblings on the same object exist but may not have had Awake yet.
//   OnEnable     each time the component becomes enabled and its object active (after Awake).
//   Start        once, at the start of the first frame in which it is enabled and active, before
//                its first Update; every Awake of the same build has run by then.
//   FixedUpdate  once per physics step, before the step.
//   Update       once per frame.        LateUpdate: once per frame, after routines and invokes.
//   OnDisable    when it stops being enabled and active, and before OnDestroy.
//   OnDestroy    once, when it is destroyed, if Awake ran.
//   OnTrigger*/OnCollisionEnter: after a physics step, for contacts of its object's colliders.
//
// Hooks may create, activate, deactivate and destroy anything; destruction is deferred to the
// end of the frame, so pointers obtained in a hook stay valid until the hook returns.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
class KeyStore;
class Input;
class Log;
class Random;
struct Time;

#define ZED_COMPONENT(Type)                                         \
public:                                                             \
    static constexpr const char* StaticTypeName() { return #Type; } \
    const char* typeName() const override { return #Type; }         \
                                                                    \
private:

class Component : public Object {
public:
    ~Component() override;

    virtual const char* typeName() const = 0;
    /// The inspection table: fields and operations (see FieldVisitor.h).
    virtual void Fields(FieldVisitor& v) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    Input& input() const;
    KeyStore& store() const;
    Log& log() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling calls OnEnable / OnDisable when the object is active. Routines keep
    /// running while only the component is disabled; deactivating the object stops them.
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This component as a T, or none: GetComponent's answer per concrete type, so a caller that
    /// sorts components by kind every frame pays no dynamic_cast after the first ask.
    template <class T>
    T* as() {
        return detail::ComponentCast<T>(this, typeIndex_);
    }
    template <class T>
    const T* as() const {
        return detail::ComponentCast<T>(const_cast<Component*>(this), typeIndex_);
    }

    /// Runs the routine at once up to its first wait; it is owned by this component and stops,
    /// without being resumed again, when the object is deactivated or the component destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Calls the named operation of this component after `delay` scaled seconds (then every
    /// `repeatRate` seconds). Invokes keep their schedule while the component is disabled or its
    /// object inactive, freeze with time scale 0, and are dropped when it is destroyed.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    /// Calls operation `name` on this component with `args`; the operation table lookup.
    CallStatus callOperation(std::string_view name, std::span<const Value> args, Value* outResult = nullptr);
    bool hasOperation(std::string_view name);

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    int typeIndex_ = -1;                                 // see ComponentCast.h
    unsigned char frameHooks_ = detail::kAllFrameHooks;  // see FrameHooks.h
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline bool GameObject::isGone(const Component& c) { return c.destroyPending_; }
inline void GameObject::setType(Component& c, int index, unsigned char frameHooks) {
    c.typeIndex_ = index;
    c.frameHooks_ = frameHooks;
}
inline int GameObject::typeIndex(const Component& c) { return c.typeIndex_; }

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inactive) const {
    return owner_->GetComponentInChildren<T>(inactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inactive) const {
    return owner_->GetComponentsInChildren<T>(inactive);
}
}  // namespace engine
