#pragma once
// A named node of the scene: tag, layer, active flag, transform, components.
// Created through the World (World::CreateObject, World::Instantiate); destroyed through
// World::Destroy, which defers the destruction to the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class World;

enum class SendOptions { RequireReceiver, DontRequireReceiver };

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and every descendant.
    void setLayerRecursive(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    /// The scene this object belongs to (its root's scene).
    int scene() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Deactivating disables the components of this object and its descendants (OnDisable),
    /// stops their routines and hides them from queries; activating re-enables them.
    void SetActive(bool value);
    bool isDestroyed() const { return destroyPending_; }

    /// Adds a component; its Awake runs now when the object is active and no template or scene
    /// build is in progress, otherwise when that build ends. `init` runs before Awake.
    template <class T, class Init>
    T& AddComponent(Init&& init) {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        setType(ref, detail::ComponentTypeIndex<T>(), detail::FrameHooksOf<T>());
        init(ref);
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = as<T>(*c); t && !isGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = as<T>(*c); t && !isGone(*c)) out.push_back(t);
        return out;
    }
    /// Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitDepthFirst(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitDepthFirst(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls operation `name` on every component of this active object that has it.
    /// With RequireReceiver, no receiver is a logged error. Returns whether one was found.
    bool SendMessage(std::string_view name, const Value& arg = Value(),
                     SendOptions options = SendOptions::RequireReceiver);
    /// As SendMessage, on this object and every active descendant.
    bool BroadcastMessage(std::string_view name, const Value& arg = Value(),
                          SendOptions options = SendOptions::RequireReceiver);
    /// As SendMessage, on this object and each of its ancestors.
    bool SendMessageUpwards(std::string_view name, const Value& arg = Value(),
                            SendOptions options = SendOptions::RequireReceiver);

    /// The hierarchy path from the root, e.g. "/Canvas/HUD/ZombieCount".
    std::string path() const;

    /// Visits this object and its descendants depth-first until `fn` returns false.
    void visitDepthFirst(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World& world, std::string name);
    void attach(std::unique_ptr<Component> component);
    void onParentChanged(int oldScene);
    bool deliver(std::string_view name, const Value& arg);
    // Defined in Component.h, inline: they sit in GetComponent's loop.
    static bool isGone(const Component& c);
    static void setType(Component& c, int index, unsigned char frameHooks);
    static int typeIndex(const Component& c);
    template <class T>
    static T* as(Component& c) {
        return detail::ComponentCast<T>(&c, typeIndex(c));
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyPending_ = false;
    int scene_ = 0;  // meaningful on roots
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
