#pragma once
// The real build (start-up, menu and gameplay scenes) headless: the game starts through the
// start-up scene to the menu, so the surviving ad facade is live, with an offline ad network
// that answers loads at once and an interstitial ready; then a level is played in the real
// gameplay scene and its HUD is driven through its widgets or its operations.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/ui/UISystem.h"

namespace engine {
class Text;
}

namespace game {
class AdsManager;
class GetLootBoxReward;
class WaveSystem;
class ZombieUIManager;
class playercontroller;
}  // namespace game

namespace game::test {

class HudScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    HudScene();

    /// Writes the level type, zone and the zone's level, loads the gameplay scene and steps
    /// its first frame.
    void Play(int levelType, int zone = 0, int level = 0);
    /// Steps until the cover is gone (2.5 s in, the waves on) and the player cannot die of the
    /// zombies.
    void StartFight();
    /// Steps frames until `scene` is active; the frames it took, or -1 past `maxFrames`.
    int StepUntilScene(int scene, int maxFrames = 30);
    /// Steps until a new HUD has replaced `old` (a reload of the same scene) and had its first
    /// frame; false past 30 frames.
    bool StepUntilReloaded(const engine::Handle<ZombieUIManager>& old);

    /// Completes the level as its last kill would and steps until the loot box waits.
    void WinToLootBox();
    /// A touch that begins at `at` (screen pixels) and ends a frame later.
    void Touch(engine::Vector2 at);
    /// Taps the widget as the player would; fails the test when the tap is not delivered.
    void TapWidget(const std::string& name);

    ZombieUIManager& Hud();
    WaveSystem& Waves();
    AdsManager& Ads();
    GetLootBoxReward& LootBox();
    playercontroller& Player();

    static int Key(const std::string& key);
    static void SetKey(const std::string& key, int value);
    /// The text's number; -1 (and a test failure) when it is no whole number.
    static int Figure(const engine::Handle<engine::Text>& text);
    int interstitialsShown() const { return net.stats().interstitialsShown; }

    engine::World world{engine::WorldConfig{.seed = 19, .store = {}}};
    engine::UISystem& ui;
    engine::OfflineAdNetwork& net;
};

}  // namespace game::test
