#include "game/economy/Profiles.h"

#include <cassert>
#include <memory>

#include "engine/core/World.h"
#include "game/core/ContentPath.h"
#include "game/economy/WeaponCatalogueAsset.h"

namespace game {

namespace {
std::unique_ptr<Profiles>& Loaded() {
    static std::unique_ptr<Profiles> loaded;
    return loaded;
}
}  // namespace

Profiles& Profiles::Get() {
    if (!Loaded()) {
        auto loaded = LoadContent();
        if (!loaded) {
            // Start-up checks the assets before any world runs; reaching this is a build that
            // skipped the check. The frame goes on with empty profiles rather than ending here.
            engine::Debug::LogError(loaded.error());
            Loaded().reset(new Profiles({}, {}));
        }
    }
    return *Loaded();
}

engine::Result<Profiles*> Profiles::LoadContent() {
    return Load(ContentPath("data/zombies.json"), ContentPath("data/weapons.json"));
}

engine::Result<Profiles*> Profiles::Load(const std::filesystem::path& zombiesFile,
                                         const std::filesystem::path& weaponsFile) {
    auto enemies = LoadEnemyProfiles(zombiesFile);
    if (!enemies) return engine::Result<Profiles*>::Error(enemies.error());
    auto weapons = LoadWeaponCatalogue(weaponsFile);
    if (!weapons) return engine::Result<Profiles*>::Error(weapons.error());
    return &Install(std::move(*enemies), std::move(*weapons));
}

Profiles& Profiles::Install(EnemyProfileSet enemies, WeaponCatalogue weapons) {
    Loaded().reset(new Profiles(std::move(enemies), std::move(weapons)));
    ++ProfilesGeneration::current_;
    return *Loaded();
}

bool Profiles::IsLoaded() { return Loaded() != nullptr; }

EnemyProfile& Profiles::enemy(EnemyType type) {
    const auto index = static_cast<std::size_t>(type);
    assert(index < enemies_.size() && "not an EnemyType value");
    return enemies_[index < enemies_.size() ? index : 0];
}

}  // namespace game
