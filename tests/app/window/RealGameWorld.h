#pragma once
// The real game on a fresh in-memory save (or the given store) whose menu greetings were
// answered (GreetingAnswers.h): every scene of the build and
// the real content, started at the start-up scene, with the level reached the way a player
// reaches it (the main screen's "PlayStage", "PlayBonus" or "PlaySurvival" tapped through the
// UI's dispatch).
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/AllScenes.h"
#include "engine/core/World.h"
#include "engine/store/KeyStore.h"
#include "engine/ui/UISystem.h"
#include "game/economy/Profiles.h"
#include "tests/content/GreetingAnswers.h"

namespace zedtest {

class RealGameWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit RealGameWorld(uint64_t seed = 1, std::unique_ptr<engine::KeyStore> store = {})
        : world(engine::WorldConfig{.seed = seed, .store = std::move(store)}) {
        // The profiles are process-wide and a level changes them; start from the content's.
        auto profiles = game::Profiles::LoadContent();
        EXPECT_TRUE(profiles.ok()) << profiles.error();
        AnswerTheGreetings(world.store());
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

    /// From the start-up scene through the main screen's start `button` into its level.
    ::testing::AssertionResult Play(const char* button) {
        if (!StepUntilScene(1)) return ::testing::AssertionFailure() << "the menu never came up";
        engine::TapResult tap = world.system<engine::UISystem>().TapObject(button);
        if (!tap.delivered())
            return ::testing::AssertionFailure() << button << ": " << engine::TapOutcomeName(tap.outcome);
        if (!StepUntilScene(2)) return ::testing::AssertionFailure() << "the gameplay scene never came up";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult PlayFirstStage() { return Play("PlayStage"); }

    engine::World world;
};

}  // namespace zedtest
