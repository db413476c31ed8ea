#include "app/bot/LevelRun.h"

#include <cstdio>

#include "app/bot/Visible.h"
#include "app/replay/QuerySync.h"
#include "engine/core/World.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameScenes.h"
#include "game/core/PoolingManager.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/menu/NewLevelController.h"
#include "game/menu/UIManager.h"
#include "game/menu/ZoneEntryPass.h"

namespace app {

namespace {

// Frames the start-up scene and the level's load may take before the run gives up.
constexpr int kMaxLoadFrames = 1200;

int EnemySoldiers(const game::WaveSystem& waves) {
    if (waves.levelType() != 0 || waves.CurrentZone < 0 || waves.CurrentZone >= static_cast<int>(waves.zoneInfo.size()))
        return 0;
    int count = 0;
    for (const auto& soldier : waves.zoneInfo[waves.CurrentZone].soldiers)
        if (soldier && soldier->CompareTag("NPC")) ++count;
    return count;
}

bool SceneUp(engine::World& world, int scene) { return world.activeScene() == scene && !world.loadingScene(); }

// The authored survival horde, which the authored drop pools are sized for.
constexpr int kAuthoredHorde = 30;

// Sets the survival horde on the just-loaded level before its wave system and pools start.
void SizeHorde(engine::World& world, int horde) {
    if (auto* waves = world.FindObjectOfType<game::WaveSystem>(true)) waves->survivalHorde = horde;
    if (horde <= kAuthoredHorde) return;
    if (auto* pools = world.FindObjectOfType<game::PoolingManager>(true))
        for (game::PoolingManager::Pool& pool : pools->Pools) pool.size = pool.size * horde / kAuthoredHorde;
}

// Balances at the level's start, for what the run paid.
struct Balances {
    int dollars = 0, gold = 0, headshots = 0, soldierKills = 0;
    static Balances Read(engine::World& world) {
        return {world.store().getInt("dollars"), world.store().getInt("goldBar"),
                world.store().getInt(game::Achievements::headshotCountKey), world.store().getInt("TotalKills")};
    }
};

// What a player would have earned before this start: the player level that opens the zone,
// the unlock of a bonus or survival level, and the gold its start takes. Only what is missing
// is added, so a save that has it already plays as it is.
void EarnAccess(game::UIManager& menu, AutoplayLevel level, int zone, const game::NewLevelController* map) {
    using Keys = game::GameConfiguration;
    const auto topUp = [](const std::string& key, int needed) {
        const int have = game::Wallet::Balance(key);
        if (have < needed) game::Wallet::Credit(key, needed - have);
    };
    if (level == AutoplayLevel::Bonus) {
        Keys::SetIntegerGameKeyValue(Keys::bonusAvailKey, 1);
        topUp(Keys::gameGoldKey, game::UIManager::kBonusGoldNeeded);
    } else if (level == AutoplayLevel::Survival) {
        Keys::SetIntegerGameKeyValue(Keys::surviavlcAvailKey, 1);
        topUp(Keys::gameGoldKey, game::UIManager::kSurvivalGoldNeeded);
    } else if (map && zone >= 0 && zone < static_cast<int>(map->levelList.size())) {
        const auto& terms = map->levelList[zone];
        const std::vector<int>& thresholds = menu.playerProf.pointsToLevelUp;
        const int needed = terms.player_Level_Needed;
        if (menu.playerProf.currentLevel < needed && needed <= static_cast<int>(thresholds.size()))
            Keys::SetIntegerGameKeyValue(Keys::gamePlayerXPKey, thresholds[needed - 1]);
        if (!terms.permaUnlocked && !game::ZoneEntryPass::Held(zone)) topUp(Keys::gameGoldKey, terms.gold_Needed);
    }
    menu.LoadProfile();
}

// The player's road: the zone tapped on the map, its entry paid in gold, weapon selection's
// Play; or the main screen's bonus or survival button.
bool StartFromMenu(engine::World& world, AutoplayLevel level, int zone) {
    if (!game::UIManager::HasInstance()) return false;
    game::UIManager& menu = *game::UIManager::Instance();
    game::NewLevelController* map = world.FindObjectOfType<game::NewLevelController>(true);
    EarnAccess(menu, level, zone, map);
    switch (level) {
        case AutoplayLevel::Bonus: menu.PlayBonusLevel(); break;
        case AutoplayLevel::Survival: menu.PlaySurvivalLevel(); break;
        case AutoplayLevel::Stage:
            if (!map) return false;
            map->OpenSidePanel(zone);
            map->OpenLevelPanel();
            if (!map->CanStart(zone)) map->PurchaseTime(true);
            menu.PlayStageLevel();
            break;
    }
    return world.loadingScene();
}

class Run {
public:
    Run(engine::World& world, const LevelRunOptions& options, FramePilot& pilot)
        : world_(world), options_(options), pilot_(pilot) {}

    /// False once the frame stepper ended the run (the window was closed).
    bool frame() {
        SyncPhysicsQueries(world_);
        pilot_.beforeFrame(world_);
        if (options_.stepFrame) {
            if (!options_.stepFrame()) return false;
        } else {
            world_.Step(options_.frameTime);
        }
        ++outcome_.frames;
        pilot_.afterFrame(world_);
        return true;
    }

    bool stepUntilScene(int scene) {
        for (int i = 0; i < kMaxLoadFrames && !SceneUp(world_, scene); ++i)
            if (!frame()) break;
        return SceneUp(world_, scene);
    }

    // Reads what the level shows after each frame; the result is latched once decided.
    void observe() {
        if (world_.activeScene() != game::kGameplayScene) return;
        if (const game::WaveSystem* waves = game::WaveSystem::instance.get()) {
            outcome_.kills = waves->zombiesKilled;
            // Only stage levels play in waves; the survival level's wave count is never used.
            if (waves->levelType() == 0) {
                outcome_.wave = waves->curr_wave;
                outcome_.waves = waves->num_Waves;
            }
            outcome_.totalZombies = waves->total_zombies;
            outcome_.soldiers = EnemySoldiers(*waves);
        }
        const game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
        if (!hud) return;
        outcome_.lootBoxShown |= hud->IsComplete;
        outcome_.completePanelShown |= Visible(hud->gameCmpltPnl);
        outcome_.bonusPanelShown |= Visible(hud->bonusGameCmpltPnl);
        outcome_.failPanelShown |= Visible(hud->gameFailPnl);
        if (outcome_.result != LevelResult::Unfinished) return;
        if (outcome_.failPanelShown) outcome_.result = LevelResult::Lost;
        else if (outcome_.lootBoxShown || outcome_.completePanelShown || outcome_.bonusPanelShown)
            outcome_.result = LevelResult::Won;
        outcome_.gameTime = world_.time().timeSinceLevelLoad;
        if (outcome_.result != LevelResult::Unfinished) resultAt_ = world_.time().unscaledTime;
    }

    engine::Result<LevelOutcome> play() {
        if (!stepUntilScene(game::kMenuScene)) return engine::Result<LevelOutcome>::Error("the menu did not come up");
        pilot_.levelStarting(world_);
        if (!StartLevel(world_, options_.level, options_.zone, options_.horde))
            return engine::Result<LevelOutcome>::Error("the menu refused to start the level");
        // After the start's own price: what the level itself paid.
        const Balances start = Balances::Read(world_);
        if (!stepUntilScene(game::kGameplayScene))
            return engine::Result<LevelOutcome>::Error("the gameplay scene did not come up");

        const float begin = world_.time().unscaledTime;
        while (!world_.quitRequested()) {
            const float now = world_.time().unscaledTime;
            if (outcome_.result == LevelResult::Unfinished ? now - begin >= options_.timeLimit
                                                           : now - resultAt_ >= options_.afterResult)
                break;
            if (!frame()) break;
            observe();
            if (outcome_.result != LevelResult::Unfinished && SceneUp(world_, game::kMenuScene)) {
                outcome_.backAtMenu = true;
                break;
            }
        }
        const Balances end = Balances::Read(world_);
        outcome_.cashPaid = end.dollars - start.dollars;
        outcome_.goldPaid = end.gold - start.gold;
        outcome_.headshots = end.headshots - start.headshots;
        outcome_.soldiersKilled = end.soldierKills - start.soldierKills;
        return outcome_;
    }

private:
    engine::World& world_;
    const LevelRunOptions& options_;
    FramePilot& pilot_;
    LevelOutcome outcome_;
    float resultAt_ = 0;
};

}  // namespace

const char* LevelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::Unfinished: return "unfinished";
        case LevelResult::Won: return "won";
        case LevelResult::Lost: return "lost";
    }
    return "unfinished";
}

std::string DescribeOutcome(const LevelOutcome& o) {
    char waves[64] = "";
    if (o.waves > 0) std::snprintf(waves, sizeof waves, "waves %d/%d, ", o.wave, o.waves);
    char line[256];
    std::snprintf(line, sizeof line,
                  "result: %s, kills %d, headshots %d, %szombies %d, game time %.1f s, cash paid %d, gold paid %d",
                  LevelResultName(o.result), o.kills, o.headshots, waves, o.totalZombies, o.gameTime, o.cashPaid,
                  o.goldPaid);
    std::string out = line;
    if (o.soldiers > 0)
        out += ", soldiers killed " + std::to_string(o.soldiersKilled) + "/" + std::to_string(o.soldiers);
    return out;
}

bool StartLevel(engine::World& world, AutoplayLevel level, int zone, int horde) {
    const bool started = StartFromMenu(world, level, zone);
    if (!started) {
        world.log().error("autoplay: the menu did not start the " + std::string(AutoplayLevelName(level)) + " level");
        return false;
    }
    if (level == AutoplayLevel::Survival && horde > 0) {
        // At once, so the horde is set before the wave system and the pools start.
        world.LoadScene(game::kGameplayScene);
        SizeHorde(world, horde);
    }
    return true;
}

engine::Result<LevelOutcome> RunLevel(engine::World& world, const LevelRunOptions& options, FramePilot& pilot) {
    return Run(world, options, pilot).play();
}

}  // namespace app
