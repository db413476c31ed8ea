#pragma once
// A run without a window: the start-up scene to the menu, then, with --autoplay, the chosen
// level played until it ends or a time limit, with its outcome printed.
#include "app/launch/GameSession.h"
#include "app/launch/LaunchOptions.h"

namespace app {

int RunHeadless(GameSession& session, const LaunchOptions& options);

}  // namespace app
