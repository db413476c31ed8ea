#pragma once
// The authored profile of one weapon: base damage, clip and range, unlock price, and the
// upgradable stats whose values are stored in the key store. One shared instance per weapon
// lives for the whole run (Profiles); run-time changes (stat values, flags, grown fragment
// costs) are made on it and never written back to the asset.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

struct WeaponProfile {
    struct Stats {
        /// Label and suffix of the stat's key.
        std::string name;
        /// The upgrade as a fraction (0 when not upgraded); also the fill of the stat's bar.
        float currentStatValue = 0.0f;
        /// A stat whose value is at least this is fully upgraded (the caller enforces it).
        float maxStatValue = 0.0f;
        /// Fragments the next upgrade of this stat costs.
        int fragmentsToUpgrade = 0;
    };

    /// Positions of `weaponStats` that gameplay reads; later entries are shown and upgraded only.
    static constexpr int kDamageStat = 0;
    static constexpr int kReloadSpeedStat = 1;
    static constexpr int kClipStat = 2;
    static constexpr int kGameplayStats = 3;

    /// Position among its list's weapon models; the value stored under "primary" or
    /// "secondary" when equipped, and the weapon's identity when two profiles are compared.
    int weaponIndex = 0;
    /// Display name; prefix of the stat keys and suffix of the weapon's analytics events.
    std::string weaponName;
    std::string weaponDescription;
    /// Picture on the weapon's card.
    engine::Sprite weaponImage;
    /// true: primary slot; false: secondary slot.
    bool isPrimary = true;
    /// Class of a primary weapon: "sniper" when true, "assault" when false.
    bool isSniper = false;
    /// Amount one upgrade adds to a stat's value.
    float upgradeFactor = 0.0f;
    /// Amount a stat's fragment cost grows by after each upgrade.
    int fragmentsUpgradeFactor = 0;
    int damage = 0;
    /// Last result of GetDamage.
    float currentDamage = 0.0f;
    /// Firearm ray length in world units, used without upgrade.
    int range = 0;
    /// Base clip size.
    int ammo = 0;
    /// Last result of GetAmmo.
    int currentAmmo = 0;
    bool isUnlocked = false;
    bool isEquipped = false;
    int cashToUnlock = 0;
    int blueprintsToUnlock = 0;
    /// The upgradable stats in display order; at least kGameplayStats of them.
    std::vector<Stats> weaponStats;

    // Implementer fields: how the content builds and finds the weapon.
    /// The weapon's identifier: the weapon store's name for it and the prefix of its store keys
    /// (WeaponStoreKeys.h), e.g. "smg".
    std::string id;
    /// The weapon controller class that fires it: genericShooter, machinegun, sniper, shotgun,
    /// blaster or akimboShooter.
    std::string controllerClass;
    /// The first-person model and the shot sound, named by their assets.
    std::string model;
    std::string fireSound;

    /// `upgradeFactor` + `value`: a stat's value after one more upgrade. Does not clamp.
    float UpgradeStat(float value) const;
    /// The same sum, for the preview bar of the next upgrade.
    float GetNextUpgrade(float value) const;
    /// `damage` + stat 0 × `damage` in single precision; also stored in `currentDamage`.
    float GetDamage();
    /// `ammo` + stat 2 × `ammo` in single precision, truncated toward zero (saturating at the
    /// int range); also stored in `currentAmmo`.
    int GetAmmo();
    /// The same formulas over another base (the arsenal's stored damage and clip).
    float UpgradedDamage(int baseDamage) const;
    int UpgradedAmmo(int baseAmmo) const;
    /// Adds `fragmentsUpgradeFactor` to the fragment cost of stat `index` (saturating); an index
    /// outside `weaponStats` changes nothing.
    void GetNextFragmentCount(int index);

    /// The key of stat `index`: `weaponName` followed directly by the stat's `name` (empty for an
    /// index outside `weaponStats`).
    std::string StatKey(int index) const;
    /// Sets every stat's value from its float key in the current world's key store (absent: 0).
    void LoadStatValues();
    /// Stores stat `index`'s value under its key; an index outside `weaponStats` stores nothing.
    void SaveStatValue(int index) const;
    /// The value stored under "weaponClass" when this primary weapon is equipped.
    std::string_view WeaponClass() const { return isSniper ? "sniper" : "assault"; }

private:
    float statValue(int index) const;
};

}  // namespace game
