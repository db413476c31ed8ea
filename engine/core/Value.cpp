/*
 * Reads a Value by trying its stored alternative against the wanted one. The two numeric
 * conversions share a contract: on failure they return false and leave the output untouched. The
 * text functions feed messages and displays, and describe calls itself for nested lists.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"

namespace engine {

bool Value::toFloat(float& out) const {
    if (auto f = as<float>()) {
        out = *f;
        return true;
    }
    // A large int may round here, since float holds whole numbers exactly only up to 2^24.
    if (auto i = as<int>()) {
        out = static_cast<float>(*i);
        return true;
    }
    return false;
}

bool Value::toInt(int& out) const {
    if (auto i = as<int>()) {
        out = *i;
        return true;
    }
    if (auto f = as<float>()) {
        // Only whole numbers convert: -3.0 gives -3, while 2.5 fails. The bound keeps the cast
        // inside the range of a 32-bit int, where overflow would be undefined.
        if (std::isfinite(*f) && std::floor(*f) == *f && std::fabs(*f) < 2.1e9f) {
            out = static_cast<int>(*f);
            return true;
        }
    }
    return false;
}

const char* Value::typeName() const {
    // Indexed by the variant's alternative number, so the order must match Storage exactly; a new
    // alternative needs its name at the same position.
    static const char* names[] = {"none",    "bool",       "int",   "float",  "string", "vector2",
                                  "vector3", "quaternion", "color", "object", "list"};
    return names[data.index()];
}

std::string Value::describe() const {
    std::ostringstream out;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) out << "none";
            else if constexpr (std::is_same_v<T, bool>) out << (v ? "true" : "false");
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) out << v;
            else if constexpr (std::is_same_v<T, std::string>) out << '"' << v << '"';
            else if constexpr (std::is_same_v<T, Vector2>) out << '(' << v.x << ", " << v.y << ')';
            else if constexpr (std::is_same_v<T, Vector3>) out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
            else if constexpr (std::is_same_v<T, Quaternion>)
                out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
            else if constexpr (std::is_same_v<T, Color>)
                out << "rgba(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ')';
            else if constexpr (std::is_same_v<T, Handle<GameObject>>) out << (v ? v->name() : std::string("none"));
            else {
                out << '[';
                // Elements print recursively with a separator before all but the first, so a list
                // of 1, "a" and true reads [1, "a", true].
                for (std::size_t i = 0; i < v.size(); ++i) out << (i ? ", " : "") << v[i].describe();
                out << ']';
            }
        },
        data);
    return out.str();
}

}  // namespace engine
