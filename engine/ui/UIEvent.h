#pragma once
// A widget event (a button's onClick, a slider's onValueChanged ...) with two kinds of
// listener, called in this order on Invoke:
//   persistent  an object + operation name wired by a scene builder, called through the
//               operation table of the first component on that object that has the operation
//               (or of the named component type). It receives `argument` when one is set,
//               otherwise the event's own arguments. A gone target or unknown operation is a
//               logged error and the other listeners still run.
//   runtime     std::function listeners added by code; RemoveAllListeners drops only these.
//
// Listeners may do anything, including adding or removing listeners and destroying the widget:
// Invoke works on a copy taken when it starts, so such changes apply from the next Invoke.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

struct PersistentCall {
    Handle<GameObject> target;
    std::string operation;
    /// Component type name; empty: the first component that has the operation.
    std::string component;
    /// None: pass the event's arguments.
    Value argument;
};

/// Runs one persistent call; failures go to the log of the target's world (or the current one).
void InvokePersistentCall(const PersistentCall& call, std::span<const Value> eventArgs);

using ListenerId = uint64_t;

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void AddPersistentListener(PersistentCall call) { persistent_.push_back(std::move(call)); }
    void AddPersistentListener(GameObject& target, std::string operation) {
        persistent_.push_back({Handle<GameObject>(&target), std::move(operation), {}, {}});
    }
    void RemoveAllPersistentListeners() { persistent_.clear(); }
    const std::vector<PersistentCall>& persistentListeners() const { return persistent_; }
    /// Runtime listeners only.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::vector<PersistentCall> persistent = persistent_;
        std::vector<Entry> listeners = listeners_;
        if (!persistent.empty()) {
            std::vector<Value> values{FieldTraits<std::decay_t<Args>>::get(args)...};
            for (const PersistentCall& call : persistent) InvokePersistentCall(call, values);
        }
        for (const Entry& e : listeners) e.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<PersistentCall> persistent_;
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
