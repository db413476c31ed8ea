/*
 * Carries out a scene node's tag, activation and parent changes, its component attachment, and
 * message delivery by operation name. Own state is changed first and the World is told after, so
 * what it reads back is already current; a tag change also takes the old entry out beforehand. The
 * three send functions differ in the objects they address and share deliver for the calls.
 * Receivers may change the scene in the middle, so the World's iterating_ flag holds destruction
 * back and handles reveal objects that went away anyway.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The old entry must go while tag_ still holds the old text; after the move below it is lost.
    world_.tags_.Remove(*this, tag_);
    tag_ = std::move(tag);
    world_.tags_.Add(*this, tag_);
}

void GameObject::setLayerRecursive(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children()) c->gameObject().setLayerRecursive(layer);
}

// Climbs to the root because scene_ of a child is not kept up to date when it is reparented.
int GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active_ == value) return;
    active_ = value;
    world_.refreshActivation(*this);
}

// The owner is set and the component stored before the World hears of it. The reference c survives
// the move, since only the pointer changes hands.
void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_.componentAttached(c);
}

void GameObject::onParentChanged(int oldScene) {
    // An object that has just become a root answers scene() from its own scene_, so it takes over
    // oldScene. Under a parent the root's value counts.
    if (!transform_.parent()) scene_ = oldScene;
    world_.refreshActivation(*this);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyPending_ && typeName == c->typeName()) return c.get();
    return nullptr;
}

namespace {
// While a message is delivered, destruction waits as it does during a frame's passes, so the
// objects and components it visits stay in place even when a receiver destroys one at once.
// (A scene loaded at once from a receiver, outside a frame, still frees them: the handles below
// notice that.)
class DeferredDestruction {
public:
    // outer_ records whether this guard raised the flag. In a broadcast, the guard inside deliver
    // finds it already true and leaves it set, so deferral lasts until the broadcast's own guard
    // ends.
    explicit DeferredDestruction(bool& deferring) : deferring_(deferring), outer_(!deferring) { deferring_ = true; }
    ~DeferredDestruction() {
        if (outer_) deferring_ = false;
    }
    DeferredDestruction(const DeferredDestruction&) = delete;
    DeferredDestruction& operator=(const DeferredDestruction&) = delete;

private:
    bool& deferring_;
    bool outer_;
};
}  // namespace

// Returns true when some component knows the operation, even if the argument did not fit it; that
// case is logged here and not as a missing receiver.
bool GameObject::deliver(std::string_view name, const Value& arg) {
    if (destroyPending_ || !activeInHierarchy()) return false;
    DeferredDestruction defer(world_.iterating_);
    const Handle<GameObject> self(this);
    // A receiver may add components; visit the ones present when the message arrived.
    const std::size_t present = components_.size();
    bool found = false;
    // self is tested before components_ is touched, as a receiver may have freed this object. With
    // 3 components present and 2 added during delivery, the loop still ends after 3.
    for (std::size_t i = 0; self && i < std::min(present, components_.size()); ++i) {
        Component* c = components_[i].get();
        if (c->destroyPending_) continue;
        std::span<const Value> args;
        // A none argument becomes an empty span, so the operation is called with no arguments
        // instead of one none.
        if (!arg.isNone()) args = std::span<const Value>(&arg, 1);
        // Fetched before the call, because the component may be gone by the time the error text is
        // built.
        const char* type = c->typeName();
        CallStatus status = c->callOperation(name, args);
        if (status == CallStatus::NotFound) continue;
        found = true;
        if (status != CallStatus::Ok && self)
            world_.log().error("SendMessage " + std::string(name) + " on " + name_ + ": the argument " +
                               arg.describe() + " does not fit " + type + "." + std::string(name));
    }
    return found;
}

bool GameObject::SendMessage(std::string_view name, const Value& arg, SendOptions options) {
    bool found = deliver(name, arg);
    if (!found && options == SendOptions::RequireReceiver)
        world_.log().error("SendMessage " + std::string(name) + " has no receiver! (object " + name_ + ")");
    return found;
}

bool GameObject::BroadcastMessage(std::string_view name, const Value& arg, SendOptions options) {
    DeferredDestruction defer(world_.iterating_);
    // The targets are fixed before the first call, so receivers that reparent or create objects
    // don't alter the list. deliver checks activity again when each one's turn comes.
    std::vector<Handle<GameObject>> targets;
    visitDepthFirst(false, [&](const GameObject& go) {
        targets.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    bool found = false;
    for (auto& t : targets)
        if (t && t->deliver(name, arg)) found = true;
    if (!found && options == SendOptions::RequireReceiver)
        world_.log().error("BroadcastMessage " + std::string(name) + " has no receiver! (object " + name_ + ")");
    return found;
}

bool GameObject::SendMessageUpwards(std::string_view name, const Value& arg, SendOptions options) {
    DeferredDestruction defer(world_.iterating_);
    // Every shot sends one: the chain of a usual depth stays on the stack.
    constexpr std::size_t kShallow = 8;
    std::array<Handle<GameObject>, kShallow> shallow;
    std::vector<Handle<GameObject>> deep;
    std::size_t depth = 0;
    // Inactive ancestors are collected too and turned down by deliver, so an active ancestor above
    // an inactive one still gets the message. With a depth of 10, entries 0 to 7 go to shallow,
    // and 8 and 9 become deep[0] and deep[1].
    for (Transform* t = &transform_; t; t = t->parent(), ++depth) {
        if (depth < kShallow) shallow[depth] = &t->gameObject();
        else deep.emplace_back(&t->gameObject());
    }
    bool found = false;
    for (std::size_t i = 0; i < depth; ++i) {
        const Handle<GameObject>& t = i < kShallow ? shallow[i] : deep[i - kShallow];
        if (t && t->deliver(name, arg)) found = true;
    }
    if (!found && options == SendOptions::RequireReceiver)
        world_.log().error("SendMessageUpwards " + std::string(name) + " has no receiver! (object " + name_ + ")");
    return found;
}

std::string GameObject::path() const {
    std::vector<const std::string*> names;
    for (const Transform* t = &transform_; t; t = t->parent()) names.push_back(&t->gameObject().name_);
    std::string out;
    // Names were gathered from the leaf up, so they are joined in reverse: {HUD, Canvas} gives
    // "/Canvas/HUD".
    for (auto it = names.rbegin(); it != names.rend(); ++it) (out += '/') += **it;
    return out;
}

void GameObject::visitDepthFirst(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    if (destroyPending_) return;
    // Ancestors are checked once here; below this point each object's own active_ is enough, since
    // its parents have already passed.
    if (!includeInactive && !activeInHierarchy()) return;
    // Recursion over children whose list may change inside fn: iterate a copy.
    std::function<bool(const GameObject&)> visit = [&](const GameObject& go) {
        // True skips this subtree but lets the siblings go on; false from fn ends the whole visit.
        if (go.destroyPending_ || (!includeInactive && !go.active_)) return true;
        if (!fn(go)) return false;
        std::vector<Transform*> kids = go.transform_.children();
        for (Transform* k : kids)
            if (!visit(k->gameObject())) return false;
        return true;
    };
    visit(*this);
}

}  // namespace engine
