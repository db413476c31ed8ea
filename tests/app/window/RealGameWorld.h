#pragma once
// The real game on a fresh in-memory save: every scene of the build and the real content,
// started at the start-up scene, with the level reached the way a player reaches it (the
// launcher's "PlayStage" tapped through the UI's dispatch).
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/AllScenes.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "game/economy/Profiles.h"

namespace zedtest {

class RealGameWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit RealGameWorld(uint64_t seed = 1) : world(engine::WorldConfig{.seed = seed}) {
        // The profiles are process-wide and a level changes them; start from the content's.
        auto profiles = game::Profiles::LoadContent();
        EXPECT_TRUE(profiles.ok()) << profiles.error();
        content::RegisterAllScenes(world);
        world.LoadScene(0);
    }

    /// Steps until `scene` is up; false after `maxFrames`.
    bool StepUntilScene(int scene, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (world.activeScene() == scene && !world.loadingScene()) return true;
            world.Step(kFrame);
        }
        return world.activeScene() == scene && !world.loadingScene();
    }

    /// From the start-up scene through the launcher into the first stage level.
    ::testing::AssertionResult PlayFirstStage() {
        if (!StepUntilScene(1)) return ::testing::AssertionFailure() << "the menu never came up";
        engine::TapResult tap = world.system<engine::UISystem>().TapObject("PlayStage");
        if (!tap.delivered())
            return ::testing::AssertionFailure() << "PlayStage: " << engine::TapOutcomeName(tap.outcome);
        if (!StepUntilScene(2)) return ::testing::AssertionFailure() << "the gameplay scene never came up";
        return ::testing::AssertionSuccess();
    }

    engine::World world;
};

}  // namespace zedtest
