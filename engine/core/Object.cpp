/*
 * Draws instance ids from one atomic counter and clears the anchor's target on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), anchor_(std::make_shared<detail::Anchor>()) { anchor_->target = this; }

Object::~Object() { anchor_->target = nullptr; }

}  // namespace engine
