#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/FieldRanges.h"

namespace engine {

namespace {
uint64_t nextWorldId = 1;

std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World::World(WorldConfig config) : config_(std::move(config)), random_(config_.seed),
      presentationRandom_(config_.seed ^ 0x9e3779b97f4a7c15ull), id_(nextWorldId++) {
    store_ = config_.store ? std::move(config_.store) : std::make_unique<KeyStore>();
    if (config_.logToStderr) log_.setSink(Log::stderrSink());
    liveWorlds().push_back(this);
}

World::~World() {
    scheduler_.clear();
    iterating_ = false;
    std::vector<GameObject*> roots;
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
    float unscaled = std::isfinite(realDt) && realDt > 0 ? realDt : 0.0f;
    time_.unscaledDeltaTime = unscaled;
    time_.realtimeSinceStartup += unscaled;
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    time_.smoothDeltaTime += (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.timeSinceLevelLoad += time_.deltaTime;
    ++time_.frameCount;
    input_.BeginFrame(unscaled);

    runStarts();

    fixedAccumulator_ += time_.deltaTime;
    const float fixedDt = time_.fixedDeltaTime;
    const int maxSteps = static_cast<int>(std::ceil(time_.maximumDeltaTime / fixedDt)) + 1;
    int steps = 0;
    while (fixedDt > 0 && fixedAccumulator_ >= fixedDt * 0.9999f && steps < maxSteps) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        float frameDt = time_.deltaTime;
        time_.inFixedTimeStep = true;
        time_.deltaTime = fixedDt;
        time_.fixedTime += fixedDt;
        forEachLiveComponent(detail::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(fixedDt);
        scheduler_.resumeFixedRoutines(time_);
        time_.inFixedTimeStep = false;
        time_.deltaTime = frameDt;
    }
    if (steps == maxSteps) fixedAccumulator_ = 0;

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
        pendingLoad_.reset();
        performSceneLoad(index);
    }
    advanceAsyncLoads();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->endFrame();
    CommitStore();
    inFrame_ = false;
}

void World::StepSeconds(float seconds, float dt) {
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    StepFrames(frames, dt);
}

void World::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

template <class Fn>
void World::forEachLiveComponent(unsigned char hook, Fn&& fn) {
    // Components added during the pass start next frame; destroyed ones stay allocated until
    // the end of the frame, so the index walk is safe.
    bool outer = !iterating_;
    iterating_ = true;
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!(c->frameHooks_ & hook) || c->destroyPending_ || c->owner_->destroyPending_ || !c->started_ || !c->enableCalled_) continue;
        fn(*c);
    }
    if (outer) iterating_ = false;
}

void World::runStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            if (c->started_ || c->destroyPending_ || c->owner_->destroyPending_ || !c->enableCalled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::CommitStore() {
    if (auto error = store_->commitFrame()) {
        if (!storeFailing_) log_.error("Could not save progress (will retry): " + *error);
        storeFailing_ = true;
    } else {
        storeFailing_ = false;
    }
}

void World::Quit() {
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
    if (parent) ref.transform().SetParent(&parent->transform(), false);
    return ref;
}

GameObject* World::Instantiate(const Prefab& prefab) {
    if (!prefab) {
        log_.error("Instantiate: the template is empty" + (prefab.name.empty() ? std::string() : " (" + prefab.name + ")"));
        return nullptr;
    }
    BuildScope scope(*this);
    return &prefab.build(*this);
}

GameObject* World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    if (!prefab) return Instantiate(prefab);
    BuildScope scope(*this);
    GameObject& go = prefab.build(*this);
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
    if (--buildDepth_ > 0) return;
    while (!pendingAwakes_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingAwakes_);
        for (Component* c : batch)
            if (!c->awoken_ && !c->destroyPending_) refreshComponent(*c, c->owner_->activeInHierarchy());
    }
}

void World::componentAttached(Component& c) {
    ++hierarchyVersion_;
    components_.push_back(&c);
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
        if (!active) notifyGone(*go);
        std::vector<Handle<Component>> comps;
        for (const auto& c : go->components_) comps.emplace_back(c.get());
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
        c.awoken_ = true;
        c.Awake();
        objectActive = c.owner_->activeInHierarchy() && !c.destroyPending_;
    }
    bool want = objectActive && c.enabled_ && c.awoken_;
    if (want && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStarts_.push_back(&c);
    } else if (!want && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (!c.owner_->activeInHierarchy()) scheduler_.stopAll(c);
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(object), time_.time + delay});
        return;
    }
    ++hierarchyVersion_;
    object->visitDepthFirst(true, [](const GameObject& go) {
        const_cast<GameObject&>(go).destroyPending_ = true;
        return true;
    });
    object->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component, float delay) {
    if (!component || component->destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(component), time_.time + delay});
        return;
    }
    ++hierarchyVersion_;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (iterating_) {
        Destroy(object);
        return;
    }
    destroyNow(*object);
    flushDestroys();
}

void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().scene_ = kPersistentScene; }

void World::notifyGone(GameObject& object) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->objectGone(object);
}

void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        subtree.push_back(&go);
        for (Transform* t : go.transform_.children()) collect(t->gameObject());
    };
    collect(object);
    ++hierarchyVersion_;
    for (GameObject* go : subtree) go->destroyPending_ = true;
    for (GameObject* go : subtree) {
        notifyGone(*go);
        for (const auto& c : go->components_) {
            scheduler_.stopAll(*c);
            scheduler_.cancelInvokes(*c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
        for (const auto& c : go->components_)
            if (c->awoken_) {
                c->awoken_ = false;
                c->destroyPending_ = true;
                c->OnDestroy();
            }
        for (const auto& c : go->components_) c->destroyPending_ = true;
    }
    if (Transform* parent = object.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_), siblings.end());
        object.transform_.parent_ = nullptr;
    }
    // Children are removed with their parent; clear links so no destructor walks them.
    for (GameObject* go : subtree) go->transform_.children_.clear();
    auto gone = [&](Component* c) { return c->owner_->destroyPending_ && std::find(subtree.begin(), subtree.end(), c->owner_) != subtree.end(); };
    std::erase_if(components_, gone);
    std::erase_if(pendingStarts_, gone);
    std::erase_if(pendingAwakes_, gone);
    std::erase_if(destroyQueue_, [&](GameObject* g) { return std::find(subtree.begin(), subtree.end(), g) != subtree.end(); });
    std::erase_if(componentDestroyQueue_, gone);
    for (GameObject* go : subtree) tags_.Remove(*go, go->tag_);
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        return o->destroyPending_ && std::find(subtree.begin(), subtree.end(), o.get()) != subtree.end();
    });
    ++hierarchyVersion_;  // hooks above may have looked while the subtree was half gone
}

void World::destroyComponentNow(Component& c) {
    scheduler_.stopAll(c);
    scheduler_.cancelInvokes(c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    Component* key = &c;
    std::erase(components_, key);
    std::erase(pendingStarts_, key);
    std::erase(pendingAwakes_, key);
    auto& owned = c.owner_->components_;
    std::erase_if(owned, [&](const std::unique_ptr<Component>& p) { return p.get() == key; });
}

void World::flushDestroys() {
    for (auto& d : delayedDestroys_) {
        if (d.due > time_.time || !d.target) continue;
        Object* target = d.target.get();
        d.target.reset();
        if (auto* go = dynamic_cast<GameObject*>(target)) Destroy(go);
        else if (auto* c = dynamic_cast<Component*>(target)) Destroy(c);
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        if (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.front();
            componentDestroyQueue_.erase(componentDestroyQueue_.begin());
            destroyComponentNow(*c);
            continue;
        }
        GameObject* go = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        destroyNow(*go);
    }
}

// ---- lookups -----------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    if (path.front() != '/') {
        if (!includeInactive) return Find(path);
        for (const auto& o : objects_)
            if (!o->destroyPending_ && o->name_ == path) return o.get();
        return nullptr;
    }
    path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->destroyPending_ || o->transform_.parent() || o->name_ != rootName) continue;
        Transform* t = rest.empty() ? &o->transform_ : o->transform_.Find(rest);
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    if (const std::vector<GameObject*>* tagged = tags_.Find(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy()) return o;
        return nullptr;
    }
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (const std::vector<GameObject*>* tagged = tags_.Find(tag)) {
        for (GameObject* o : *tagged)
            if (!o->destroyPending_ && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::FindById(uint64_t id) const {
    for (const auto& o : objects_)
        if (o->instanceId() == id && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::rootObjects(int scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && !o->transform_.parent() && o->scene_ == scene) out.push_back(o.get());
    return out;
}

// ---- scenes ------------------------------------------------------------------------------

void World::RegisterScene(int index, std::string name, std::function<void(World&)> build) {
    std::erase_if(scenes_, [&](const SceneInfo& s) { return s.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneInfo* World::sceneInfo(int index) const {
    for (const auto& s : scenes_)
        if (s.index == index) return &s;
    return nullptr;
}

const SceneInfo* World::sceneInfo(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

std::string World::activeSceneName() const {
    const SceneInfo* s = sceneInfo(activeScene_);
    return s ? s->name : std::string();
}

bool World::LoadScene(int index) {
    if (!sceneInfo(index)) {
        log_.error("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build.");
        return false;
    }
    for (const std::shared_ptr<AsyncOperation>& op : asyncLoads_) {
        op->superseded = true;
        op->isDone = true;
    }
    asyncLoads_.clear();
    if (inFrame_) pendingLoad_ = index;
    else performSceneLoad(index);
    return true;
}

bool World::LoadScene(std::string_view name) {
    const SceneInfo* s = sceneInfo(name);
    if (!s) {
        log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build.");
        return false;
    }
    return LoadScene(s->index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
    if (!sceneInfo(index)) {
        log_.error("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    asyncLoads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const SceneInfo* s = sceneInfo(name);
    if (!s) {
        log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build.");
        return nullptr;
    }
    return LoadSceneAsync(s->index);
}

bool World::loadingScene() const { return pendingLoad_.has_value() || !asyncLoads_.empty(); }

void World::advanceAsyncLoads() {
    if (asyncLoads_.empty()) return;
    // One load at a time, in request order.
    auto op = asyncLoads_.front();
    if (op->progress < 0.9f) {
        op->progress = std::min(0.9f, op->progress + 0.3f);
        return;
    }
    if (!op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    performSceneLoad(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
}

void World::performSceneLoad(int index) {
    const SceneInfo* info = sceneInfo(index);
    if (!info) return;
    for (GameObject* root : rootObjects(activeScene_)) destroyNow(*root);
    // Objects already queued for destruction in the old scene went with it.
    flushDestroys();
    activeScene_ = index;
    time_.timeSinceLevelLoad = 0;
    auto build = info->build;  // the builder may register scenes
    BuildScope scope(*this);
    const std::size_t firstNew = components_.size();
    build(*this);
    // Before any Awake: what the scene authored must be within the ranges its fields declare.
    for (std::size_t i = firstNew; i < components_.size(); ++i)
        for (const std::string& problem : ClampFieldsToRanges(*components_[i]))
            log_.error("Scene '" + info->name + "': " + problem + " on '" + components_[i]->gameObject().name() +
                       "'; it was set to the nearest allowed value.");
}

// ---- debug -------------------------------------------------------------------------------

namespace Debug {
void Log(std::string_view text) {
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
