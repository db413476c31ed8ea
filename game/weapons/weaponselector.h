#pragma once
// The player's weapon selector, on the player object. At creation it picks the two weapons
// carried in this level from the key store (the primary at "primary" of the sniper list when
// "weaponClass" is "sniper", else of the assault list; the pistol at "secondary"), shows the
// primary, and builds the ownership flags and the reserve-ammo table. Every frame it writes the
// ammo and grenade texts and toggles between the carried weapons on the switch key ('[').
//
// The weapon controllers reach it by direct calls and fields (`canswitch`, `currentammo`,
// `grenade`, `lastGrenade`, `AIM`, the ammo calls); it reaches them only by the messages
// "doRetract" and "doNormal" (no receiver required) and "pickAmmo" (receiver required).
//
// Only slot `currentweapon` (0, never changed after creation) of `WeaponsAmmo` is used by the
// HUD and the weapons' ammo calls, so both carried weapons share it. Indexes outside a list
// (stored keys, pickups) are logged and skipped.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/weapons/parts/FlagListTraits.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class playercontroller;

class weaponselector : public engine::Component {
    ZED_COMPONENT(weaponselector)
public:
    /// One key per entry of `Weapons`: the weapon is owned when the integer stored there is 1.
    std::vector<std::string> weaponNames;
    /// Every weapon model of the rig.
    std::vector<engine::Handle<engine::GameObject>> Weapons;
    /// Primary weapons of the assault and sniper classes, by primary-weapon index.
    std::vector<engine::Handle<engine::GameObject>> assaultWeapons;
    std::vector<engine::Handle<engine::GameObject>> sniperWeapons;
    /// Secondary weapons, by secondary-weapon index.
    std::vector<engine::Handle<engine::GameObject>> pistols;
    /// The weapons carried in this level: 0 the primary, 1 the secondary.
    std::vector<engine::Handle<engine::GameObject>> currentWeapons;
    /// Ownership per entry of `Weapons`, read once at creation.
    std::vector<bool> HaveWeapons;
    /// Reserve ammunition per slot.
    std::vector<int> WeaponsAmmo;
    /// Grenades left for the grenade arm; 10 at the start of each level.
    int grenade = 10;
    /// Time since level load of the last grenade throw (written by the weapons).
    float lastGrenade = 0;
    /// Index into `currentWeapons` of the weapon a switch puts away.
    int previousWeapon = 0;
    engine::ClipRef switchsound;
    /// Plays `switchsound` for the pickups.
    engine::Handle<engine::AudioSource> myaudioSource;
    /// Switching allowed: cleared by a reload in progress and by a switch in progress.
    bool canswitch = true;
    /// Set by the player while on a ladder; only the hide/unhide routines read it.
    bool hideweapons = false;
    bool oldhideweapons = false;
    /// "magazine / reserve", empty while the reserve is -1.
    engine::Handle<engine::Text> ammotext;
    engine::Handle<engine::Text> grenadetext;
    /// Magazine count of the active weapon, written by it every frame.
    int currentammo = 10;
    /// The crosshair.
    engine::Handle<engine::GameObject> AIM;
    /// Last values written into `ammotext`.
    int oldAmmo = -1;
    int oldTotalAmmo = -1;
    /// Plays `switchsound` on the switch key.
    engine::Handle<engine::AudioSource> myaudio;
    /// Slot of `WeaponsAmmo` the ammo calls and the HUD use.
    int currentweapon = 0;
    /// Index into `currentWeapons` of the selected weapon.
    int weaponIndex = 0;
    /// The player body on the same object (its `climbladder` blocks switching).
    engine::Handle<playercontroller> playercontrol;

    /// A weapon's first draw: adds its authored reserve to slot `currentweapon` (the table is
    /// made as long as `Weapons` first when it is empty).
    void InitCurrentWeaponAmmo(int amountAmmo);
    /// After a refill: slot `currentweapon` = `amountAmmo`.
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    /// Shows or hides the crosshair `AIM`.
    void showAIM(bool show);
    /// An ammo pickup for slot `weaponNumber`; the active carried weapon is told its new total
    /// ("pickAmmo") when that is the slot the weapons use.
    void PickAmmo(int weaponNumber, int amountAmmo);
    /// `switchsound` once on `myaudioSource` at volume 1.
    void playSwithSound();
    /// Puts `currentWeapons[previousWeapon]` away ("doRetract", 0.5 s, off) and draws
    /// `currentWeapons[index]` (on, "doNormal"); `canswitch` is false meanwhile. Scaled time.
    engine::Routine selectWeapon(int index);
    /// Hide and show `Weapons[index]` in 0.15 s (scaled) with "doRetract"/"doNormal"; each then
    /// copies `hideweapons` into `oldhideweapons`. Nothing in the game starts them.
    engine::Routine hidecurrentWeapon(int index);
    engine::Routine unhidecurrentWeapon(int index);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ShowAmmo();
    void SwitchKey();
    static engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& list, int index);

    /// Ammo was picked up while the weapon being drawn was still inactive.
    bool ammoPickedWhileDrawing_ = false;
};

}  // namespace game
