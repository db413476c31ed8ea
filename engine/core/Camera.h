#pragma once
// A view into the world. The renderer draws cameras in ascending depth; each draws the objects
// whose layer is in its culling mask. Screen points are pixels with the origin at the bottom
// left and y up; a screen point's z is the distance in front of the camera (negative behind).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"

namespace engine {

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

/// Hit-free geometry of a screen ray: origin and unit direction in world space.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    ZED_COMPONENT(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = ~0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1);

    /// The first enabled camera tagged "MainCamera" in the current world, or none.
    static Camera* main();

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Viewport coordinates: 0..1 across the screen, z as in WorldToScreenPoint.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
