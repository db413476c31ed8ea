#pragma once
// The automation host of a game session: headless (the server steps the world itself) or a
// window (each waited frame is a real-time frame of the window loop).
#include <functional>
#include <optional>
#include <string>

#include "app/automation/AutomationHost.h"
#include "app/automation/TapResult.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class SessionHost : public AutomationHost {
public:
    /// `runFrame` and `screenshot` are the window's; leave them empty when headless.
    SessionHost(engine::World& world, std::function<void()> runFrame = {},
                std::function<std::optional<std::string>(const std::string&)> screenshot = {});

    bool headless() const override { return !runFrame_; }
    void runFrame() override;
    std::optional<std::string> screenshot(const std::string& path) override;
    void quit() override;
    std::optional<std::string> scriptAds(const AdScript& script) override;
    bool quitRequested() const { return quit_; }

    /// Taps a UI object through the UI system's pointer dispatch, as a click would.
    static TapResult TapThroughUi(engine::World& world, engine::GameObject& object);

private:
    engine::World& world_;
    std::function<void()> runFrame_;
    std::function<std::optional<std::string>(const std::string&)> screenshot_;
    bool quit_ = false;
};

}  // namespace app
