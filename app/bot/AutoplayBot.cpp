/*
 * Turns the state of the level into input, one decision per frame. Each frame first releases the
 * last frame's pulses, then gives result screens first claim, and fights only if none needs
 * attention. Fighting picks a point to look at, steers and fires, then looks after ammo, shield
 * and barrel. Everything goes out through one input writer, and the pauses between actions compare
 * stored times with the frame's `now_`, so that must be set before any decision.
 */
#include "app/bot/AutoplayBot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/bot/LookSteering.h"
#include "app/bot/Visible.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameScenes.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/explosive.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/weaponselector.h"

namespace app {

namespace {

constexpr float kShotRange = 200;

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

struct AmmoShown {
    int magazine = 0;
    int reserve = 0;
};
// The HUD's "magazine / reserve"; none while it shows no reserve.
std::optional<AmmoShown> ReadAmmoText(const engine::Text* text) {
    AmmoShown shown;
    // Both numbers must convert: "12 / 90" gives 2 and is accepted, while a lone "12" gives 1 and
    // counts as no reading.
    if (!text || std::sscanf(text->text.c_str(), "%d / %d", &shown.magazine, &shown.reserve) != 2) return std::nullopt;
    return shown;
}

// The first point of a coarse grid that no tappable graphic covers (else the middle).
engine::Vector2 FreeScreenPoint(const engine::UISystem& ui) {
    const engine::Vector2 size = ui.screenSize();
    // Rows are the outer loop, so the whole middle row is tried before the next height. On a 1000
    // x 500 screen the first points are (500, 250) and (300, 250).
    for (float fy : {0.5f, 0.7f, 0.3f, 0.85f, 0.15f})
        for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const engine::Vector2 p(size.x * fx, size.y * fy);
            if (!ui.IsPointerOverUI(p)) return p;
        }
    return engine::Vector2(size.x * 0.5f, size.y * 0.5f);
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world, BotSettings settings)
    : writer_(world), sight_(world), settings_(settings) {}

// Success also stamps `lastAt`, so calling this claims the action. Put it last in a condition, or
// a later test that fails would use up the pause with nothing done.
bool AutoplayBot::cooledDown(float& lastAt, float pause) const {
    if (now_ - lastAt < pause) return false;
    lastAt = now_;
    return true;
}

void AutoplayBot::pulseButton(const std::string& name) {
    writer_.setButton(name, true);
    heldButtons_.push_back(name);
}

void AutoplayBot::pulseKey(engine::KeyCode key) {
    writer_.setKey(key, true);
    heldKeys_.push_back(key);
}

// Runs at the start of the next frame, before new decisions are written, so a pulse lasts one
// frame and the same button can be pressed again afterwards.
void AutoplayBot::releasePulses() {
    for (const std::string& name : heldButtons_) writer_.setButton(name, false);
    for (engine::KeyCode key : heldKeys_) writer_.setKey(key, false);
    heldButtons_.clear();
    heldKeys_.clear();
}

void AutoplayBot::beforeFrame(engine::World& world) {
    now_ = world.time().unscaledTime;
    releasePulses();
    if (world.activeScene() != game::kGameplayScene || world.loadingScene()) {
        writer_.releaseAll();
        // A touch sequence left half done would otherwise make collect() resume it in the next
        // level, even with no result on screen.
        touchStage_ = 0;
        return;
    }
    if (collect(world)) return;
    fight(world);
}

// ---- fighting ---------------------------------------------------------------------------

void AutoplayBot::fight(engine::World& world) {
    game::playercontroller* player = game::playercontroller::instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!player || !camera || player->hitpoints <= 0) {
        writer_.releaseAll();
        return;
    }
    const engine::Transform& eye = camera->transform();
    const std::optional<ZombieInView> target = sight_.nearestInSight(eye.position());

    // A foe in sight gives its exact aim point. Failing that, the view turns to a spot 1.2 above
    // the nearest living foe's position, so that it is faced when it appears.
    std::optional<engine::Vector3> lookAt;
    if (target) lookAt = target->aimPoint;
    else if (engine::GameObject* coming = sight_.nearest(eye.position()))
        lookAt = coming->transform().position() + engine::Vector3(0, 1.2f, 0);

    // Aiming down the sights narrows the spread for far heads; it also slows the turn, so only
    // once the view is nearly there.
    const bool aim = target && target->distance > settings_.aimBeyond && lastLookError_ < 4;
    LookAxes axes;
    if (lookAt) axes = SteerLook(player->gameObject(), camera->gameObject(), *lookAt, aim, settings_.maxTurnDegrees);
    // The next frame's choice to aim reads this. An error of 3 degrees allows aiming at a far
    // target, and 180, set when there is nothing to look at, forbids it until steering has closed
    // in again.
    lastLookError_ = lookAt ? axes.error : 180;
    writer_.setAxis("Mouse X", axes.mouseX);
    writer_.setAxis("Mouse Y", axes.mouseY);
    writer_.setButton("Aim", aim);

    // The ray follows where the view points now, not where it is being turned, and it accepts any
    // living foe in the way, not just the chosen target.
    const bool onTarget = target && sight_.rayHitsZombie(eye.position(), eye.forward(), kShotRange);
    // Written every frame, so the trigger is let go as soon as the view slips off.
    writer_.setButton("Fire1", onTarget);

    handleAmmo(world, target.has_value());
    handleShield(world);
    handleBarrel(world);
}

void AutoplayBot::handleAmmo(engine::World& world, bool targetInSight) {
    auto* player = game::playercontroller::instance.get();
    auto* selector = player ? player->GetComponent<game::weaponselector>() : nullptr;
    if (!selector) return;
    // What the HUD shows, as a player reads it.
    const std::optional<AmmoShown> shown = ReadAmmoText(selector->ammotext.get());
    if (!shown) return;
    const int magazine = shown->magazine;
    std::string weapon;
    const auto& carried = selector->currentWeapons;
    // An index out of range or an empty slot leaves the name empty, and such readings share one
    // entry.
    if (selector->weaponIndex >= 0 && selector->weaponIndex < static_cast<int>(carried.size()) &&
        carried[selector->weaponIndex])
        weapon = carried[selector->weaponIndex]->name();
    auto full = std::find_if(fullMagazines_.begin(), fullMagazines_.end(), [&](auto& e) { return e.first == weapon; });
    if (full == fullMagazines_.end()) full = fullMagazines_.insert(fullMagazines_.end(), {weapon, magazine});
    // The capacity is learned, not looked up. A weapon first seen with 12 rounds counts as full at
    // 12 until a reading of 30 raises it.
    full->second = std::max(full->second, magazine);

    // With no reserve a reload cannot help, so this case ends here, whether or not the switch is
    // still cooling down.
    if (shown->reserve <= 0 && magazine <= 0) {
        if (cooledDown(lastSwitch_, 1.5f)) pulseKey(engine::KeyCode::LeftBracket);
        return;
    }
    // Doubling avoids the rounding of an integer half: with a capacity of 15, 7 rounds are low (14
    // < 15) and 8 are not.
    const bool low = magazine * 2 < full->second;
    if (shown->reserve > 0 && (magazine <= 0 || (low && !targetInSight)) && cooledDown(lastReload_, 1.0f))
        pulseButton("Reload");
}

void AutoplayBot::handleShield(engine::World& world) {
    auto* player = game::playercontroller::instance.get();
    auto* hud = game::ZombieUIManager::instance.get();
    if (!player || !hud || !hud->shield || Visible(hud->shieldImage)) return;
    // With no maximum set, the current hitpoints stand in for it, which keeps the shield unused at
    // the default fraction.
    const float full = player->maxHP > 0 ? player->maxHP : player->hitpoints;
    if (player->hitpoints >= full * settings_.shieldBelow) return;
    if (world.store().getInt("shield") <= 0 || !hud->shield->IsInteractable()) return;
    // The time is stamped only after a successful tap, so a covered button is tried again next
    // frame instead of a second later.
    if (now_ - lastShield_ >= 1.0f && tapButton(world, *hud->shield)) lastShield_ = now_;
}

void AutoplayBot::handleBarrel(engine::World& world) {
    auto* waves = game::WaveSystem::instance.get();
    auto* player = game::playercontroller::instance.get();
    if (!waves || !player || waves->levelType() == 1 || waves->levelType() == 2) return;
    // Guards the indexing of `zoneInfo` below against a zone that is not in the list.
    if (waves->CurrentZone < 0 || waves->CurrentZone >= static_cast<int>(waves->zoneInfo.size())) return;
    const auto& barrelObject = waves->zoneInfo[waves->CurrentZone].explosiveBarrel;
    auto* barrel = barrelObject ? barrelObject->GetComponent<game::explosive>() : nullptr;
    if (!barrel || !barrel->grenadeBarrel || !barrel->waitOver) return;
    if (world.store().getInt("grenade") < 1) return;
    const engine::Vector3 at = barrelObject->transform().position();
    // The player must stand more than 1.5 outside the blast: with a radius of 5, a distance of 6.5
    // still holds the grenade back.
    if (engine::Vector3::Distance(at, player->transform().position()) <= barrel->radius + 1.5f) return;
    if (sight_.zombiesNear(at, barrel->radius) < settings_.barrelCrowd) return;
    if (cooledDown(lastGrenade_, 3.0f)) pulseKey(engine::KeyCode::K);
}

// ---- results ----------------------------------------------------------------------------

bool AutoplayBot::tapButton(engine::World& world, engine::Button& button) {
    auto& ui = world.system<engine::UISystem>();
    auto rect = ui.screenRect(button.gameObject());
    if (!rect) return false;
    // A player does not press what a cover or another panel hides.
    const engine::Graphic* top = ui.Raycast(rect->center());
    // A label or icon drawn over the button is its child, so the topmost graphic need only belong
    // to the button's subtree.
    if (!top || !top->gameObject().transform().IsChildOf(button.gameObject().transform())) return false;
    // Shield taps stamp this too, so one made just before a result screen delays the first tap
    // there.
    lastTap_ = now_;
    return writer_.tap(rect->center());
}

// The order of `names` outranks the order of the buttons: with {"continue", "home"}, a continue
// button wins even if a home button comes first. The first match decides, so if it is covered the
// result is false and no other is tried.
bool AutoplayBot::tapPanelButton(engine::World& world, const engine::GameObject& panel,
                                 std::initializer_list<std::string_view> names) {
    std::vector<engine::Button*> buttons = panel.GetComponentsInChildren<engine::Button>();
    std::erase_if(buttons, [](engine::Button* b) { return !b->IsInteractable(); });
    for (std::string_view name : names)
        for (engine::Button* b : buttons)
            if (ContainsNoCase(b->gameObject().name(), name)) return tapButton(world, *b);
    return false;
}

// Needs three calls on successive frames: one writes the touch's beginning, one its end, and one
// clears it. Only the last stamps `lastTap_`, so the pause counts from the finished touch.
void AutoplayBot::touchAwayFromButtons(engine::World& world) {
    const engine::Vector2 point = FreeScreenPoint(world.system<engine::UISystem>());
    if (touchStage_ == 0) {
        writer_.setTouches({engine::Touch{0, point, engine::Vector2::zero(), engine::TouchPhase::Began}});
        touchStage_ = 1;
    } else if (touchStage_ == 1) {
        writer_.setTouches({engine::Touch{0, point, engine::Vector2::zero(), engine::TouchPhase::Ended}});
        touchStage_ = 2;
    } else {
        writer_.setTouches({});
        touchStage_ = 0;
        lastTap_ = now_;
    }
}

bool AutoplayBot::collect(engine::World& world) {
    auto* hud = game::ZombieUIManager::instance.get();
    if (!hud) return false;
    const bool lootBox = hud->IsComplete;
    const bool panel = Visible(hud->gameCmpltPnl) || Visible(hud->bonusGameCmpltPnl) || Visible(hud->gameFailPnl) ||
                       Visible(hud->LevelUpScreen) || Visible(hud->ClaimBtnImg) || Visible(hud->CollectBtnImg);
    // A touch in progress keeps this going even if the loot box flag drops meanwhile, so a touch
    // that began also gets its end.
    if (!lootBox && !panel && touchStage_ == 0) return false;

    // fight() is skipped while a result shows, so its last look and trigger values are cleared
    // here.
    writer_.setAxis("Mouse X", 0);
    writer_.setAxis("Mouse Y", 0);
    writer_.setButton("Fire1", false);
    // The pause applies only to starting a touch; once begun, its stages run on without waiting.
    if (touchStage_ != 0 || (lootBox && now_ - lastTap_ >= settings_.tapPause)) {
        touchAwayFromButtons(world);
        return true;
    }
    // True during the pause as well, or the bot would go back to fighting between two taps.
    if (now_ - lastTap_ < settings_.tapPause) return true;
    // Comes first because this screen can lie over the others. A tap that fails falls through to
    // the next candidate.
    if (Visible(hud->LevelUpScreen) && tapPanelButton(world, *hud->LevelUpScreen, {"ok", "close", "continue"}))
        return true;
    if (Visible(hud->ClaimBtnImg) && tapPanelButton(world, *hud->ClaimBtnImg, {"claim"})) return true;
    if (Visible(hud->CollectBtnImg) && tapPanelButton(world, *hud->CollectBtnImg, {"collect"})) return true;
    // Continue saves the level's progress on the way home; a plain home saves nothing.
    for (const auto* result : {&hud->gameCmpltPnl, &hud->bonusGameCmpltPnl, &hud->gameFailPnl})
        if (Visible(*result) && tapPanelButton(world, **result, {"continue", "home"})) return true;
    return true;
}

}  // namespace app
