#pragma once
// One autoplayed level from a fresh game session: the start-up scene to the menu, the level
// started through the menu's own road, then frames until the level's result has been collected
// (the menu is back), a while after the result, or the time limit. A pilot plays every frame.
#include <functional>
#include <string>

#include "app/bot/FramePilot.h"
#include "app/launch/LaunchOptions.h"
#include "engine/core/Result.h"

namespace engine {
class World;
}

namespace app {

enum class LevelResult { Unfinished, Won, Lost };
const char* LevelResultName(LevelResult result);

struct LevelOutcome {
    LevelResult result = LevelResult::Unfinished;
    int kills = 0;
    int headshots = 0;
    /// The wave reached and the level's waves; 0 for the levels that play in no waves.
    int wave = 0;
    int waves = 0;
    /// The wave system's total_zombies: spawned (stage, survival) or killed (bonus).
    int totalZombies = 0;
    /// Seconds since the gameplay scene loaded when the result was decided (or the run ended).
    float gameTime = 0;
    /// Changes of "dollars" and "goldBar" from the level's start to the end of the run.
    int cashPaid = 0;
    int goldPaid = 0;
    /// Enemy soldiers ("NPC") of the level, and the change of "TotalKills" (soldiers killed).
    int soldiers = 0;
    int soldiersKilled = 0;
    bool lootBoxShown = false;
    bool completePanelShown = false;
    bool bonusPanelShown = false;
    bool failPanelShown = false;
    bool backAtMenu = false;
    /// Frames stepped, from the first frame of the start-up scene.
    long frames = 0;
    bool operator==(const LevelOutcome&) const = default;
};

/// "result: won, kills 5, headshots 2, waves 1/1, zombies 5, game time 31.4 s, cash paid 380,
/// gold paid 6": the waves only for a level that has them, and ", soldiers killed 2/3" in a
/// level with soldiers.
std::string DescribeOutcome(const LevelOutcome& outcome);

struct LevelRunOptions {
    AutoplayLevel level = AutoplayLevel::Stage;
    int zone = 0;
    /// Survival: how many zombies come (0: as authored).
    int horde = 0;
    /// Seconds of play after the level starts before the run stops unfinished (frame time
    /// fed to the world, so a frozen game clock still runs out).
    float timeLimit = 240;
    /// Seconds after the result for the pilot to collect it and go home.
    float afterResult = 30;
    float frameTime = 1.0f / 60.0f;
    /// Steps one frame in place of world.Step(frameTime) (a window's loop: events, real time,
    /// drawing); false ends the run where it is. Empty: headless frames of frameTime.
    std::function<bool()> stepFrame;
};

/// Starts the level the way a player does, from the menu that is up: a stage level by tapping
/// `zone` on the map, paying its entry in gold and pressing weapon selection's Play; a bonus or
/// survival level by its button. What the player would have earned first (the zone's player
/// level, the unlock, the gold the start takes) is added to the save when missing. The menu's
/// loading overlay then loads the level over the next frames; a survival `horde` above 0 loads
/// it at once instead, to set the wave system's horde before it wakes and grow the drop pools
/// with it. False, logged, when the menu is not up or refuses.
bool StartLevel(engine::World& world, AutoplayLevel level, int zone, int horde = 0);

/// `world` is a game session that has just loaded its start-up scene. An error when the menu
/// or the gameplay scene does not come up.
engine::Result<LevelOutcome> RunLevel(engine::World& world, const LevelRunOptions& options, FramePilot& pilot);

}  // namespace app
