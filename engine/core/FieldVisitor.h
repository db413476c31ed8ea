#pragma once
// Inspection: a component lists its fields and operations in one place,
//
//     void Fields(FieldVisitor& v) override {
//         v.field("speed", speed);
//         v.field("projectilecount", projectilecount, {1, 64});   // a loop runs over it
//         v.op("AdjustSpeed", this, &RotateCube::AdjustSpeed);
//     }
//
// and that one table serves messages, invokes, animation events, automation and the inspector.
// A field or operation a visitor does not care about costs a virtual call and nothing else.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Value.h"

namespace engine {

/// The values a numeric field may hold, both ends included. A field that game code loops over
/// (a count of rays, of spawns) carries one, so that no outside write can make a frame endless;
/// automation refuses values outside it and authored content is checked against it.
struct FieldRange {
    double min = 0;
    double max = 0;
    bool contains(double v) const { return v >= min && v <= max; }
};

/// A type-erased reference to one field.
class FieldRef {
public:
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, FieldRef>>>
    explicit FieldRef(T& field, std::optional<FieldRange> range = std::nullopt)
        : ptr_(&field), get_(&getImpl<T>), set_(&setImpl<T>), range_(range) {}
    Value get() const { return get_(ptr_); }
    /// False when the value cannot become the field's type. The range is the caller's to check.
    [[nodiscard]] bool set(const Value& v) const { return set_(ptr_, v); }
    const std::optional<FieldRange>& range() const { return range_; }

private:
    template <class T>
    static Value getImpl(void* p) {
        return FieldTraits<T>::get(*static_cast<T*>(p));
    }
    template <class T>
    static bool setImpl(void* p, const Value& v) {
        return FieldTraits<T>::set(*static_cast<T*>(p), v);
    }
    void* ptr_;
    Value (*get_)(void*);
    bool (*set_)(void*, const Value&);
    std::optional<FieldRange> range_;
};

enum class CallStatus { Ok, WrongType, WrongCount, NotFound };

/// A type-erased, non-owning reference to one bound operation; valid during the visit only.
class OperationRef {
public:
    using Thunk = CallStatus (*)(const void* binding, std::span<const Value> args, Value& outResult);
    OperationRef(const void* binding, Thunk thunk, int arity) : binding_(binding), thunk_(thunk), arity_(arity) {}
    /// Extra arguments are ignored; missing or mistyped ones refuse the call.
    CallStatus call(std::span<const Value> args, Value& outResult) const { return thunk_(binding_, args, outResult); }
    int arity() const { return arity_; }

private:
    const void* binding_;
    Thunk thunk_;
    int arity_;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void visitField(std::string_view name, const FieldRef& ref) {}
    virtual void visitOperation(std::string_view name, const OperationRef& op) {}
    /// Lets operation lookups skip building field references.
    virtual bool wantsFields() const { return true; }

    template <class T>
    void field(std::string_view name, T& value) {
        if (wantsFields()) visitField(name, FieldRef(value));
    }
    /// A numeric field that must stay within `range`.
    template <class T>
    void field(std::string_view name, T& value, FieldRange range) {
        static_assert(std::is_arithmetic_v<T>, "only numbers have a range");
        if (wantsFields()) visitField(name, FieldRef(value, range));
    }

    template <class C, class R, class... A>
    void op(std::string_view name, C* self, R (C::*fn)(A...)) {
        auto call = [self, fn](std::decay_t<A>&... a) -> R { return (self->*fn)(a...); };
        bind<R, decltype(call), A...>(name, call);
    }

    /// A static operation of the class, reached through any of its components.
    template <class R, class... A>
    void op(std::string_view name, R (*fn)(A...)) {
        auto call = [fn](std::decay_t<A>&... a) -> R { return fn(a...); };
        bind<R, decltype(call), A...>(name, call);
    }

private:
    template <class R, class F, class... A>
    void bind(std::string_view name, F& callable) {
        visitOperation(name, OperationRef(&callable, &Thunk<R, F, A...>::invoke, sizeof...(A)));
    }

    // Converts the Values to the parameter types, calls, and converts the result back.
    template <class R, class F, class... A>
    struct Thunk {
        static CallStatus invoke(const void* binding, std::span<const Value> args, Value& outResult) {
            if (args.size() < sizeof...(A)) return CallStatus::WrongCount;
            return apply(*static_cast<const F*>(binding), args, outResult, std::index_sequence_for<A...>{});
        }
        template <std::size_t... I>
        static CallStatus apply(const F& f, [[maybe_unused]] std::span<const Value> args, Value& outResult,
                                std::index_sequence<I...>) {
            std::tuple<std::decay_t<A>...> converted;
            bool ok = (FieldTraits<std::decay_t<A>>::set(std::get<I>(converted), args[I]) && ... && true);
            if (!ok) return CallStatus::WrongType;
            if constexpr (std::is_void_v<R>) {
                f(std::get<I>(converted)...);
                outResult = Value();
            } else {
                outResult = FieldTraits<std::decay_t<R>>::get(f(std::get<I>(converted)...));
            }
            return CallStatus::Ok;
        }
    };
};

}  // namespace engine
