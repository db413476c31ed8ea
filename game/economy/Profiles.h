#pragma once
// The process-wide weapon and zombie profiles, shared by reference: every component that
// refers to a profile sees the same instance, and run-time changes (levels, stat values,
// unlock flags, grown costs) last until the application closes. Nothing is written back to
// the assets. Main thread only. Components hold profiles through ProfileRef, which survives
// a reload; a raw pointer or reference from here lasts only until the next load.
#include <filesystem>
#include <string_view>

#include "engine/core/Result.h"
#include "game/economy/EnemyProfileAsset.h"
#include "game/economy/ProfileRef.h"
#include "game/economy/WeaponCatalogue.h"

namespace game {

class Profiles {
public:
    /// The loaded profiles; the first call loads the content assets. Start-up loads them first
    /// (content::CheckContentAssets) and stops on a bad one; should a bad asset be met here
    /// anyway, its line goes to the log and the profiles are empty.
    static Profiles& Get();
    /// Loads content/data/zombies.json and content/data/weapons.json, as Load does. The files
    /// are parsed once per process and content directory; every later call installs fresh
    /// copies of the authored values as read then (none of a run's changes). A failed read is
    /// not kept: the next call reads the files again and reports the same error.
    static engine::Result<Profiles*> LoadContent();
    /// Loads the given assets in place of the current profiles (tests use it for their own
    /// files and to get fresh authored values). On success every raw reference and pointer
    /// handed out before is invalid (ProfileRefs find their profile again); on failure the
    /// current profiles stay as they were.
    static engine::Result<Profiles*> Load(const std::filesystem::path& zombiesFile,
                                          const std::filesystem::path& weaponsFile);
    /// Installs already read profiles, as a successful Load does.
    static Profiles& Install(EnemyProfileSet enemies, WeaponCatalogue weapons);
    static bool IsLoaded();

    EnemyProfile& enemy(EnemyType type);
    EnemyProfileSet& enemies() { return enemies_; }
    /// The weapon whose id or weaponName is `idOrName`; null when none.
    WeaponProfile* weapon(std::string_view idOrName) { return weapons_.find(idOrName); }
    WeaponCatalogue& weapons() { return weapons_; }

private:
    Profiles(EnemyProfileSet enemies, WeaponCatalogue weapons)
        : enemies_(std::move(enemies)), weapons_(std::move(weapons)) {}

    EnemyProfileSet enemies_;
    WeaponCatalogue weapons_;
};

}  // namespace game
