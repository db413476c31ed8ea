/*
 * Builds a world ready to play from the launch options, in an order that matters: log, store,
 * settings, scenes, then the first load.
 */
#include "app/launch/GameSession.h"

#include "app/launch/SessionLog.h"
#include "content/scenes/AllScenes.h"
#include "content/scenes/MenuNotice.h"
#include "engine/store/OpenKeyStore.h"
#include "engine/store/SavePath.h"
#include "game/core/DevelopmentControls.h"

namespace app {

GameSession StartGameSession(const LaunchOptions& options, std::FILE* terminal) {
    GameSession session;
    session.world = std::make_unique<engine::World>(engine::WorldConfig{.seed = options.seed});
    engine::World& world = *session.world;
    std::filesystem::path save = options.savePath.empty() ? engine::DefaultSavePath()
                                                          : std::filesystem::path(options.savePath);
    SessionLog log = OpenSessionLog(LogFileBeside(save), options.verbose, terminal);
    // Set before the store is opened, so that what OpenKeyStore logs goes to this sink.
    world.log().setSink(std::move(log.sink));
    if (log.fileError) world.log().warning(*log.fileError);
    engine::OpenedStore opened = engine::OpenKeyStore(save, world.log());
    session.saveNotice = opened.notice;
    world.ReplaceStore(std::move(opened.store));
    session.storeAtOpen = world.store().values();
    world.system<game::DevelopmentControls>().enabled = options.devControls;
    content::SetMenuNotice(world, session.saveNotice);
    content::RegisterAllScenes(world);
    // Comes last: scene 0 has to be registered first, and the store, the development switch and
    // the notice must be in place for whatever reads them as it starts.
    world.LoadScene(0);
    return session;
}

}  // namespace app
