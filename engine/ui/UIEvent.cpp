/*
 * Delivers a persistent listener's call by operation name: it resolves the target, lists the
 * components that may answer and calls the first that has the operation. Failures are logged
 * rather than returned, so the caller can go on to its other listeners.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const char* StatusText(CallStatus s) {
    switch (s) {
        case CallStatus::Ok: return "ok";
        case CallStatus::WrongType: return "arguments of the wrong type";
        case CallStatus::WrongCount: return "too few arguments";
        case CallStatus::NotFound: return "no such operation";
    }
    return "?";
}

}  // namespace

void InvokePersistentCall(const PersistentCall& call, std::span<const Value> eventArgs) {
    GameObject* target = call.target.get();
    if (!target || target->isDestroyed()) {
        Debug::LogError("UI listener for " + call.operation + ": its target object is gone");
        return;
    }
    // The list is taken before anything is called and holds handles, so the loop does not depend
    // on the object's own component list staying unchanged.
    std::vector<Handle<Component>> candidates;
    for (const auto& c : target->components())
        if (!c->isDestroyed() && (call.component.empty() || call.component == c->typeName()))
            candidates.emplace_back(c.get());
    std::span<const Value> args = call.argument.isNone() ? eventArgs : std::span<const Value>(&call.argument, 1);
    for (auto& h : candidates) {
        Component* c = h.get();
        if (!c || !c->hasOperation(call.operation)) continue;
        CallStatus status = c->callOperation(call.operation, args);
        if (status != CallStatus::Ok)
            target->world().log().error("UI listener " + std::string(c->typeName()) + "." + call.operation + " on " +
                                        target->path() + " failed: " + StatusText(status));
        // The first component with the operation ends the search even when the call failed; later
        // candidates are not tried.
        return;
    }
    std::string where = call.component.empty() ? std::string() : call.component + ".";
    target->world().log().error("UI listener " + where + call.operation + " has no receiver on " + target->path());
}

}  // namespace engine
