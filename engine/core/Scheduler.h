#pragma once
// Timed routines and invokes of one world. Both are owned by a component and never outlive it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Time;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineId start(Component& owner, Routine routine, const Time& now);
    void stop(RoutineId id);
    /// Destroys every routine of the owner; safe while one of them is running (it is destroyed
    /// when it next suspends).
    void stopAll(const Component& owner);
    std::size_t routineCount() const;

    /// Resumes routines whose waits are over (scaled, real, next-frame and condition waits).
    void resumeFrameRoutines(const Time& now);
    /// Resumes routines waiting for the physics step that just ran.
    void resumeFixedRoutines(const Time& now);

    void invoke(Component& owner, std::string_view operation, float delay, float repeatRate, const Time& now);
    void cancelInvokes(const Component& owner);
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner) const;
    bool isInvoking(const Component& owner, std::string_view operation) const;
    /// Runs the invokes that are due at the current scaled time, in due order.
    void runDueInvokes(const Time& now);

    /// Drops everything (the world is ending); frames are destroyed without resuming.
    void clear();

private:
    struct RoutineEntry {
        RoutineId id;
        const Component* ownerKey;
        Handle<Component> owner;
        std::coroutine_handle<Routine::promise_type> frame;
        detail::RoutineRoot root;
        float dueScaled = 0, dueReal = 0;
        int startedFrame = 0;
        bool running = false, dead = false;
    };
    struct InvokeEntry {
        uint64_t seq;
        const Component* ownerKey;
        Handle<Component> owner;
        std::string operation;
        float due, repeatRate;
        bool dead = false;
    };
    void arm(RoutineEntry& e, const Time& now);
    void resume(RoutineEntry& e, const Time& now);
    void sweep();

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    RoutineId nextId_ = 1;
    uint64_t nextInvokeSeq_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
