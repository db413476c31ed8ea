#pragma once
// The world's way to the platform: `world.system<PlatformService>()`. It starts with the
// headless back end; a front end installs its own with setBackend. The service does the
// engine's part of each call (the log line, the world's quit request) whatever the back end.
#include <memory>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/services/Platform.h"
#include "engine/services/PlatformHeadless.h"

namespace engine {

class World;

class PlatformService : public WorldSystem {
public:
    explicit PlatformService(World& world);

    /// Logs "Open URL: <url>" and hands it to the back end. An empty address is a logged
    /// warning and goes nowhere.
    void OpenURL(std::string_view url);
    /// Asks the world to stop after this frame (World::quitRequested) and tells the back end.
    void Quit();
    void Vibrate();

    Platform& backend() { return *backend_; }
    /// Replaces the back end; none reinstalls a fresh headless one.
    void setBackend(std::unique_ptr<Platform> backend);
    /// The installed back end when it is the headless one (its records), else none.
    PlatformHeadless* headless() { return dynamic_cast<PlatformHeadless*>(backend_.get()); }

private:
    World& world_;
    std::unique_ptr<Platform> backend_;
};

/// The device vibration of the current world (World::current()), as game code calls it.
struct Handheld {
    static void Vibrate();
};

}  // namespace engine
