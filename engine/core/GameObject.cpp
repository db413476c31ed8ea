#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayerRecursive(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children()) c->gameObject().setLayerRecursive(layer);
}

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

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_.componentAttached(c);
}

void GameObject::onParentChanged(int oldScene) {
    if (!transform_.parent()) scene_ = oldScene;
    world_.refreshActivation(*this);
}

bool GameObject::isGone(const Component& c) { return c.destroyPending_; }

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyPending_ && typeName == c->typeName()) return c.get();
    return nullptr;
}

bool GameObject::deliver(std::string_view name, const Value& arg) {
    if (destroyPending_ || !activeInHierarchy()) return false;
    // A receiver may add components; visit the ones present when the message arrived.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(components_.size());
    for (const auto& c : components_) receivers.emplace_back(c.get());
    bool found = false;
    for (const auto& h : receivers) {
        Component* c = h.get();
        if (!c || c->destroyPending_) continue;
        std::span<const Value> args;
        if (!arg.isNone()) args = std::span<const Value>(&arg, 1);
        CallStatus status = c->callOperation(name, args);
        if (status == CallStatus::NotFound) continue;
        found = true;
        if (status != CallStatus::Ok)
            world_.log().error("SendMessage " + std::string(name) + " on " + name_ + ": the argument " +
                               arg.describe() + " does not fit " + c->typeName() + "." + std::string(name));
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
    std::vector<Handle<GameObject>> targets;
    for (Transform* t = &transform_; t; t = t->parent()) targets.emplace_back(&t->gameObject());
    bool found = false;
    for (auto& t : targets)
        if (t && t->deliver(name, arg)) found = true;
    if (!found && options == SendOptions::RequireReceiver)
        world_.log().error("SendMessageUpwards " + std::string(name) + " has no receiver! (object " + name_ + ")");
    return found;
}

std::string GameObject::path() const {
    std::vector<const std::string*> names;
    for (const Transform* t = &transform_; t; t = t->parent()) names.push_back(&t->gameObject().name_);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) (out += '/') += **it;
    return out;
}

void GameObject::visitDepthFirst(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    if (destroyPending_) return;
    if (!includeInactive && !activeInHierarchy()) return;
    // Recursion over children whose list may change inside fn: iterate a copy.
    std::function<bool(const GameObject&)> visit = [&](const GameObject& go) {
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
