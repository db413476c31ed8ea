#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Blink() {
//         co_await Wait::Seconds(0.5f);   // scaled game time: frozen at time scale 0
//         co_await Wait::Realtime(2.0f);  // real time: runs on at time scale 0
//         co_await Wait::NextFrame();     // resumes in the next frame's routine phase
//         co_await Wait::FixedStep();     // resumes after the next physics step
//         co_await Wait::Until([&] { return done; });  // checked once per frame
//         co_await OtherRoutine();        // runs a nested routine to its end
//     }
//
// A started routine runs synchronously up to its first wait. A routine whose owner is
// deactivated or destroyed is destroyed without being resumed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

struct WaitRequest {
    enum class Kind { None, Seconds, Realtime, NextFrame, FixedStep, Until };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> condition;
};

namespace detail {
// Shared by a root routine and the nested routines it awaits.
struct RoutineRoot {
    WaitRequest wait;
    std::coroutine_handle<> leaf;  // the innermost frame to resume
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineRoot* root = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    if (p.root) p.root->leaf = p.continuation;
                    return p.continuation;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another runs it nested, sharing the outer routine's schedule.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
        auto& inner = handle_.promise();
        inner.root = outer.promise().root;
        inner.continuation = outer;
        if (inner.root) inner.root->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

    /// Detaches the frame for the scheduler, which becomes its owner.
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

/// A wait to co_await inside a Routine.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        auto& p = h.promise();
        p.root->wait = std::move(request);
        p.root->leaf = h;
    }
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter Seconds(float s) { return {{WaitRequest::Kind::Seconds, s, {}}}; }
inline WaitAwaiter Realtime(float s) { return {{WaitRequest::Kind::Realtime, s, {}}}; }
inline WaitAwaiter NextFrame() { return {{WaitRequest::Kind::NextFrame, 0, {}}}; }
inline WaitAwaiter FixedStep() { return {{WaitRequest::Kind::FixedStep, 0, {}}}; }
inline WaitAwaiter Until(std::function<bool()> condition) {
    return {{WaitRequest::Kind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}
}  // namespace Wait

}  // namespace engine
