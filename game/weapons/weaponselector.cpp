/*
 * Keeps track of the weapon in hand, the reserve and the grenades, and writes the counts to the
 * HUD. Awake fills `currentWeapons` from the stored keys; Start and the switch key then both go
 * through selectWeapon, which retracts one object, waits, and draws the other. `canswitch` bars
 * the key during that time, and `previousWeapon` must be set before the routine starts, since it
 * names the weapon to put away. Pickups land in `WeaponsAmmo`, and the weapon in hand hears of
 * them at once or when the switch ends.
 */
#include "game/weapons/weaponselector.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/WeaponCatalogue.h"
#include "game/gameplay/playercontroller.h"

namespace game {

namespace {

constexpr float kSwitchSeconds = 0.5f;
constexpr float kHideSeconds = 0.15f;

using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

}  // namespace

// An index out of range and an empty entry both give null, so callers need just one test.
engine::GameObject* weaponselector::At(const ObjectList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void weaponselector::Awake() {
    playercontrol = GetComponent<playercontroller>();
    // Must run before the primary is switched on below, or a primary that is also in `Weapons`
    // would be hidden again.
    for (auto& weapon : Weapons)
        if (weapon) weapon->SetActive(false);
    grenade = 10;

    const std::string weaponClass = GameConfiguration::GetStringGameKeyValue(GameConfiguration::primaryClass);
    const bool sniper = WeaponCatalogue::PrimaryListFor(weaponClass) == WeaponList::Sniper;
    // The menu writes valid indexes; a stale one (a list made shorter) falls back to the first
    // weapon so the player is never unarmed.
    auto carried = [&](const ObjectList& list, const std::string& key) {
        int index = GameConfiguration::GetIntegerGameKeyValue(key);
        if (index < 0 || index >= static_cast<int>(list.size())) {
            log().warning("weaponselector: \"" + key + "\" " + std::to_string(index) +
                          " is outside its weapon list of " + std::to_string(list.size()) + "; the first is carried");
            index = 0;
        }
        // An empty list still yields an entry, a null one, so the pistol does not move into the
        // primary's place.
        return list.empty() ? engine::Handle<engine::GameObject>() : list[index];
    };
    currentWeapons.push_back(carried(sniper ? sniperWeapons : assaultWeapons, GameConfiguration::primaryWeapon));
    if (currentWeapons[0]) currentWeapons[0]->SetActive(true);
    currentWeapons.push_back(carried(pistols, GameConfiguration::secondaryWeapon));

    weaponIndex = 0;
    currentweapon = 0;
    canswitch = true;

    // With 5 weapons and 3 names, the last two stay false.
    HaveWeapons.assign(Weapons.size(), false);
    for (std::size_t i = 0; i < Weapons.size() && i < weaponNames.size(); ++i)
        HaveWeapons[i] = GameConfiguration::GetIntegerGameKeyValue(weaponNames[i]) == 1;

    // A table filled beforehand is kept; otherwise there is one slot per carried weapon.
    if (WeaponsAmmo.empty()) WeaponsAmmo.assign(currentWeapons.size(), 0);
}

// With `previousWeapon` still 0, the primary is both put away and drawn, so the level opens with
// the 0.5 s of a normal switch.
void weaponselector::Start() { StartCoroutine(selectWeapon(currentweapon)); }

void weaponselector::Update() {
    ShowAmmo();
    if (grenadetext) grenadetext->text = engine::Format::Int(grenade);
    SwitchKey();
}

void weaponselector::ShowAmmo() {
    const bool slotValid = currentweapon >= 0 && currentweapon < static_cast<int>(WeaponsAmmo.size());
    const int reserve = slotValid ? WeaponsAmmo[currentweapon] : -1;
    // The text is rebuilt just when a number changes. `oldAmmo` starts at -1, so the first frame
    // with a count of 0 or more writes it.
    if (currentammo == oldAmmo && reserve == oldTotalAmmo) return;
    oldAmmo = currentammo;
    oldTotalAmmo = reserve;
    if (!ammotext) return;
    ammotext->text = reserve == -1 ? std::string()
                                   : engine::Format::Int(currentammo) + " / " + engine::Format::Int(reserve);
}

void weaponselector::SwitchKey() {
    if (!input().GetKeyDown(engine::KeyCode::LeftBracket) || !canswitch) return;
    if (playercontrol && playercontrol->climbladder) return;
    log().info("inmventory");

    const int n = static_cast<int>(currentWeapons.size());
    if (n > 0) {
        // Set before `weaponIndex` moves. With two carried weapons and index 1, `previousWeapon`
        // becomes 1 and the candidate is (1 + 1) % 2 = 0.
        previousWeapon = weaponIndex % n;
        int candidate = (weaponIndex + 1) % n;
        weaponIndex = candidate;
        // A candidate equal to the last index of `HaveWeapons` is replaced by 1. With 8 flags that
        // index is 7, which two carried weapons never reach.
        if (candidate == static_cast<int>(HaveWeapons.size()) - 1) candidate = 1;
        if (candidate < n) {
            StartCoroutine(selectWeapon(candidate));
            weaponIndex = candidate;
        }
    }
    if (myaudio && switchsound) {
        myaudio->clip = switchsound;
        myaudio->Play();
    }
}

engine::Routine weaponselector::selectWeapon(int index) {
    canswitch = false;
    // Held across the wait and tested again after it; the weapon to draw is looked up only then.
    const engine::Handle<engine::GameObject> previous = At(currentWeapons, previousWeapon);
    if (previous) previous->BroadcastMessage("doRetract", {}, engine::SendOptions::DontRequireReceiver);
    co_await engine::Wait::Seconds(kSwitchSeconds);
    // Off comes before on: when both are the same object, as at the start, the other order would
    // leave it hidden.
    if (previous) previous->SetActive(false);
    if (engine::GameObject* next = At(currentWeapons, index)) {
        next->SetActive(true);
        next->BroadcastMessage("doNormal", {}, engine::SendOptions::DontRequireReceiver);
        // Sent after doNormal, so the total includes what the draw has by then added to the slot.
        if (ammoPickedWhileDrawing_ && currentweapon >= 0 && currentweapon < static_cast<int>(WeaponsAmmo.size()))
            next->BroadcastMessage("pickAmmo", WeaponsAmmo[currentweapon], engine::SendOptions::RequireReceiver);
    }
    ammoPickedWhileDrawing_ = false;
    canswitch = true;
}

engine::Routine weaponselector::hidecurrentWeapon(int index) {
    // Indexes the full rig in `Weapons`, not the carried pair that selectWeapon uses.
    const engine::Handle<engine::GameObject> weapon = At(Weapons, index);
    if (weapon) weapon->SendMessage("doRetract", {}, engine::SendOptions::DontRequireReceiver);
    co_await engine::Wait::Seconds(kHideSeconds);
    if (weapon) weapon->SetActive(false);
    oldhideweapons = hideweapons;
}

engine::Routine weaponselector::unhidecurrentWeapon(int index) {
    const engine::Handle<engine::GameObject> weapon = At(Weapons, index);
    co_await engine::Wait::Seconds(kHideSeconds);
    if (weapon) {
        weapon->SetActive(true);
        weapon->SendMessage("doNormal", {}, engine::SendOptions::DontRequireReceiver);
    }
    oldhideweapons = hideweapons;
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    // Awake leaves the table filled, so this serves a call that comes before it; Awake then keeps
    // the table made here.
    if (WeaponsAmmo.empty()) WeaponsAmmo.assign(Weapons.size(), 0);
    if (currentweapon < 0 || currentweapon >= static_cast<int>(WeaponsAmmo.size())) {
        log().warning("weaponselector: no ammo slot " + std::to_string(currentweapon));
        return;
    }
    // Adds to the shared slot: first draws bringing 90 and 40 leave 130, where an assignment would
    // leave 40.
    WeaponsAmmo[currentweapon] += amountAmmo;
}

void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    if (currentweapon < 0 || currentweapon >= static_cast<int>(WeaponsAmmo.size())) {
        log().warning("weaponselector: no ammo slot " + std::to_string(currentweapon));
        return;
    }
    WeaponsAmmo[currentweapon] = amountAmmo;
}

void weaponselector::showAIM(bool show) {
    if (AIM) AIM->SetActive(show);
}

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    if (weaponNumber < 0 || weaponNumber >= static_cast<int>(WeaponsAmmo.size())) {
        log().warning("weaponselector: ammo pickup for slot " + std::to_string(weaponNumber) + " outside the " +
                      std::to_string(WeaponsAmmo.size()) + " slots; ignored");
        return;
    }
    // The weapon in hand is later sent the new total, not the amount: 20 in the slot and a pickup
    // of 30 send 50.
    WeaponsAmmo[weaponNumber] += amountAmmo;
    if (weaponNumber != currentweapon) return;
    // Every carried weapon uses this slot, so the weapon in hand is told its new reserve; it
    // would otherwise overwrite the slot with its old count at its next reload.
    // During a switch the weapon coming out is still inactive: it is told once it is drawn.
    engine::GameObject* active = At(currentWeapons, weaponIndex);
    if (active && active->activeInHierarchy())
        active->BroadcastMessage("pickAmmo", WeaponsAmmo[weaponNumber], engine::SendOptions::RequireReceiver);
    else ammoPickedWhileDrawing_ = true;
}

void weaponselector::playSwithSound() {
    if (myaudioSource && switchsound) myaudioSource->PlayOneShot(switchsound, 1);
}

// Lists every data member but `ammoPickedWhileDrawing_`, which matters just between a pickup and
// the end of a switch. The routines are not offered as operations.
void weaponselector::Fields(engine::FieldVisitor& v) {
    v.field("weaponNames", weaponNames);
    v.field("Weapons", Weapons);
    v.field("assaultWeapons", assaultWeapons);
    v.field("sniperWeapons", sniperWeapons);
    v.field("pistols", pistols);
    v.field("currentWeapons", currentWeapons);
    v.field("HaveWeapons", HaveWeapons);
    v.field("WeaponsAmmo", WeaponsAmmo);
    v.field("grenade", grenade);
    v.field("lastGrenade", lastGrenade);
    v.field("previousWeapon", previousWeapon);
    v.field("switchsound", switchsound);
    v.field("myaudioSource", myaudioSource);
    v.field("canswitch", canswitch);
    v.field("hideweapons", hideweapons);
    v.field("oldhideweapons", oldhideweapons);
    v.field("ammotext", ammotext);
    v.field("grenadetext", grenadetext);
    v.field("currentammo", currentammo);
    v.field("AIM", AIM);
    v.field("oldAmmo", oldAmmo);
    v.field("oldTotalAmmo", oldTotalAmmo);
    v.field("myaudio", myaudio);
    v.field("currentweapon", currentweapon);
    v.field("weaponIndex", weaponIndex);
    v.field("playercontrol", playercontrol);
    v.op("InitCurrentWeaponAmmo", this, &weaponselector::InitCurrentWeaponAmmo);
    v.op("UpdateCurrentWeaponAmmo", this, &weaponselector::UpdateCurrentWeaponAmmo);
    v.op("showAIM", this, &weaponselector::showAIM);
    v.op("PickAmmo", this, &weaponselector::PickAmmo);
    v.op("playSwithSound", this, &weaponselector::playSwithSound);
}

}  // namespace game
