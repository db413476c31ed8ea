/*
 * Runs coroutine routines and delayed operation calls against the clocks passed in. A started
 * routine gets its own entry, runs to its first wait and is armed with a due time or frame; the
 * frame and fixed-step passes then resume those whose wait is over. Stopping and cancelling mark
 * entries dead rather than erase them inside a pass, so the indices a pass holds stay valid.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::~Scheduler() { clear(); }

RoutineId Scheduler::start(Component& owner, Routine routine, const Time& now) {
    // An empty routine gets 0, which no started routine has because ids begin at 1.
    if (!routine.valid() || routine.done()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->ownerKey = &owner;
    entry->owner = Handle<Component>(&owner);
    entry->frame = routine.release();
    // Waits write through this pointer unchecked, so it must be set before the first resume. The
    // entry is heap-allocated, so its address holds when routines_ grows.
    entry->frame.promise().root = &entry->root;
    entry->root.leaf = entry->frame;
    entry->startedFrame = now.frameCount;
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    resume(e, now);
    // Read before sweep, which destroys the entry if the routine has already ended or been
    // stopped.
    RoutineId id = e.id;
    if (!resuming_) sweep();
    return id;
}

// Resumes the innermost frame but tests the outermost for completion, because a nested routine
// that ends hands control back to its awaiter within the same call. A routine stopped during its
// own run comes back dead and is not armed again.
void Scheduler::resume(RoutineEntry& e, const Time& now) {
    e.root.wait = WaitRequest{};
    e.running = true;
    e.root.leaf.resume();
    e.running = false;
    if (e.frame.done()) e.dead = true;
    if (!e.dead) arm(e, now);
}

// Deadlines count from the clock when the wait begins: Seconds(0.5) at time 10 is due at 10.5.
// NextFrame armed in frame 7 is due from frame 8.
void Scheduler::arm(RoutineEntry& e, const Time& now) {
    e.startedFrame = now.frameCount;
    switch (e.root.wait.kind) {
        case WaitRequest::Kind::Seconds: e.dueScaled = now.time + e.root.wait.seconds; break;
        case WaitRequest::Kind::Realtime: e.dueReal = now.realtimeSinceStartup + e.root.wait.seconds; break;
        default: break;
    }
}

void Scheduler::stop(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->dead = true;
    if (!resuming_) sweep();
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : routines_)
        if (e->ownerKey == &owner) e->dead = true;
    if (!resuming_) sweep();
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->dead; }));
}

void Scheduler::sweep() {
    // A frame that is running is destroyed only once it has suspended.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->dead || e->running) return false;
        e->frame.destroy();
        return true;
    });
}

void Scheduler::resumeFrameRoutines(const Time& now) {
    // While this is set, start and stop leave dead entries in place, so positions below count keep
    // their entries.
    resuming_ = true;
    // Routines started during this pass wait for a later one (index snapshot).
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead) continue;
        if (!e.owner) {
            e.dead = true;
            continue;
        }
        bool due = false;
        switch (e.root.wait.kind) {
            case WaitRequest::Kind::Seconds: due = now.time >= e.dueScaled; break;
            case WaitRequest::Kind::Realtime: due = now.realtimeSinceStartup >= e.dueReal; break;
            case WaitRequest::Kind::NextFrame: due = now.frameCount > e.startedFrame; break;
            case WaitRequest::Kind::Until: due = e.root.wait.condition && e.root.wait.condition(); break;
            case WaitRequest::Kind::None: due = true; break;
            case WaitRequest::Kind::FixedStep: break;
        }
        // The condition itself may have stopped this routine, so dead is tested again.
        if (due && !e.dead) resume(e, now);
    }
    resuming_ = false;
    sweep();
}

void Scheduler::resumeFixedRoutines(const Time& now) {
    resuming_ = true;
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.root.wait.kind != WaitRequest::Kind::FixedStep) continue;
        if (!e.owner) {
            e.dead = true;
            continue;
        }
        resume(e, now);
    }
    resuming_ = false;
    sweep();
}

void Scheduler::invoke(Component& owner, std::string_view operation, float delay, float repeatRate, const Time& now) {
    // A negative delay counts as 0, and a repeatRate of 0 or less makes the call run once.
    invokes_.push_back({nextInvokeSeq_++, &owner, Handle<Component>(&owner), std::string(operation),
                        now.time + std::max(0.0f, delay), repeatRate});
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (auto& inv : invokes_)
        if (inv.ownerKey == &owner) inv.dead = true;
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& inv : invokes_)
        if (inv.ownerKey == &owner && inv.operation == operation) inv.dead = true;
}

bool Scheduler::isInvoking(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& i) { return !i.dead && i.ownerKey == &owner && i.owner; });
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& i) {
        return !i.dead && i.ownerKey == &owner && i.owner && i.operation == operation;
    });
}

void Scheduler::runDueInvokes(const Time& now) {
    // Due order, ties by scheduling order; invokes added while running wait for the next frame.
    // Indices stay valid while calls append new entries.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].dead && invokes_[i].due <= now.time) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const auto &ia = invokes_[a], &ib = invokes_[b];
        return ia.due != ib.due ? ia.due < ib.due : ia.seq < ib.seq;
    });
    for (std::size_t index : due) {
        InvokeEntry& inv = invokes_[index];
        if (inv.dead) continue;
        Component* target = inv.owner.get();
        if (!target) {
            inv.dead = true;
            continue;
        }
        // The call may add invokes and reallocate the vector, so the name is copied and inv is not
        // touched afterwards.
        std::string operation = inv.operation;
        // Steps from the old due time, so late frames cause no drift. Due at 1.0 with rate 0.5 and
        // run at 2.2, it moves to 1.5 and runs again in the next pass.
        if (inv.repeatRate > 0) inv.due += inv.repeatRate;
        else inv.dead = true;
        if (target->callOperation(operation, {}) != CallStatus::Ok)
            target->log().error(std::string("Trying to Invoke method: ") + target->typeName() + "." + operation +
                                " couldn't be called.");
    }
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.dead || !i.owner; });
}

void Scheduler::clear() {
    // Entries hold bare coroutine handles, so erasing them would not free the frames.
    for (auto& e : routines_)
        if (e->frame) e->frame.destroy();
    routines_.clear();
    invokes_.clear();
}

}  // namespace engine
