/*
 * Connects a component to its owner's world and finds its operations by name. Coroutines and
 * invokes are handed to the world's scheduler together with this component. Name lookups run the
 * virtual Fields with a visitor that skips fields and compares operation names, so what a subclass
 * lists there decides what can be called. The owner is dereferenced unchecked, so the world's
 * services are out of reach in a constructor, where it is still null.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Finds one operation by name in a component's inspection table and calls it.
class OperationCaller final : public FieldVisitor {
public:
    OperationCaller(std::string_view name, std::span<const Value> args) : name_(name), args_(args) {}
    bool wantsFields() const override { return false; }
    void visitOperation(std::string_view name, const OperationRef& op) override {
        // The status doubles as the flag that a match was already called, so a second operation of
        // the same name does not run after it.
        if (status != CallStatus::NotFound || name != name_) return;
        status = op.call(args_, result);
    }
    CallStatus status = CallStatus::NotFound;
    Value result;

private:
    std::string_view name_;
    std::span<const Value> args_;
};
}  // namespace

int detail::NextComponentTypeIndex() {
    static std::atomic<int> next{0};
    // Relaxed order is enough: callers need distinct numbers, and no other data is published
    // through the counter.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return world().time(); }
Input& Component::input() const { return world().input(); }
KeyStore& Component::store() const { return world().store(); }
Log& Component::log() const { return world().log(); }
Random& Component::random() const { return world().random(); }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, or once destruction is pending, only the flag changes and the world is not
    // asked to refresh.
    if (awoken_ && !destroyPending_) world().refreshComponent(*this, owner_->activeInHierarchy());
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyPending_ && owner_->activeInHierarchy(); }

RoutineId Component::StartCoroutine(Routine routine) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // can still start routines. A refused start is logged and returns 0.
    if (destroyPending_ || !owner_->activeInHierarchy()) {
        log().error(std::string("Coroutine couldn't be started because the game object '") + owner_->name() +
                    "' is inactive!");
        return 0;
    }
    return world().scheduler().start(*this, std::move(routine), time());
}

void Component::StopCoroutine(RoutineId id) { world().scheduler().stop(id); }
void Component::StopAllCoroutines() { world().scheduler().stopAll(*this); }

void Component::Invoke(std::string_view operation, float delay) {
    world().scheduler().invoke(*this, operation, delay, 0, time());
}
void Component::InvokeRepeating(std::string_view operation, float delay, float repeatRate) {
    world().scheduler().invoke(*this, operation, delay, repeatRate, time());
}
void Component::CancelInvoke() { world().scheduler().cancelInvokes(*this); }
void Component::CancelInvoke(std::string_view operation) { world().scheduler().cancelInvoke(*this, operation); }
bool Component::IsInvoking() const { return world().scheduler().isInvoking(*this); }
bool Component::IsInvoking(std::string_view operation) const {
    return world().scheduler().isInvoking(*this, operation);
}

CallStatus Component::callOperation(std::string_view name, std::span<const Value> args, Value* outResult) {
    OperationCaller caller(name, args);
    Fields(caller);
    // Written even when nothing matched: the caller then gets a default Value and must look at the
    // status to tell.
    if (outResult) *outResult = std::move(caller.result);
    return caller.status;
}

bool Component::hasOperation(std::string_view name) {
    struct Finder final : FieldVisitor {
        std::string_view wanted;
        bool found = false;
        bool wantsFields() const override { return false; }
        void visitOperation(std::string_view n, const OperationRef&) override { found = found || n == wanted; }
    } finder;
    finder.wanted = name;
    Fields(finder);
    return finder.found;
}

namespace detail {
Handle<GameObject> OwnerOf(Component* c) { return c ? Handle<GameObject>(&c->gameObject()) : Handle<GameObject>(); }
Component* FindComponentOn(GameObject* go, bool (*matches)(Component*)) {
    if (!go) return nullptr;
    // Destruction is deferred to the end of the frame, so components already marked for it can
    // still be listed here and must be skipped.
    for (const auto& c : go->components())
        if (!c->isDestroyed() && matches(c.get())) return c.get();
    return nullptr;
}
}  // namespace detail

}  // namespace engine
