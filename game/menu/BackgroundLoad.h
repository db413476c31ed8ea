#pragma once
// A running background scene load as the loading components keep it. The engine's progress
// rises to 0.9 and holds there while activation is held back; that held point is the moment a
// loading component lets the new scene in.
#include <memory>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"

namespace game {

using BackgroundLoad = std::shared_ptr<engine::AsyncOperation>;

/// Where the engine holds a load whose activation is not allowed yet.
inline constexpr float kHeldBackProgress = 0.9f;

/// Whether the load is complete but for its activation.
inline bool WaitsForActivation(const engine::AsyncOperation& load) {
    return !load.isDone && load.progress >= kHeldBackProgress;
}

/// Starts loading `scene` (a build index or a name) with activation held back. None, with the
/// engine's error line, when the scene is not in the build.
template <class Scene>
BackgroundLoad StartHeldBackLoad(engine::World& world, const Scene& scene) {
    BackgroundLoad load = world.LoadSceneAsync(scene);
    // The engine advances loads at the end of the frame, so holding it now is in time.
    if (load) load->allowSceneActivation = false;
    return load;
}

}  // namespace game

namespace engine {

/// A background load reads as its progress (none when there is no load) and is not writable.
template <>
struct FieldTraits<game::BackgroundLoad> {
    static Value get(const game::BackgroundLoad& load) { return load ? Value(load->progress) : Value(); }
    static bool set(game::BackgroundLoad&, const Value&) { return false; }
};

}  // namespace engine
