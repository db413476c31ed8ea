#pragma once
// The facade's event for a rewarded video that earned its reward; one argument, the network's
// placement record.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/services/AdTypes.h"

namespace game {

class OnRewardedVideoCallBack {
public:
    using Listener = std::function<void(const engine::AdPlacement& placement)>;
    using ListenerId = uint64_t;

    /// The id removes this listener again.
    ListenerId add(Listener listener);
    /// An unknown id is ignored.
    void remove(ListenerId id);
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    /// Calls the listeners present when it began, in the order they were added. A listener
    /// may add and remove listeners; an exception it throws stops the call and propagates.
    void Invoke(const engine::AdPlacement& placement) const;

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace game
