/*
 * Stores listeners in the order they were added, each under a rising id, and calls them from a
 * copy.
 */
#include "game/services/OnRewardedVideoCallBack.h"

namespace game {

OnRewardedVideoCallBack::ListenerId OnRewardedVideoCallBack::add(Listener listener) {
    ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void OnRewardedVideoCallBack::remove(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void OnRewardedVideoCallBack::Invoke(const engine::AdPlacement& placement) const {
    // Without the copy, a listener that adds or removes one would invalidate the loop's iterators.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) listener(placement);
}

}  // namespace game
