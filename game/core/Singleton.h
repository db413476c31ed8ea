#pragma once
// Base of run-wide components that exist once and survive scene changes; found or created on
// first use. A derived class that has its own Awake calls Singleton<T>::Awake() first and stops
// when the component turned out to be a second copy (isDestroyed()).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Handle<T> _instance;
    /// The world whose application is quitting; a later world starts afresh.
    static inline uint64_t quittingWorld = 0;

    static bool applicationIsQuitting() {
        engine::World* w = engine::World::current();
        return w && quittingWorld == w->id();
    }

    /// The live instance, found in the loaded scenes or created on an object named after T;
    /// none once the application is quitting.
    static T* Instance() {
        engine::World& world = engine::World::require();
        if (applicationIsQuitting()) {
            // Built by appending: gcc 12 misreads `string(...) + literal` in these as an overflow.
            std::string message(T::StaticTypeName());
            message.append(
                " [Nub.Singleton] is already destroyed. Returning null. Please check HasInstance "
                "first before accessing instance in destructor.");
            world.log().warning(message);
            return nullptr;
        }
        if (!_instance) {
            T* found = world.FindObjectOfType<T>();
            if (!found) found = &world.CreateObject(T::StaticTypeName()).template AddComponent<T>();
            _instance = found;
        }
        return _instance.get();
    }
    static bool IsDestroyed() { return !_instance; }
    static bool HasInstance() { return !IsDestroyed(); }
    /// The live instance without creating one; none when there is none.
    static T* ExistingInstance() { return HasInstance() ? Instance() : nullptr; }

    void Awake() override {
        if (_instance && _instance.get() != this) {
            world().Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        if (survivesSceneChanges()) world().DontDestroyOnLoad(gameObject());
    }

    void OnApplicationQuit() override {
        _instance = nullptr;
        quittingWorld = world().id();
        std::string message(T::StaticTypeName());
        message.append(" [Nub.Singleton] instance destroyed because the application is quitting.");
        log().info(message);
    }

protected:
    /// A singleton that belongs to one scene (the menu's screen manager on the menu canvas)
    /// stays in it: leaving the scene ends it, and coming back brings a fresh instance.
    virtual bool survivesSceneChanges() const { return true; }
};

}  // namespace game
