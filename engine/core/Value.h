/*
 * Holds one value of a closed set of types in a variant, so callers can pass it around and ask for
 * its type at run time. Construction picks the alternative, and the accessors test or read it.
 */
#pragma once
// The one dynamic value type: message arguments, operation results and inspected fields.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class GameObject;

// Declared ahead so that Storage can hold a vector of Value while Value itself is still
// incomplete.
struct Value;
using ValueList = std::vector<Value>;

struct Value {
    using Storage = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Quaternion, Color,
                                 Handle<GameObject>, ValueList>;
    Storage data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    // Storage has no double, so the value is narrowed to float precision.
    Value(double v) : data(static_cast<float>(v)) {}
    // Without this overload a string literal would decay to a pointer and convert to bool.
    Value(const char* v) : data(std::string(v)) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(Vector2 v) : data(v) {}
    Value(Vector3 v) : data(v) {}
    Value(Quaternion v) : data(v) {}
    Value(Color v) : data(v) {}
    Value(Handle<GameObject> v) : data(std::move(v)) {}
    Value(ValueList v) : data(std::move(v)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data);
    }
    template <class T>
    const T* as() const {
        // Exact match only, null otherwise; the pointer refers into data and dies when another
        // alternative is stored.
        return std::get_if<T>(&data);
    }
    /// Numbers convert between int and float; bool does not convert.
    bool toFloat(float& out) const;
    bool toInt(int& out) const;
    std::string describe() const;
    const char* typeName() const;
};

}  // namespace engine
