#pragma once
// Poses a menu element from the clips its legacy animation plays: each clip listed here gives
// curves over the clip's seconds for the element's offset from its rest place (canvas units),
// its scale against its rest scale and its canvas group's alpha. While a listed clip plays the
// element follows it (a looping clip wraps); when none plays the element is at rest. An empty
// curve leaves its property alone, so another owner (a selected button's scale) may set it.
//
// The pose is read in LateUpdate from the clip's time after the previous frame's animation
// pass: a clip started during a frame shows its first pose in that frame, and a clip that ends
// leaves its last pose for one frame before the element returns to rest.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class UIClipPose : public engine::Component {
    ZED_COMPONENT(UIClipPose)
public:
    struct Clip {
        std::string name;
        engine::AnimationCurve x, y, scale, alpha;
    };

    engine::Handle<engine::LegacyAnimation> anim;
    std::vector<Clip> clips;

    /// An animation event, at the end of a clip that takes the element away.
    void Hide();

    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Show(const Clip& clip, float time);
    void ShowRest();

    bool posed_ = false;
    engine::Vector2 restPosition_;
    engine::Vector3 restScale_;
    float restAlpha_ = 1;
};

}  // namespace game
