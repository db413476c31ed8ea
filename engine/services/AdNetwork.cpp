/*
 * Keeps the listeners that notify() calls as unowned pointers, without duplicates and in
 * registration order.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>

namespace engine {

void AdNetwork::addListener(AdListener& listener) {
    if (!hasListener(listener)) listeners_.push_back(&listener);
}

void AdNetwork::removeListener(AdListener& listener) {
    // The remaining listeners keep their order; an absent one changes nothing.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

bool AdNetwork::hasListener(const AdListener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

}  // namespace engine
