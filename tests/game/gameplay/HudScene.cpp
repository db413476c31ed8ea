/*
 * Brings the registered scenes up to the menu for each HUD test and then moves through them by
 * stored keys, scene loads and single frames. Play has to come before the helpers that touch the
 * gameplay HUD or player, and StartFight or WinToLootBox then carry the running level further. The
 * accessors look their object up on each call, so they reach the new objects after a reload.
 */
#include "tests/game/gameplay/HudScene.h"

#include "content/scenes/AllScenes.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/services/AdsManager.h"

namespace game::test {

// The world is declared ahead of both references, so it exists when they are bound to its systems.
HudScene::HudScene() : ui(world.system<engine::UISystem>()), net(*world.system<engine::ServicesSystem>().offlineAds()) {
    // The script is copied, changed and set back, which keeps its other settings. This happens
    // before a scene loads, so the first ad request already meets the zero delay.
    engine::AdScript script = net.script();
    script.loadDelay = 0;
    net.setScript(script);
    content::RegisterAllScenes(world);
    world.LoadScene(0);
    EXPECT_NE(StepUntilScene(1, 120), -1) << "the start-up scene did not reach the menu";
    // The facade asks for its first interstitial 1 s after it started.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(net.isInterstitialReady());
}

void HudScene::Play(int levelType, int zone, int level) {
    // The keys are written before the load so that the level's start-up finds them; zone 2 with
    // level 5 stores 5 under "zone2".
    SetKey("LevelType", levelType);
    SetKey("current_zone", zone);
    SetKey("zone" + std::to_string(zone), level);
    ASSERT_TRUE(world.LoadScene(2));
    world.Step(kFrame);
    ASSERT_NE(ZombieUIManager::instance.get(), nullptr);
}

// The wait has no frame limit, so call this only after Play, on a HUD whose cover goes off by
// itself.
void HudScene::StartFight() {
    while (Hud().loadingSampleScrn->activeSelf()) world.Step(kFrame);
    Player().hitpoints = 1e9f;
}

int HudScene::StepUntilScene(int scene, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world.Step(kFrame);
        // A scene that is active while a load is still pending does not count yet.
        if (world.activeScene() == scene && !world.loadingScene()) return frame;
    }
    return -1;
}

bool HudScene::StepUntilReloaded(const engine::Handle<ZombieUIManager>& old) {
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
        // The scene number stays the same across a reload, so the change shows only in the old
        // handle going null and a new instance being set.
        if (!old && ZombieUIManager::instance) {
            world.Step(kFrame);
            return true;
        }
    }
    return false;
}

void HudScene::WinToLootBox() {
    Hud().MissionComplete();
    world.StepSeconds(1.05f);
    ASSERT_TRUE(Hud().IsComplete);
}

void HudScene::Touch(engine::Vector2 at) {
    world.input().setTouches({engine::Touch{0, at, {}, engine::TouchPhase::Began}});
    world.Step(kFrame);
    world.input().setTouches({engine::Touch{0, at, {}, engine::TouchPhase::Ended}});
    world.Step(kFrame);
    // The list is emptied without a step, so the next frame does not see the ended touch again.
    world.input().setTouches({});
}

void HudScene::TapWidget(const std::string& name) {
    const engine::TapResult tap = ui.TapObject(name);
    EXPECT_TRUE(tap.delivered()) << name << ": " << engine::TapOutcomeName(tap.outcome);
}

ZombieUIManager& HudScene::Hud() { return *ZombieUIManager::instance; }
WaveSystem& HudScene::Waves() { return *world.FindObjectOfType<WaveSystem>(true); }
AdsManager& HudScene::Ads() { return *AdsManager::Instance; }
GetLootBoxReward& HudScene::LootBox() { return *GetLootBoxReward::Instance; }
playercontroller& HudScene::Player() { return *playercontroller::instance; }

int HudScene::Key(const std::string& key) { return GameConfiguration::GetIntegerGameKeyValue(key); }
void HudScene::SetKey(const std::string& key, int value) { GameConfiguration::SetIntegerGameKeyValue(key, value); }

int HudScene::Figure(const engine::Handle<engine::Text>& text) {
    if (!text) {
        ADD_FAILURE() << "no text widget";
        return -1;
    }
    try {
        std::size_t used = 0;
        const int value = std::stoi(text->text, &used);
        // stoi stops at the first character that does not fit: "12/30" gives 12 with 2 of 5
        // characters used and is refused. Empty or too large text throws and ends in the same
        // failure, while a genuine "-1" returns without one.
        if (used == text->text.size()) return value;
    } catch (const std::exception&) {}
    ADD_FAILURE() << "\"" << text->text << "\" is no whole number";
    return -1;
}

}  // namespace game::test
