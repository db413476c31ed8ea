#pragma once
// Jitters the hit-scan object (the view's aim) after a shot: while `shake` is set its local
// position is `originalPos` plus a random point of the ball of radius `shakeAmount`, until
// `shakeDuration` runs out (decreasing by frame time × `decreaseFactor`); then it returns to
// `originalPos` and the duration is restored. A shot during a shake does not restart it.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace game {

class CameraShake : public engine::Component {
    ZED_COMPONENT(CameraShake)
public:
    /// The shaken object: the scene's hit-scan object, found at creation.
    engine::Handle<engine::GameObject> camTransform;
    /// Seconds of shake left.
    float shakeDuration = 0.1f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    /// Local position of `camTransform` when this component was enabled.
    engine::Vector3 originalPos;
    /// Set by the weapons on every shot.
    bool shake = false;
    float originalShakeDur = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
