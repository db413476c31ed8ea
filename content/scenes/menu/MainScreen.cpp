/*
 * Builds the main menu: the title, the stage card, two level-mode cards and the navigation bar.
 * Buttons leave it in two ways. Those that open another screen are paired with its id in the
 * UIScreen's ButtonToScreenList, while the mode buttons call a UIManager method on the root by
 * name. The progress texts made with the mode cards are handed to that manager, which therefore
 * has to be on the root before this screen is built.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>
#include <vector>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;
using game::UIScreenType;

namespace {

// The component and operation are plain strings, so a misspelled name still compiles. Leaving out
// the argument passes an empty value.
void Wire(engine::Button& button, GameObject& target, const char* component, const char* operation,
          engine::Value argument = {}) {
    button.onClick.AddPersistentListener({&target, operation, component, std::move(argument)});
}

/// The stage card: the way to the zone map, where a zone is chosen and its entry paid.
void StageCard(World& world, GameObject& body, game::UIScreen& screen) {
    GameObject& card =
        MakeImage(world, "Panel", body, {{0, 1}, {40, -112}, {620, 360}}, palette::Panel, sprites::Panel).gameObject();
    MakeText(world, "StageHeader", card, {kTop, {0, -14}, {580, 34}}, "STAGE LEVELS", 24, TextAnchor::MiddleCenter,
             palette::Accent);
    MakeText(world, "StageCaption", card, {kTop, {0, -70}, {560, 90}},
             "Five zones of five levels, each harder than the last.\nPick a zone on the map, pay its entry, gear up.",
             20, TextAnchor::MiddleCenter, palette::MutedText);
    engine::Image& strip = MakeImage(world, "ZoneStrip", card, {kTop, {0, -160}, {560, 56}}, palette::Track,
                                     sprites::Panel);
    MakeText(world, "ZoneStripText", strip.gameObject(), {kCentre, {}, {540, 50}},
             "STREET  >  YARD  >  WAREHOUSE  >  PARKING  >  GRAVEYARD", 18, TextAnchor::MiddleCenter, palette::Text);
    engine::Button& play = MakeWideIconButton(world, "PlayStage", card, {kTop, {0, -254}, {380, 84}}, "ZONE MAP",
                                              IconSprite(world, engine::SpriteIcon::Play), palette::Go, 34);
    // No listener is attached; the pair alone ties the button to its screen. The Levels tile in
    // the navigation bar leads to the same place.
    screen.ButtonToScreenList.push_back({&play, UIScreenType::LevelSelection});
}

/// A level kind's start: a tall card with its caption, and over its corner the lock picture
/// holding the progress toward unlocking it (the manager's survivalText / bonusText).
engine::Text& ModeCard(World& world, GameObject& body, GameObject& manager, const char* name, float y,
                       const char* label, const char* caption, engine::Color color, const std::string& icon,
                       const char* operation) {
    engine::Button& b = MakeWideIconButton(world, name, body, {{1, 1}, {-40, y}, {440, 96}}, label, icon, color, 30);
    Wire(b, manager, "UIManager", operation);
    // Placed 100 below the card's own y, which clears the 96 high button by 4. With cards at y
    // -118 and -262, the first caption sits at -218, above the second button.
    MakeText(world, std::string(name) + "Caption", body, {{1, 1}, {-40, y - 100}, {440, 28}}, caption, 18,
             TextAnchor::MiddleCenter, palette::MutedText);
    // A tab over the button's top edge, clear of its label.
    engine::Image& lock = MakeImage(world, "Lock", b.gameObject(), {{1, 1}, {-10, 20}, {112, 40}},
                                    engine::Color(0.05f, 0.05f, 0.07f, 0.92f), sprites::Panel);
    lock.raycastTarget = false;
    MakeImage(world, "Padlock", lock.gameObject(), {{0, 0.5f}, {8, 0}, {28, 28}}, palette::Bonus,
              IconSprite(world, engine::SpriteIcon::Lock).c_str())
        .raycastTarget = false;
    engine::Text& progress = MakeText(world, "Progress", lock.gameObject(), {{1, 0.5f}, {-8, 0}, {70, 34}}, "", 20,
                                      TextAnchor::MiddleRight);
    progress.raycastTarget = false;
    // Handing back the text lets the caller choose which manager field it fills, so this function
    // serves both modes.
    return progress;
}

// One navigation entry: the object's name, the text shown, and the screen its button is paired
// with.
struct NavTile {
    const char* name;
    const char* label;
    UIScreenType screen;
};

/// The row of screen buttons along the bottom.
void NavigationBar(World& world, GameObject& body, game::UIScreen& screen) {
    const NavTile tiles[] = {
        {"NavLevels", "Levels", UIScreenType::LevelSelection},
        {"NavWeapons", "Weapons", UIScreenType::WeaponSelection},
        {"NavStore", "Store", UIScreenType::Store},
        {"NavArsenal", "Arsenal", UIScreenType::Arsenal},
        {"NavPerks", "Perks", UIScreenType::Perks},
        {"NavZombies", "Zombies", UIScreenType::ZombieUpgrade},
        {"NavAchievements", "Awards", UIScreenType::Achievements},
        {"NavDaily", "Daily", UIScreenType::DailyBonus},
        {"NavSettings", "Settings", UIScreenType::Settings},
    };
    // Matched to the tiles by index, so entry 7 gives the Daily tile its glyph. The loop below
    // counts tiles only, so a tile added or moved needs the same change here, or icons shift and
    // the last read runs past the end.
    const std::string icons[] = {
        IconSprite(world, engine::SpriteIcon::Play),
        GlyphSprite(world, "+"),
        GlyphSprite(world, "$"),
        GlyphSprite(world, "#"),
        IconSprite(world, engine::SpriteIcon::Star),
        IconSprite(world, engine::SpriteIcon::ArrowUp),
        IconSprite(world, engine::SpriteIcon::Check),
        GlyphSprite(world, "7"),
        IconSprite(world, engine::SpriteIcon::Gear),
    };
    // Nine tiles of 124 with eight gaps of 10 take 1196 of the 1220 units. A tenth tile would need
    // 1330, so the bar or the tiles would have to be resized.
    GameObject& bar = MakeElement(world, "Navigation", body, {{0.5f, 0}, {0, 18}, {1220, 100}});
    bar.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 10;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        engine::Button& b = MakeIconButton(world, tiles[i].name, bar, {kCentre, {}, {124, 96}}, tiles[i].label,
                                           icons[i], palette::Choice, 17);
        screen.ButtonToScreenList.push_back({&b, tiles[i].screen});
    }
}

}  // namespace

GameObject& BuildMainScreen(World& world, GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, UIScreenType::Main, "");
    GameObject& body = *parts.body;
    // Dereferenced without a check: this relies on MakeScreen having put a UIScreen on the screen
    // object.
    auto& screen = *parts.screen->GetComponent<game::UIScreen>();

    MakeText(world, "Title", body, {{0, 1}, {44, -14}, {600, 70}}, "ZEDLINE", 62, TextAnchor::MiddleLeft,
             palette::Accent);
    MakeText(world, "Subtitle", body, {{0, 1}, {48, -76}, {600, 28}},
             "Hold the line. Take back the city, zone by zone.", 19, TextAnchor::MiddleLeft, palette::MutedText);
    StageCard(world, body, screen);
    engine::Text& bonus = ModeCard(world, body, root, "PlayBonus", -118, "Bonus level",
                                   "30 seconds, cash for every kill", palette::Bonus,
                                   IconSprite(world, engine::SpriteIcon::Star), "PlayBonusLevel");
    engine::Text& survival = ModeCard(world, body, root, "PlaySurvival", -262, "Survival",
                                      "30 zombies, no second chances", palette::Survival, GlyphSprite(world, "30"),
                                      "PlaySurvivalLevel");
    // On a root without a manager the cards are still built, but their progress texts stay
    // unlinked and empty.
    if (auto* manager = root.GetComponent<game::UIManager>()) {
        manager->bonusText = &bonus;
        manager->survivalText = &survival;
    }
    NavigationBar(world, body, screen);
    return body;
}

}  // namespace content::menu
