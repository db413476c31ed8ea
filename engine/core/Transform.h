#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// World-space values are derived from the chain of parents on each read.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        touched();
    }
    void setLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        touched();
    }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        touched();
        ++scaleChangeCount_;
    }
    void setLocalEulerAngles(const Vector3& e) {
        localRotation_ = Quaternion::Euler(e);
        touched();
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Product of the scales up the chain (ignores rotation-induced shear).
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    /// Euler rotation in degrees about local (Self) or world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform& root();
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    /// A parent that would create a cycle is refused (returns false).
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Child by name, or a path of names separated by '/'; none when absent.
    Transform* Find(std::string_view path) const;
    /// Depth-first search of all descendants by name.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// Counts changes of any transform's local pose or parent, in every world, so caches of
    /// world poses (physics queries) can skip re-reading them when nothing moved.
    static uint64_t changeCount() { return changeCount_; }
    /// The count at this transform's last change of local pose or parent. A world pose has
    /// changed exactly when the largest stamp on the way to the root has.
    uint64_t changeStamp() const { return stamp_; }
    /// Counts what can change a lossy scale (a local scale set, a parent changed), so a cache
    /// of scales re-reads them only when this moved.
    static uint64_t scaleChangeCount() { return scaleChangeCount_; }

private:
    friend class GameObject;
    friend class World;
    GameObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    static inline uint64_t changeCount_ = 0;
    static inline uint64_t scaleChangeCount_ = 0;
    uint64_t stamp_ = 0;
    void touched() { stamp_ = ++changeCount_; }
    std::vector<Transform*> children_;
};

}  // namespace engine
