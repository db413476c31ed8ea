#pragma once
// A run without a window: the start-up scene to the menu, then, with --autoplay, the chosen
// level played by the bot until its result is collected or a time limit, with its outcome
// printed (and, with --record, the run written as a replay); with --replay, a recorded run
// played back and checked frame by frame.
#include <functional>

#include "app/launch/GameSession.h"
#include "app/launch/LaunchOptions.h"

namespace app {

/// The process's exit status. The session's world is quit (and, for a replay, released).
int RunHeadless(GameSession& session, const LaunchOptions& options);
/// The bot plays the options' --autoplay level; prints its outcome (and writes --record).
/// `stepFrame` steps each frame in place of a headless step of 1/60 s (the window's loop, so
/// the run is watched in real time); false from it ends the run. The world is quit after.
int RunAutoplay(GameSession& session, const LaunchOptions& options, std::function<bool()> stepFrame = {});
/// What runs when no window can be opened: the autoplay of a stage level (the options' zone
/// and seed), said so on standard output.
int RunHeadlessDemo(GameSession& session, const LaunchOptions& options);

}  // namespace app
