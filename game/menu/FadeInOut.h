#pragma once
// The dimmer behind the popup: a canvas group faded to a target alpha. Arriving at 1 it blocks
// input (taps stop at the dimmer), arriving at 0 it lets them through.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class FadeInOut : public engine::Component {
    ZED_COMPONENT(FadeInOut)
public:
    /// With `useStart`, the first frame sets the alpha to `targetAlpha` and stops blocking.
    bool useStart = true;
    float targetAlpha = 0;
    float timeToFade = 0.15f;
    bool isFading = false;
    float currentVelocity = 0;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void SetAlpha(float target, float time);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
