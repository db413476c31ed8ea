#pragma once
// A world: every object, the clocks, the seeded generator, input, key store, log, scenes and
// the engine systems. Nothing moves unless the caller steps it:
//
//   Step(dt): pending Starts; physics steps for the accumulated scaled time (each: FixedUpdate,
//   the step, its trigger/collision callbacks, fixed-step routines); Update; system updates;
//   due invokes and routines; LateUpdate; animation (events as messages); deferred destroys;
//   scene loads; the key store's frame commit.
//
// The same seed and the same inputs give the same frames, bit for bit.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneInfo.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/TagIndex.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/store/KeyStore.h"

namespace engine {

struct WorldConfig {
    uint64_t seed = 1;
    /// None: the in-memory twin.
    std::unique_ptr<KeyStore> store;
    /// Echo log lines to stderr.
    bool logToStderr = false;
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that static game accessors use: the most recently created one still alive.
    static World* current();
    static World& require();
    /// Unique for the process: tells one world from a later one at the same address.
    uint64_t id() const { return id_; }

    // ---- frames -------------------------------------------------------------------------
    /// One frame of `realDt` seconds of the caller's clock.
    void Step(float realDt);
    /// Steps whole frames of `dt` until `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    /// Real seconds passing inside a frame (a front end waiting for vsync, a test).
    void AdvanceRealtime(float seconds) { time_.realtimeSinceStartup += seconds; }
    bool inFrame() const { return inFrame_; }
    /// While it lives, game code run between frames (automation calls and taps) is under a
    /// frame's rules: a scene load it requests happens at the end of the next frame instead of
    /// destroying, under it, the objects of the code that asked.
    class FrameRulesScope {
    public:
        explicit FrameRulesScope(World& w) : w_(w), was_(w.inFrame_) { w_.inFrame_ = true; }
        ~FrameRulesScope() { w_.inFrame_ = was_; }
        FrameRulesScope(const FrameRulesScope&) = delete;
        FrameRulesScope& operator=(const FrameRulesScope&) = delete;

    private:
        World& w_;
        bool was_;
    };

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Random& random() { return random_; }
    /// A second stream from the same seed for draws the simulation must not feel (a menu's
    /// greeting, a chest's gift), so a level plays the same frames whatever the menu drew.
    Random& presentationRandom() { return presentationRandom_; }
    Input& input() { return input_; }
    KeyStore& store() { return *store_; }
    void ReplaceStore(std::unique_ptr<KeyStore> store);
    Log& log() { return log_; }
    Scheduler& scheduler() { return scheduler_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // ---- objects ------------------------------------------------------------------------
    /// A new root object in the active scene (or under `parent`).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Builds the template inside a build and places its root.
    GameObject* Instantiate(const Prefab& prefab);
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays = false);
    /// Destroys at the end of this frame (or after `delay` scaled seconds). Children go too.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    /// Immediate destruction; only outside hook iteration (builders, tests, scene unload).
    void DestroyImmediate(GameObject* object);
    /// Moves the object's root to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    /// Defers Awake/OnEnable of everything created until the outermost build ends.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
        ~BuildScope() { w_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& w_;
    };
    bool building() const { return buildDepth_ > 0; }

    // ---- lookups (active objects of loaded scenes unless asked) --------------------------
    GameObject* Find(std::string_view name) const;
    /// "/A/B/C" from a root, or a bare name as Find.
    GameObject* FindByPath(std::string_view path, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindById(uint64_t id) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        // The component test first: it is the cheaper one, and most objects fail it.
        for (const auto& o : objects_) {
            if (o->destroyPending_) continue;
            if (T* c = o->GetComponent<T>(); c && (includeInactive || o->activeInHierarchy())) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroyPending_ || !o->GetComponent<T>() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    std::vector<GameObject*> rootObjects(int scene) const;
    /// Every object, in creation order (including inactive and pending destruction).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // ---- scenes -------------------------------------------------------------------------
    void RegisterScene(int index, std::string name, std::function<void(World&)> build);
    const SceneInfo* sceneInfo(int index) const;
    const SceneInfo* sceneInfo(std::string_view name) const;
    /// Replaces the loaded scene: at the end of the current frame, or now outside a frame.
    /// Unknown scenes are a logged error and change nothing. Ends every pending background load.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    int activeScene() const { return activeScene_; }
    std::string activeSceneName() const;
    bool loadingScene() const;

    // ---- systems ------------------------------------------------------------------------
    /// The world's system of type T, created on first use with T(World&).
    template <class T>
    T& system() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return *static_cast<T*>(systems_[it->second].get());
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systemIndex_[typeid(T)] = systems_.size();
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    /// Runs OnApplicationQuit on every component and commits the key store.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    /// Changes whenever a component is added, anything is destroyed, or an object's activation
    /// or parent changes: what FindObjectsOfType found stays valid while it does not.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void RequestQuit() { quitRequested_ = true; }

    /// Reports a failed store commit once per failure streak.
    void CommitStore();

private:
    friend class GameObject;
    friend class Component;

    void endBuild();
    void registerObject(std::unique_ptr<GameObject> object);
    void componentAttached(Component& c);
    /// Brings every component of `object` and its descendants in line with its activation.
    void refreshActivation(GameObject& object);
    void refreshComponent(Component& c, bool objectActive);
    void runStarts();
    template <class Fn>
    void forEachLiveComponent(detail::FrameHook hook, Fn&& fn);
    /// Drops the components `gone` picks from every list that holds components.
    template <class Pred>
    void forgetComponents(Pred&& gone);
    void flushDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void performSceneLoad(int index);
    void advanceAsyncLoads();
    void notifyGone(GameObject& object);

    WorldConfig config_;
    Time time_;
    Random random_;
    Random presentationRandom_;
    Input input_;
    std::unique_ptr<KeyStore> store_;
    Log log_;
    Scheduler scheduler_;
    Screen screen_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    TagIndex tags_;
    uint64_t hierarchyVersion_ = 0;
    std::vector<Component*> components_;  // creation order; compacted after destroys
    // Per frame hook, the components whose type overrides it, in creation order: a pass walks
    // only these, in the order a walk of components_ would call them.
    std::array<std::vector<Component*>, detail::kFrameHookCount> hookComponents_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingAwakes_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool iterating_ = false;
    float fixedAccumulator_ = 0;

    struct DelayedDestroy {
        Handle<Object> target;
        float due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    std::vector<SceneInfo> scenes_;
    int activeScene_ = 0;
    std::optional<int> pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, std::size_t> systemIndex_;
    bool quitRequested_ = false;
    bool storeFailing_ = false;
    uint64_t id_;
};

/// The current world's log, for code without a component at hand.
namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
