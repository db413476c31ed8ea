#pragma once
// The real game on a fresh in-memory save (or the given store) whose menu greetings were
// answered (GreetingAnswers.h): every scene of the build and
// the real content, started at the start-up scene, with the level reached the way a player
// reaches it, tapped through the UI's dispatch: a stage level by the zone map and weapon
// selection's Play, the bonus and survival levels by their main-screen buttons once earned.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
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

    /// From the start-up scene through `taps` (half a second apart) into the level they start.
    ::testing::AssertionResult Play(std::initializer_list<const char*> taps, bool earnModes = false) {
        if (!StepUntilScene(1)) return ::testing::AssertionFailure() << "the menu never came up";
        if (earnModes) EarnModes();
        for (const char* path : taps) {
            engine::TapResult tap = world.system<engine::UISystem>().TapObject(path);
            if (!tap.delivered())
                return ::testing::AssertionFailure() << path << ": " << engine::TapOutcomeName(tap.outcome);
            if (path != *(taps.end() - 1)) world.StepSeconds(0.5f);
        }
        if (!StepUntilScene(2)) return ::testing::AssertionFailure() << "the gameplay scene never came up";
        return ::testing::AssertionSuccess();
    }
    /// Zone 0's next level: the main screen's way to the map, the zone, its Play, weapon selection's Play.
    ::testing::AssertionResult PlayFirstStage() {
        return Play({"PlayStage", "/MainCanvas/LevelSelection/Body/Map/Zone0",
                     "/MainCanvas/LevelSelection/Body/SidePanel/Play", "/MainCanvas/WeaponSelection/Body/Play"});
    }
    ::testing::AssertionResult PlayBonus() { return Play({"PlayBonus"}, true); }
    ::testing::AssertionResult PlaySurvival() { return Play({"PlaySurvival"}, true); }

    /// What stage levels earn a player before the bonus and survival levels open: both unlocks,
    /// and the gold their starts take.
    void EarnModes() {
        world.store().setInt("survivalAvailLevel", 1);
        world.store().setInt("bonusAvailLevel", 1);
        world.store().setInt("goldBar", std::max(world.store().getInt("goldBar"), 200));
    }

    engine::World world;
};

}  // namespace zedtest
