#pragma once
// Weak handles: a Handle<T> reads as none once its target is destroyed ("destroyed equals
// none"), in this world or any later one, so static `instance` fields never dangle.
// The raw pointer a handle gives must not be kept past the current frame.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : anchor_(target ? target->anchor() : nullptr), target_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    /// The target, or nullptr when none or destroyed. Works on an incomplete T.
    T* get() const { return anchor_ && anchor_->target ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// True when this handle once pointed at something that is gone now.
    bool stale() const { return anchor_ && !anchor_->target; }
    void reset() {
        anchor_.reset();
        target_ = nullptr;
    }

    /// Handles compare by target; two handles to destroyed objects both equal none.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    T* target_ = nullptr;  // valid exactly while the anchor's target is set
};

/// Checked downcast of a handle (none when the target is not a U).
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
    return Handle<U>(dynamic_cast<U*>(h.get()));
}

}  // namespace engine
