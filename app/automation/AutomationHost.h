#pragma once
// What the automation server needs from the front end that owns the world: the window (or its
// absence), screenshots, quitting and the ad network. The server calls these on the thread that
// calls AutomationServer::handleLine, between frames (never inside World::Step).
#include <optional>
#include <string>

#include "app/automation/AdScript.h"

namespace app {

class AutomationHost {
public:
    virtual ~AutomationHost() = default;

    /// True when there is no window: the world then advances only through `step` and `wait`,
    /// which the server performs itself with a fixed frame time.
    virtual bool headless() const = 0;
    /// Window mode only: runs one real-time frame (events, World::Step with the real frame time,
    /// rendering). `wait` calls it once per frame it waits; it must not call back into the server.
    virtual void runFrame() = 0;
    /// Writes a screenshot of the current frame to `path`; the error text when it cannot
    /// (no window, unwritable path), none on success.
    virtual std::optional<std::string> screenshot(const std::string& path) = 0;
    /// Called once, after the reply to `quit` is composed and before it is written: commit the
    /// key store (World::Quit) and arrange for the process to exit 0 once the serving loop
    /// returns. Must not end the process itself, or the reply would be lost.
    virtual void quit() = 0;
    /// Applies a validated ad-network script; the error text when there is no ad network to
    /// script, none on success.
    virtual std::optional<std::string> scriptAds(const AdScript& script) = 0;
};

}  // namespace app
