/*
 * Converts between C++ fields and Value, with the conversion picked at compile time from the
 * field's static type. FieldRef reads and writes fields through get and set, and bound operations
 * use the same set for their arguments and get for their result, so a type supported here works in
 * both places. A false from set means the value was refused. Lists recurse into the traits of
 * their elements, and component handles travel as references to their objects.
 */
#pragma once
// How a field type reads as a Value and accepts one. Types without traits read as none and
// refuse writes; a subsystem adds traits for its own types next to them.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;
class GameObject;

template <class T, class = void>
struct FieldTraits {
    static Value get(const T&) { return Value(); }
    static bool set(T&, const Value&) { return false; }
};

template <>
struct FieldTraits<bool> {
    static Value get(bool v) { return Value(v); }
    static bool set(bool& f, const Value& v) {
        if (auto b = v.as<bool>()) {
            f = *b;
            return true;
        }
        return false;
    }
};

template <>
struct FieldTraits<int> {
    static Value get(int v) { return Value(v); }
    static bool set(int& f, const Value& v) { return v.toInt(f); }
};

template <>
struct FieldTraits<float> {
    static Value get(float v) { return Value(v); }
    static bool set(float& f, const Value& v) { return v.toFloat(f); }
};

template <>
struct FieldTraits<double> {
    // Values carry the number as a float, so digits beyond float precision are lost: 16777217.0
    // reads as 16777216. Writing goes through a float as well.
    static Value get(double v) { return Value(static_cast<float>(v)); }
    static bool set(double& f, const Value& v) {
        float x;
        if (!v.toFloat(x)) return false;
        f = x;
        return true;
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    // An enum travels as its underlying number, so a Value holding 2 selects the enumerator equal
    // to 2.
    static Value get(E v) { return Value(static_cast<int>(v)); }
    static bool set(E& f, const Value& v) {
        int i;
        if (!v.toInt(i)) return false;
        f = static_cast<E>(i);
        return true;
    }
};

// Shared body for types that a Value is asked for directly, with no numeric conversion step; a
// refused write leaves the field as it was.
template <class T>
struct ExactFieldTraits {
    static Value get(const T& v) { return Value(v); }
    static bool set(T& f, const Value& v) {
        if (auto p = v.as<T>()) {
            f = *p;
            return true;
        }
        return false;
    }
};
template <>
struct FieldTraits<std::string> : ExactFieldTraits<std::string> {};
template <>
struct FieldTraits<Vector3> : ExactFieldTraits<Vector3> {};
template <>
struct FieldTraits<Vector2> : ExactFieldTraits<Vector2> {};
template <>
struct FieldTraits<Quaternion> : ExactFieldTraits<Quaternion> {};
template <>
struct FieldTraits<Color> : ExactFieldTraits<Color> {};
template <>
struct FieldTraits<Value> {
    static Value get(const Value& v) { return v; }
    // Takes every Value, none included, so this set never refuses.
    static bool set(Value& f, const Value& v) {
        f = v;
        return true;
    }
};

/// A handle to an object reads as an object reference.
template <>
struct FieldTraits<Handle<GameObject>> : ExactFieldTraits<Handle<GameObject>> {};

namespace detail {
// Declared on forward-declared types, so this header does not need the definitions of Component
// and GameObject.
Handle<GameObject> OwnerOf(Component* c);
Component* FindComponentOn(GameObject* go, bool (*matches)(Component*));
}  // namespace detail

/// A handle to a component reads as a reference to its object; writing an object reference
/// picks that object's component of the handle's type.
template <class T>
struct FieldTraits<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static Value get(const Handle<T>& h) { return Value(detail::OwnerOf(h.get())); }
    static bool set(Handle<T>& f, const Value& v) {
        // None and an empty object handle both clear the field and count as success; a Value of
        // another kind is refused.
        if (v.isNone()) {
            f = nullptr;
            return true;
        }
        auto obj = v.as<Handle<GameObject>>();
        if (!obj) return false;
        if (!*obj) {
            f = nullptr;
            return true;
        }
        // The dynamic_cast also accepts classes derived from T. The lambda captures nothing, which
        // lets it convert to the plain function pointer the helper takes.
        Component* c = detail::FindComponentOn(obj->get(), [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        if (!c) return false;
        // The predicate has already proved the type, so a static_cast is enough here.
        f = Handle<T>(static_cast<T*>(c));
        return true;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static Value get(const std::vector<T>& list) {
        ValueList out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(FieldTraits<T>::get(item));
        return Value(std::move(out));
    }
    static bool set(std::vector<T>& f, const Value& v) {
        auto list = v.as<ValueList>();
        if (!list) return false;
        // Elements are converted into a separate list first, so if the third of five is refused,
        // the field keeps its old contents. On success the whole list is replaced, and an empty
        // list empties it.
        std::vector<T> out(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!FieldTraits<T>::set(out[i], (*list)[i])) return false;
        f = std::move(out);
        return true;
    }
};

}  // namespace engine
