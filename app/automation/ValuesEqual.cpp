/*
 * Compares two engine values by widening rules before strict ones: numbers across int and float,
 * then the states that mean no object, then matching types. Lists recurse, so their elements get
 * the same rules.
 */
#include "app/automation/ValuesEqual.h"

#include <type_traits>
#include <variant>

#include "engine/core/GameObject.h"

namespace app {

namespace {
bool isNumber(const engine::Value& v) { return v.is<int>() || v.is<float>(); }
// Both kinds widen to double exactly, so int 16777217 differs from float 16777216, which a
// comparison in float would call equal.
double number(const engine::Value& v) { return v.is<int>() ? *v.as<int>() : *v.as<float>(); }

// None and an empty or dangling reference all mean "no object".
bool isNoObject(const engine::Value& v) {
    if (v.isNone()) return true;
    auto h = v.as<engine::Handle<engine::GameObject>>();
    return h && !h->get();
}
}  // namespace

bool ValuesEqual(const engine::Value& a, const engine::Value& b) {
    if (isNumber(a) && isNumber(b)) return number(a) == number(b);
    if (isNoObject(a) || isNoObject(b)) return isNoObject(a) && isNoObject(b);
    if (a.data.index() != b.data.index()) return false;
    return std::visit(
        [&](const auto& va) {
            using T = std::decay_t<decltype(va)>;
            // The index check has shown that `b` holds the same alternative, so get_if cannot
            // yield null.
            const T& vb = *std::get_if<T>(&b.data);
            if constexpr (std::is_same_v<T, engine::ValueList>) {
                if (va.size() != vb.size()) return false;
                for (std::size_t i = 0; i < va.size(); ++i)
                    if (!ValuesEqual(va[i], vb[i])) return false;
                return true;
            } else {
                return va == vb;
            }
        },
        a.data);
}

}  // namespace app
