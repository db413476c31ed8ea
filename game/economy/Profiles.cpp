#include "game/economy/Profiles.h"

#include <cassert>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "game/core/ContentPath.h"
#include "game/economy/WeaponCatalogueAsset.h"

namespace game {

namespace {
std::unique_ptr<Profiles>& Loaded() {
    static std::unique_ptr<Profiles> loaded;
    return loaded;
}

struct ProfileAssets {
    EnemyProfileSet enemies;
    WeaponCatalogue weapons;
};

engine::Result<ProfileAssets> ReadAssets(const std::filesystem::path& zombiesFile,
                                         const std::filesystem::path& weaponsFile) {
    auto enemies = LoadEnemyProfiles(zombiesFile);
    if (!enemies) return engine::Result<ProfileAssets>::Error(enemies.error());
    auto weapons = LoadWeaponCatalogue(weaponsFile);
    if (!weapons) return engine::Result<ProfileAssets>::Error(weapons.error());
    return ProfileAssets{std::move(*enemies), std::move(*weapons)};
}

// The content assets as read, untouched by any run: each new world installs a copy of them
// instead of parsing the files again. Only a successful read is kept, so bad content is
// reported by every load.
struct ContentAssets {
    std::filesystem::path directory;
    ProfileAssets assets;
};

std::optional<ContentAssets>& ContentRead() {
    static std::optional<ContentAssets> read;
    return read;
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
    const std::filesystem::path directory = ContentPath("data");
    std::optional<ContentAssets>& read = ContentRead();
    if (!read || read->directory != directory) {
        auto assets = ReadAssets(directory / "zombies.json", directory / "weapons.json");
        if (!assets) return engine::Result<Profiles*>::Error(assets.error());
        read = ContentAssets{directory, std::move(*assets)};
    }
    return &Install(read->assets.enemies, read->assets.weapons);
}

engine::Result<Profiles*> Profiles::Load(const std::filesystem::path& zombiesFile,
                                         const std::filesystem::path& weaponsFile) {
    auto assets = ReadAssets(zombiesFile, weaponsFile);
    if (!assets) return engine::Result<Profiles*>::Error(assets.error());
    return &Install(std::move(assets->enemies), std::move(assets->weapons));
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
