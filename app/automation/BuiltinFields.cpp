/*
 * Provides the fields an object has without a component, each as a getter and setter pair in a
 * FieldAccess. BuiltinField picks the view, or tries both, and makeField converts between
 * engine::Value and the field's own type. The accessors hold raw pointers to the object or its
 * transform, so they must not outlive it.
 */
#include "app/automation/BuiltinFields.h"

#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"

namespace app {

namespace {
using engine::GameObject;
using engine::Value;

// A built-in field from a getter and a setter of the field's own type.
template <class T, class Get, class Set>
FieldAccess makeField(Get get, Set set) {
    // The setter converts into a temporary first, so a value of the wrong type returns false and
    // leaves the object unchanged. The range member is not given, so built-in fields report no
    // limits.
    return FieldAccess{
        [get]() { return engine::FieldTraits<T>::get(get()); },
        [set](const Value& v) {
            T converted{};
            if (!engine::FieldTraits<T>::set(converted, v)) return false;
            set(converted);
            return true;
        },
    };
}

std::optional<FieldAccess> gameObjectField(GameObject& o, std::string_view name) {
    GameObject* p = &o;
    if (name == "name")
        return makeField<std::string>([p] { return p->name(); }, [p](const std::string& v) { p->setName(v); });
    if (name == "tag")
        return makeField<std::string>([p] { return p->tag(); }, [p](const std::string& v) { p->setTag(v); });
    if (name == "layer") return makeField<int>([p] { return p->layer(); }, [p](int v) { p->setLayer(v); });
    if (name == "active") return makeField<bool>([p] { return p->activeSelf(); }, [p](bool v) { p->SetActive(v); });
    return std::nullopt;
}

// Names must match exactly. Scale exists in its local form alone: "localScale" resolves, "scale"
// gives none.
std::optional<FieldAccess> transformField(GameObject& o, std::string_view name) {
    engine::Transform* t = &o.transform();
    using engine::Quaternion;
    using engine::Vector3;
    if (name == "position")
        return makeField<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); });
    if (name == "localPosition")
        return makeField<Vector3>([t] { return t->localPosition(); },
                                  [t](const Vector3& v) { t->setLocalPosition(v); });
    if (name == "rotation")
        return makeField<Quaternion>([t] { return t->rotation(); }, [t](const Quaternion& v) { t->setRotation(v); });
    if (name == "localRotation")
        return makeField<Quaternion>([t] { return t->localRotation(); },
                                     [t](const Quaternion& v) { t->setLocalRotation(v); });
    if (name == "eulerAngles")
        return makeField<Vector3>([t] { return t->eulerAngles(); }, [t](const Vector3& v) { t->setEulerAngles(v); });
    if (name == "localEulerAngles")
        return makeField<Vector3>([t] { return t->localEulerAngles(); },
                                  [t](const Vector3& v) { t->setLocalEulerAngles(v); });
    if (name == "localScale")
        return makeField<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); });
    return std::nullopt;
}
}  // namespace

// Has to agree with the views BuiltinField handles: ResolveField asks here first, so a view added
// there alone would still be answered with NoComponent.
bool IsBuiltinView(std::string_view componentType) {
    return componentType == "GameObject" || componentType == "Transform";
}

std::optional<FieldAccess> BuiltinField(GameObject& object, std::string_view componentType, std::string_view name) {
    if (componentType == "GameObject") return gameObjectField(object, name);
    if (componentType == "Transform") return transformField(object, name);
    // An unknown view name gives none instead of falling back to a search of both views.
    if (!componentType.empty()) return std::nullopt;
    // The two views share no field name at present, so the order has no effect; a name added to
    // both would resolve to the Transform one.
    if (auto f = transformField(object, name)) return f;
    return gameObjectField(object, name);
}

}  // namespace app
