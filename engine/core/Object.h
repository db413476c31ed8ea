#pragma once
// Base of everything a handle can point at (game objects and components): a stable instance
// id and the shared anchor that handles read, so a destroyed object reads as none.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
// Outlives its object: handles keep the anchor alive and see `target` become null.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique for the process, never reused; automation refers to objects by it.
    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    Object();

private:
    uint64_t id_;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
