#pragma once
// A value or the reason there is none. Bad data (assets, saves, requests) comes back as a
// Result that cannot be ignored; programmer misuse asserts instead.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result Error(std::string message) { return Result(std::nullopt, std::move(message)); }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    T& value() {
        assert(ok());
        return *value_;
    }
    const T& value() const {
        assert(ok());
        return *value_;
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

private:
    Result(std::nullopt_t, std::string message) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
