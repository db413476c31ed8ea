#pragma once
// A thrown grenade: from its first frame its fuse of `waitTime` seconds (scaled) runs, then
// it creates its explosion template at its own pose and is destroyed. Shots lower its
// `hitpoints` but never set it off early. The explosion template's components deal the blast.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class grenade : public engine::Component {
    ZED_COMPONENT(grenade)
public:
    engine::Prefab explosion;
    /// The fuse, in seconds.
    float waitTime = 2;
    float hitpoints = 50;

    /// The "Damage" message of the hit scan.
    void Damage(float amount);
    engine::Routine Fuse();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
