/*
 * Answers automation commands for one running world: frames and screenshots go to the callbacks
 * given at construction, while quitting, ad scripting and taps go straight to the world and its
 * systems. Screenshots and ad scripting report a failure as text and success as std::nullopt. The
 * world is held by reference, so it must outlive the host.
 */
#include "app/launch/SessionHost.h"

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/UISystem.h"

namespace app {

SessionHost::SessionHost(engine::World& world, std::function<void()> runFrame,
                         std::function<std::optional<std::string>(const std::string&)> screenshot)
    : world_(world), runFrame_(std::move(runFrame)), screenshot_(std::move(screenshot)) {}

void SessionHost::runFrame() {
    if (runFrame_) runFrame_();
}

std::optional<std::string> SessionHost::screenshot(const std::string& path) {
    if (!screenshot_) return std::string("screenshots need a window (this session is headless)");
    return screenshot_(path);
}

void SessionHost::quit() {
    // Repeated calls reach the world once; the flag stays set for callers that poll
    // quitRequested().
    if (quit_) return;
    quit_ = true;
    world_.Quit();
}

std::optional<std::string> SessionHost::scriptAds(const AdScript& script) {
    engine::OfflineAdNetwork* network = world_.system<engine::ServicesSystem>().offlineAds();
    if (!network) return std::string("the ad network of this session cannot be scripted");
    // Starts from the script in force, so an unset field keeps its earlier value; `fill` covers
    // interstitials and banners, while rewarded ads change only through `rewardedFill`.
    engine::AdScript next = network->script();
    if (script.fill) next.interstitialFill = next.bannerFill = *script.fill;
    if (script.rewardedFill) next.rewardedFill = *script.rewardedFill;
    if (script.loadDelay) next.loadDelay = *script.loadDelay;
    if (script.showFails) next.showFails = *script.showFails;
    if (script.skip) next.skip = *script.skip;
    network->setScript(next);
    return std::nullopt;
}

TapResult SessionHost::TapThroughUi(engine::World& world, engine::GameObject& object) {
    engine::TapResult r = world.system<engine::UISystem>().TapObject(object);
    return {r.delivered(), r.delivered() ? std::string() : std::string(engine::TapOutcomeName(r.outcome))};
}

}  // namespace app
