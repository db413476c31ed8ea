// Scenes: registration, immediate and background loads, and the load itself, which tears
// down the active scene's roots and builds the next one inside one build.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FieldRanges.h"

namespace engine {

// Only the topmost object is marked. That is enough to keep the whole hierarchy through a load,
// because performSceneLoad picks what to destroy by looking at roots alone.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().scene_ = kPersistentScene; }

void World::RegisterScene(int index, std::string name, std::function<void(World&)> build) {
    // An index stays unique: registering it again replaces the earlier entry.
    std::erase_if(scenes_, [&](const SceneInfo& s) { return s.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneInfo* World::sceneInfo(int index) const {
    for (const auto& s : scenes_)
        if (s.index == index) return &s;
    return nullptr;
}

// Names need not be unique; the entry registered first among those present wins.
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
    // Checked before anything is cancelled, so a bad index leaves the queued background loads
    // untouched.
    if (!sceneInfo(index)) {
        log_.error("Scene with build index " + std::to_string(index) + " couldn't be loaded: it is not in the build.");
        return false;
    }
    // An immediate load cancels every queued one. Callers may still hold these operations, so they
    // are marked done to end any waiting; superseded tells them that their scene was not loaded.
    for (const std::shared_ptr<AsyncOperation>& op : asyncLoads_) {
        op->superseded = true;
        op->isDone = true;
    }
    asyncLoads_.clear();
    // The load destroys objects at once, so during a frame it is only recorded. A later request in
    // the same frame overwrites the earlier one.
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
    // The queue and the caller share the operation, so the caller can watch progress and set
    // allowSceneActivation while it waits.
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
        // Each call adds one step: from 0 it goes 0.3, 0.6, 0.9, and the fourth call activates.
        // The min pins the last step to exactly 0.9f, so rounding cannot leave it above that
        // value.
        op->progress = std::min(0.9f, op->progress + 0.3f);
        return;
    }
    // An operation held here also blocks those queued behind it.
    if (!op->allowSceneActivation) return;
    // Removed before the load runs, because the scene's builder may itself change the queue. The
    // local shared pointer keeps the operation alive until it is marked done.
    asyncLoads_.erase(asyncLoads_.begin());
    performSceneLoad(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
}

void World::performSceneLoad(int index) {
    const SceneInfo* info = sceneInfo(index);
    if (!info) return;
    // Objects in the persistent scene carry a different scene_ value and are passed over.
    for (GameObject* root : rootObjects(activeScene_)) destroyNow(*root);
    // Objects already queued for destruction in the old scene went with it.
    flushDestroys();
    activeScene_ = index;
    time_.timeSinceLevelLoad = 0;
    auto build = info->build;  // the builder may register scenes
    // Stays open until the function returns, so the range checks below run inside it too.
    BuildScope scope(*this);
    // Components that survived the old scene lie below this index and are not checked again.
    const std::size_t firstNew = components_.size();
    build(*this);
    // Before any Awake: what the scene authored must be within the ranges its fields declare.
    for (std::size_t i = firstNew; i < components_.size(); ++i)
        for (const std::string& problem : ClampFieldsToRanges(*components_[i]))
            log_.error("Scene '" + info->name + "': " + problem + " on '" + components_[i]->gameObject().name() +
                       "'; it was set to the nearest allowed value.");
}

}  // namespace engine
