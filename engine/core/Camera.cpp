/*
 * Maps points between world, viewport and pixel space, using the camera's transform, its lens
 * fields and the world's screen. World points pass through the view matrix, the projection and a
 * remap to 0..1, then a scale to pixels. ScreenPointToRay goes the other way with trigonometry
 * instead of inverse matrices. Both matrices are rebuilt on each call.
 */
#include "engine/core/Camera.h"

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace engine {

Camera* Camera::main() {
    World* w = World::current();
    if (!w) return nullptr;
    for (GameObject* go : w->FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = go->GetComponent<Camera>(); cam && cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::View(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, world().screen().aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(point);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Behind the camera the perspective divide mirrors the point; keep the mirrored x, y as the
    // usual engines do and report the negative depth so callers can tell.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    Vector3 v = WorldToViewportPoint(point);
    const Screen& s = world().screen();
    return {v.x * static_cast<float>(s.width), v.y * static_cast<float>(s.height), v.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Screen& s = world().screen();
    // A screen without size gives 0, the centre, instead of dividing by zero. On a screen 200
    // pixels high, y = 150 gives 0.5, halfway from the centre to the top edge.
    float nx = s.width > 0 ? screen.x / static_cast<float>(s.width) * 2 - 1 : 0;
    float ny = s.height > 0 ? screen.y / static_cast<float>(s.height) * 2 - 1 : 0;
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // At depth 1 the view's half height is tanHalf, about 0.577 for 60 degrees.
    Vector3 local(nx * tanHalf * s.aspect(), ny * tanHalf, 1);
    return {transform().position(), (transform().rotation() * local).normalized()};
}

void Camera::Fields(FieldVisitor& v) {
    v.field("fieldOfView", fieldOfView);
    v.field("nearClipPlane", nearClipPlane);
    v.field("farClipPlane", farClipPlane);
    v.field("depth", depth);
    v.field("cullingMask", cullingMask);
    v.field("clearFlags", clearFlags);
    v.field("backgroundColor", backgroundColor);
}

}  // namespace engine
