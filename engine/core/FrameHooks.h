#pragma once
// Which per-frame hooks a component type overrides, read off its type when it is added, so the
// frame's passes call only the components that do something there.
#include <type_traits>

namespace engine {

class Component;

namespace detail {

enum FrameHook : unsigned char {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

inline constexpr FrameHook kFrameHooks[] = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};
inline constexpr int kFrameHookCount = 3;

/// The hook's place in kFrameHooks: each hook keeps its own list of components in the world.
constexpr int FrameHookSlot(FrameHook hook) { return hook == kFixedUpdateHook ? 0 : hook == kUpdateHook ? 1 : 2; }

// A hook that no class between Component and T overrides names Component's own.
template <class T>
constexpr unsigned char FrameHooksOf() {
    unsigned char hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
    return hooks;
}

}  // namespace detail
}  // namespace engine
