#pragma once
// Loads the gameplay scene (build index 2) directly, 2 s of game time after its first frame.
#include "engine/core/Component.h"

namespace game {

class LoadGameplay : public engine::Component {
    ZED_COMPONENT(LoadGameplay)
public:
    /// Loads scene 2 at once (no background load, no progress).
    void LoadGame();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
