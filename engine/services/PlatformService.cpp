/*
 * Passes platform calls to a replaceable back end after doing the engine's own part.
 */
#include "engine/services/PlatformService.h"

#include <string>

#include "engine/core/World.h"

namespace engine {

PlatformService::PlatformService(World& world) : world_(world), backend_(std::make_unique<PlatformHeadless>()) {}

void PlatformService::OpenURL(std::string_view url) {
    if (url.empty()) {
        world_.log().warning("OpenURL called with an empty address");
        return;
    }
    world_.log().info("Open URL: " + std::string(url));
    backend_->OpenURL(url);
}

void PlatformService::Quit() {
    // The world is asked first because Platform::Quit() promises its implementer that this has
    // already happened.
    world_.RequestQuit();
    backend_->Quit();
}

void PlatformService::Vibrate() { backend_->Vibrate(); }

void PlatformService::setBackend(std::unique_ptr<Platform> backend) {
    // Null becomes a new headless back end, so backend_ is never null and the calls above need no
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<PlatformHeadless>();
}

void Handheld::Vibrate() { World::require().system<PlatformService>().Vibrate(); }

}  // namespace engine
