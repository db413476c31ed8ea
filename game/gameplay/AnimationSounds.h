#pragma once
// On the rank-up screen: its animation's event plays the sound manager's rank-up sound once on
// the audio source of this object. No sound manager, clip or source: nothing plays.
#include "engine/core/Component.h"

namespace game {

class AnimationSounds : public engine::Component {
    ZED_COMPONENT(AnimationSounds)
public:
    /// Animation event.
    void PlayRankSound();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
