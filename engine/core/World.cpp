// The world's lifetime, its frame loop and object creation. Destruction, lookups and scenes
// live beside it in WorldDestruction.cpp, WorldLookups.cpp and WorldScenes.cpp.
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Only ever incremented, so an id is not handed out again after its world dies.
uint64_t nextWorldId = 1;

// A function-local static, built on first use, so a world created during static initialisation
// finds it ready. Order is creation order, and the back is the current world.
std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

// Both generators read config_.seed, which works because config_ is declared, and so initialised,
// before them. The XOR with a nonzero constant gives the second stream a different seed that is
// still fixed by the first.
World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      presentationRandom_(config_.seed ^ 0x9e3779b97f4a7c15ull),
      id_(nextWorldId++) {
    store_ = config_.store ? std::move(config_.store) : std::make_unique<KeyStore>();
    if (config_.logToStderr) log_.setSink(Log::stderrSink());
    liveWorlds().push_back(this);
}

// Systems must outlive the objects, because destroyNow reports each one to them through
// notifyGone. The world leaves the live list last, so hooks run by the teardown still find it
// there.
World::~World() {
    scheduler_.clear();
    iterating_ = false;
    std::vector<GameObject*> roots;
    // Roots are gathered first because destroyNow erases from objects_, which would invalidate
    // this loop.
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) destroyNow(*r);
    flushDestroys();
    objects_.clear();
    systems_.clear();
    auto& worlds = liveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

World* World::current() {
    auto& worlds = liveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

World& World::require() {
    World* w = current();
    if (!w) {
        std::fprintf(stderr, "fatal: no world exists\n");
        std::abort();
    }
    return *w;
}

void World::ReplaceStore(std::unique_ptr<KeyStore> store) { store_ = std::move(store); }

// ---- frames ------------------------------------------------------------------------------

void World::Step(float realDt) {
    inFrame_ = true;
    // NaN, infinite, zero and negative input all become 0; the frame still runs, but no clock
    // advances.
    float unscaled = std::isfinite(realDt) && realDt > 0 ? realDt : 0.0f;
    time_.unscaledDeltaTime = unscaled;
    time_.realtimeSinceStartup += unscaled;
    // The cap applies before the scale: 0.5 real seconds with a maximum of 0.25 and a scale of 2
    // gives 0.5. The unscaled clocks get the uncapped value.
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    // Moves a fifth of the way to the new value each frame: from 0 with a steady 0.1 it reads
    // 0.02, then 0.036.
    time_.smoothDeltaTime += (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.timeSinceLevelLoad += time_.deltaTime;
    ++time_.frameCount;
    input_.BeginFrame(unscaled);

    // Runs ahead of the fixed steps so that components enabled between frames have started before
    // their first FixedUpdate.
    runStarts();

    fixedAccumulator_ += time_.deltaTime;
    const float fixedDt = time_.fixedDeltaTime;
    // With a maximum of 0.25 and a step of 0.1 this is 3 + 1 = 4. A time scale above 1 can
    // accumulate more than that in one frame.
    const int maxSteps = static_cast<int>(std::ceil(time_.maximumDeltaTime / fixedDt)) + 1;
    int steps = 0;
    // The tolerance lets a step run when rounding leaves the accumulator a hair short of it; the
    // remainder may then be slightly negative.
    while (fixedDt > 0 && fixedAccumulator_ >= fixedDt * 0.9999f && steps < maxSteps) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        float frameDt = time_.deltaTime;
        time_.inFixedTimeStep = true;
        // Code run inside the step reads deltaTime as the step length; the frame's value is put
        // back afterwards for Update.
        time_.deltaTime = fixedDt;
        time_.fixedTime += fixedDt;
        forEachLiveComponent(detail::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        // Walked by index because system<T>() may append to systems_ during a call, which would
        // invalidate iterators.
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(fixedDt);
        scheduler_.resumeFixedRoutines(time_);
        time_.inFixedTimeStep = false;
        time_.deltaTime = frameDt;
    }
    // Reaching the cap drops the backlog, so a slow stretch does not carry ever more steps into
    // later frames.
    if (steps == maxSteps) fixedAccumulator_ = 0;

    // Components enabled during the fixed steps get their Start before this frame's Update.
    runStarts();
    forEachLiveComponent(detail::kUpdateHook, [](Component& c) { c.Update(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->update(time_.deltaTime);
    scheduler_.runDueInvokes(time_);
    scheduler_.resumeFrameRoutines(time_);
    forEachLiveComponent(detail::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->animate(time_.deltaTime);

    flushDestroys();
    if (pendingLoad_) {
        int index = *pendingLoad_;
        // Cleared before loading, so that the reset cannot wipe a request made while the scene is
        // being built.
        pendingLoad_.reset();
        performSceneLoad(index);
    }
    advanceAsyncLoads();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->endFrame();
    CommitStore();
    inFrame_ = false;
}

void World::StepSeconds(float seconds, float dt) {
    // The small margin absorbs rounding in the division: 1 second at 1/60 gives 60 frames, not 61.
    // A real fraction still rounds up, so 0.25 at 0.1 gives 3.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    StepFrames(frames, dt);
}

void World::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

template <class Fn>
void World::forEachLiveComponent(detail::FrameHook hook, Fn&& fn) {
    // Components added during the pass start next frame; destroyed ones stay allocated until
    // the end of the frame, so the index walk is safe.
    bool outer = !iterating_;
    // Makes DestroyImmediate queue instead of freeing, so the list cannot shrink under the walk.
    // Only the outermost pass clears it, which keeps nested passes protected.
    iterating_ = true;
    const std::vector<Component*>& list = hookComponents_[detail::FrameHookSlot(hook)];
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->destroyPending_ || c->owner_->destroyPending_ || !c->started_ || !c->enableCalled_) continue;
        fn(*c);
    }
    if (outer) iterating_ = false;
}

void World::runStarts() {
    while (!pendingStarts_.empty()) {
        // Swapped out because Start may enable further components; those land in the emptied list
        // and are handled by the next round of this same call.
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // A component disabled before its Start is dropped here, and refreshComponent queues
            // it again on the next enable. One queued twice is stopped by started_.
            if (c->started_ || c->destroyPending_ || c->owner_->destroyPending_ || !c->enableCalled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::CommitStore() {
    if (auto error = store_->commitFrame()) {
        // Logs only the first failure of a streak: fail, fail, succeed, fail gives two messages.
        if (!storeFailing_) log_.error("Could not save progress (will retry): " + *error);
        storeFailing_ = true;
    } else {
        storeFailing_ = false;
    }
}

void World::Quit() {
    // The count is fixed up front, so components added by a quit hook are not called.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!components_[i]->destroyPending_) components_[i]->OnApplicationQuit();
    quitRequested_ = true;
    CommitStore();
}

// ---- objects ------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *owned;
    ref.scene_ = activeScene_;
    objects_.push_back(std::move(owned));
    // Passing false keeps the new object's local pose, now read relative to the parent.
    if (parent) ref.transform().SetParent(&parent->transform(), false);
    return ref;
}

GameObject* World::Instantiate(const Prefab& prefab) {
    if (!prefab) {
        log_.error("Instantiate: the template is empty" +
                   (prefab.name.empty() ? std::string() : " (" + prefab.name + ")"));
        return nullptr;
    }
    // The scope closes after build has returned, so Awake runs on a complete tree and before the
    // caller gets the pointer. Inside another build it waits for the outer one.
    BuildScope scope(*this);
    return &prefab.build(*this);
}

GameObject* World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    // Delegates to the plain overload, which logs the error and returns null.
    if (!prefab) return Instantiate(prefab);
    BuildScope scope(*this);
    GameObject& go = prefab.build(*this);
    // Parent first, then the world pose; in the other order attaching with the local pose kept
    // would move the object.
    if (parent) go.transform().SetParent(parent, false);
    go.transform().setPositionAndRotation(position, rotation);
    return &go;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) return Instantiate(prefab);
    BuildScope scope(*this);
    GameObject& go = prefab.build(*this);
    if (parent) go.transform().SetParent(parent, worldPositionStays);
    return &go;
}

void World::endBuild() {
    // Nested scopes only count down; the one that brings the depth to 0 runs the waiting Awakes.
    if (--buildDepth_ > 0) return;
    while (!pendingAwakes_.empty()) {
        std::vector<Component*> batch;
        // An Awake may instantiate more, whose own scope refills and drains pendingAwakes_, so
        // this round works on its own batch.
        batch.swap(pendingAwakes_);
        for (Component* c : batch)
            if (!c->awoken_ && !c->destroyPending_) refreshComponent(*c, c->owner_->activeInHierarchy());
    }
}

void World::componentAttached(Component& c) {
    ++hierarchyVersion_;
    components_.push_back(&c);
    for (detail::FrameHook hook : detail::kFrameHooks)
        if (c.frameHooks_ & hook) hookComponents_[detail::FrameHookSlot(hook)].push_back(&c);
    // On an inactive object nothing runs yet; refreshActivation brings the component up once the
    // object becomes active.
    if (!c.owner_->activeInHierarchy()) return;
    if (building()) pendingAwakes_.push_back(&c);
    else refreshComponent(c, true);
}

void World::refreshActivation(GameObject& object) {
    ++hierarchyVersion_;
    // Hooks may rearrange the tree: walk a snapshot, re-reading each object's state.
    std::vector<Handle<GameObject>> subtree;
    object.visitDepthFirst(true, [&](const GameObject& go) {
        subtree.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (auto& h : subtree) {
        GameObject* go = h.get();
        if (!go || go->destroyPending_) continue;
        bool active = go->activeInHierarchy();
        // Systems hear of a deactivation through the same call as of a destruction.
        if (!active) notifyGone(*go);
        std::vector<Handle<Component>> comps;
        for (const auto& c : go->components_) comps.emplace_back(c.get());
        // Activity is read again for each component, since a hook of the previous one may have
        // switched the object off.
        for (auto& ch : comps)
            if (Component* c = ch.get()) refreshComponent(*c, go->activeInHierarchy());
    }
}

void World::refreshComponent(Component& c, bool objectActive) {
    if (c.destroyPending_) return;
    if (objectActive && !c.awoken_) {
        if (building()) {
            pendingAwakes_.push_back(&c);
            return;
        }
        // Set before the call, so an Awake that toggles its own object cannot trigger a second
        // one.
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated or destroyed its object, so the passed-in state is stale.
        objectActive = c.owner_->activeInHierarchy() && !c.destroyPending_;
    }
    bool want = objectActive && c.enabled_ && c.awoken_;
    if (want && !c.enableCalled_) {
        // The flag flips before the hook and records which call came last, so OnEnable and
        // OnDisable alternate strictly.
        c.enableCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStarts_.push_back(&c);
    } else if (!want && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    // Depends on the object, not on enabled_: disabling just the component leaves its routines
    // running.
    if (!c.owner_->activeInHierarchy()) scheduler_.stopAll(c);
}

// ---- debug -------------------------------------------------------------------------------

namespace Debug {
void Log(std::string_view text) {
    // The fallback to stderr passes an explicit length because a string_view need not end in a
    // null character.
    if (World* w = World::current()) w->log().info(text);
    else std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
void LogWarning(std::string_view text) {
    if (World* w = World::current()) w->log().warning(text);
    else std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(text.size()), text.data());
}
void LogError(std::string_view text) {
    if (World* w = World::current()) w->log().error(text);
    else std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
}
}  // namespace Debug

}  // namespace engine
