#pragma once
// GetComponent<T> without a dynamic_cast per component looked at. Each concrete component type
// gets a dense index when it is first added; whether that type is a T is learned once, from
// dynamic_cast, and read from a per-T table after that. The tables are atomics, so worlds on
// other threads may learn at the same time (they all write the same answer).
#include <atomic>
#include <type_traits>

namespace engine {

class Component;

namespace detail {

/// Concrete component types beyond this many fall back to dynamic_cast.
inline constexpr int kMaxComponentTypes = 512;

int NextComponentTypeIndex();

template <class T>
int ComponentTypeIndex() {
    static const int index = NextComponentTypeIndex();
    return index;
}

enum class IsA : signed char { Unknown, Yes, No };

template <class T>
T* ComponentCast(Component* c, int typeIndex) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        static std::atomic<IsA> known[kMaxComponentTypes]{};
        if (typeIndex < 0 || typeIndex >= kMaxComponentTypes) return dynamic_cast<T*>(c);
        IsA answer = known[typeIndex].load(std::memory_order_relaxed);
        if (answer == IsA::Unknown) {
            answer = dynamic_cast<T*>(c) ? IsA::Yes : IsA::No;
            known[typeIndex].store(answer, std::memory_order_relaxed);
        }
        return answer == IsA::Yes ? static_cast<T*>(c) : nullptr;
    } else {
        // An interface that is not a component (a cross-cast).
        return dynamic_cast<T*>(c);
    }
}

}  // namespace detail
}  // namespace engine
