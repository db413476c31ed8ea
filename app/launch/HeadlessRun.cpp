/*
 * Carries out the runs that need no player and turns each into an exit status. RunHeadless tries a
 * replay first, then autoplay, and otherwise only steps to the menu. RunAutoplay plays through
 * RunLevel with the bot as pilot, or with a recorder around the bot when a record path is given. A
 * level that is lost or left unfinished still gives status 0, since the status tells whether the
 * run worked, not who won.
 */
#include "app/launch/HeadlessRun.h"

#include <cstdio>
#include <string>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelRun.h"
#include "app/replay/ReplayCheck.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayWorld.h"
#include "game/core/GameScenes.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int ShowMenu(engine::World& world) {
    // 1200 steps of 1/60 s are 20 seconds of world time, after which a menu that has not come up
    // is reported instead of waited for.
    for (int i = 0; i < 1200 && (world.activeScene() != game::kMenuScene || world.loadingScene()); ++i)
        world.Step(kFrame);
    if (world.activeScene() != game::kMenuScene) {
        std::fprintf(stderr, "zedline: the menu did not load\n");
        return 1;
    }
    std::printf("Zedline (headless): the menu is up. Use --autoplay stage|bonus|survival to play a level.\n");
    return 0;
}

int PlayReplay(GameSession& session, const LaunchOptions& options) {
    // The replay plays on a world of its own; the session's must not linger as the current one.
    session.world->Quit();
    // session.world is null from here on, so RunHeadless returns straight after this function
    // without touching it.
    session.world.reset();
    engine::Result<Replay> replay = LoadReplay(options.replayPath);
    if (!replay) {
        std::fprintf(stderr, "zedline: %s\n", replay.error().c_str());
        return 2;
    }
    const ReplayCheck check = PlayBack(*replay, true);
    std::printf("%s\n", DescribeCheck(check).c_str());
    // A replay that plays but does not match gives 1, distinct from the 2 of a file that could not
    // be loaded.
    return check.matches() ? 0 : 1;
}

}  // namespace

// options.autoplay must hold a level: RunHeadless tests it before calling, and RunHeadlessDemo
// fills it in.
int RunAutoplay(GameSession& session, const LaunchOptions& options, std::function<bool()> stepFrame) {
    engine::World& world = *session.world;
    FixRunClock(world);
    LevelRunOptions run{.level = *options.autoplay,
                        .zone = options.zone,
                        .horde = options.horde,
                        .timeLimit = options.timeLimit,
                        .frameTime = kFrame,
                        .stepFrame = std::move(stepFrame)};
    AutoplayBot bot(world);
    Replay replay;
    replay.seed = options.seed;
    replay.level = run.level;
    replay.zone = run.zone;
    replay.horde = run.horde;
    replay.timeLimit = run.timeLimit;
    // The keys as opened, not those of world.store(), which may have changed since the start-up
    // scene was loaded.
    replay.store = session.storeAtOpen;
    ReplayRecorder recorder(bot, bot.writer(), replay, kFrame);
    const bool recording = !options.recordPath.empty();
    // The cast gives both arms the common type FramePilot, as the recorder and the bot are
    // different classes. Without a record path the recorder is built but plays no part.
    engine::Result<LevelOutcome> outcome = RunLevel(world, run, recording ? static_cast<FramePilot&>(recorder) : bot);
    // Done before the outcome is checked, so a failed run quits the world too.
    world.Quit();
    if (!outcome) {
        std::fprintf(stderr, "zedline: %s\n", outcome.error().c_str());
        return 1;
    }
    std::string level = run.level == AutoplayLevel::Stage ? "stage, zone " + std::to_string(run.zone)
                                                          : std::string(AutoplayLevelName(run.level));
    if (run.level == AutoplayLevel::Survival && run.horde > 0) level += ", horde " + std::to_string(run.horde);
    std::printf("%s: %s\n", level.c_str(), DescribeOutcome(*outcome).c_str());
    if (recording) {
        if (auto error = SaveReplay(replay, options.recordPath)) {
            std::fprintf(stderr, "zedline: %s\n", error->c_str());
            return 1;
        }
        std::printf("recorded %zu frames to %s\n", replay.frames.size(), options.recordPath.c_str());
    }
    return 0;
}

int RunHeadlessDemo(GameSession& session, const LaunchOptions& options) {
    LaunchOptions demo = options;
    // With a level always set, RunHeadless cannot fall through to the menu-only run; a replay path
    // would still take precedence.
    if (!demo.autoplay) demo.autoplay = AutoplayLevel::Stage;
    std::printf("Zedline (headless demo): the bot plays a stage level of zone %d.\n", demo.zone);
    return RunHeadless(session, demo);
}

int RunHeadless(GameSession& session, const LaunchOptions& options) {
    if (!options.replayPath.empty()) return PlayReplay(session, options);
    if (options.autoplay) return RunAutoplay(session, options);
    const int status = ShowMenu(*session.world);
    session.world->Quit();
    return status;
}

}  // namespace app
