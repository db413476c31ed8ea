#include "content/scenes/menu/MenuScreens.h"

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/LevelLauncher.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;
using game::UIScreenType;

namespace {

constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

void Wire(engine::Button& button, GameObject& launcher, const char* operation, engine::Value argument = {}) {
    button.onClick.AddPersistentListener({&launcher, operation, "LevelLauncher", std::move(argument)});
}

/// A centred row of equal buttons, each calling `operation` with its index.
std::vector<engine::Handle<engine::Image>> PickerRow(World& world, GameObject& parent, GameObject& launcher,
                                                     const char* rowName, const char* buttonPrefix, float y,
                                                     int count, const char* operation,
                                                     const std::function<std::string(int)>& label) {
    GameObject& row = MakeElement(world, rowName, parent, {kTop, {0, y}, {580, 58}});
    row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 10;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    std::vector<engine::Handle<engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        engine::Button& b = MakeButton(world, buttonPrefix + std::to_string(i), row, {kCentre, {}, {108, 56}}, label(i),
                                       palette::Choice, 16);
        Wire(b, launcher, operation, engine::Value(i));
        images.emplace_back(b.gameObject().GetComponent<engine::Image>());
    }
    return images;
}

/// The stage card: zone and level pickers and the start.
void StageCard(World& world, GameObject& body, GameObject& launcherObject, game::LevelLauncher& launcher) {
    GameObject& card = MakeImage(world, "Panel", body, {{0, 1}, {40, -112}, {620, 360}}, palette::Panel,
                                 sprites::Panel)
                           .gameObject();
    MakeText(world, "StageHeader", card, {kTop, {0, -14}, {580, 34}}, "STAGE LEVEL", 24, TextAnchor::MiddleCenter,
             palette::Accent);
    launcher.zoneButtons =
        PickerRow(world, card, launcherObject, "Zones", "Zone", -58, static_cast<int>(kLauncherZoneNames.size()),
                  "SelectZone",
                  [](int z) { return "Zone " + std::to_string(z + 1) + "\n" + std::string(kLauncherZoneNames[z]); });
    launcher.levelButtons = PickerRow(world, card, launcherObject, "Levels", "Level", -126, kLauncherLevelsPerZone,
                                      "SelectLevel", [](int l) { return "Level " + std::to_string(l + 1); });
    launcher.txt_Selection = &MakeText(world, "Selection", card, {kTop, {0, -200}, {580, 34}}, "", 22);
    Wire(MakeWideIconButton(world, "PlayStage", card, {kTop, {0, -254}, {380, 84}}, "PLAY",
                            IconSprite(world, engine::SpriteIcon::Play), palette::Go, 34),
         launcherObject, "PlayStage");
}

/// A level kind's start: a tall card with its caption.
void ModeCard(World& world, GameObject& body, GameObject& launcher, const char* name, float y, const char* label,
              const char* caption, engine::Color color, const std::string& icon, const char* operation) {
    engine::Button& b = MakeWideIconButton(world, name, body, {{1, 1}, {-40, y}, {440, 96}}, label, icon, color, 30);
    Wire(b, launcher, operation);
    MakeText(world, std::string(name) + "Caption", body, {{1, 1}, {-40, y - 100}, {440, 28}}, caption, 18,
             TextAnchor::MiddleCenter, palette::MutedText);
}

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
    const std::string icons[] = {
        IconSprite(world, engine::SpriteIcon::Play),    GlyphSprite(world, "+"),
        GlyphSprite(world, "$"),                        GlyphSprite(world, "#"),
        IconSprite(world, engine::SpriteIcon::Star),    IconSprite(world, engine::SpriteIcon::ArrowUp),
        IconSprite(world, engine::SpriteIcon::Check),   GlyphSprite(world, "7"),
        IconSprite(world, engine::SpriteIcon::Gear),
    };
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
    game::LevelLauncher& launcher = parts.screen->AddComponent<game::LevelLauncher>([](game::LevelLauncher& l) {
        l.zoneNames.assign(kLauncherZoneNames.begin(), kLauncherZoneNames.end());
        l.levelsPerZone = kLauncherLevelsPerZone;
        l.idleColor = palette::Choice;
        l.selectedColor = palette::Chosen;
    });

    MakeText(world, "Title", body, {{0, 1}, {44, -14}, {600, 70}}, "ZEDLINE", 62, TextAnchor::MiddleLeft,
             palette::Accent);
    MakeText(world, "Subtitle", body, {{0, 1}, {48, -76}, {600, 28}}, "Hold the line. Pick a zone and a level.", 19,
             TextAnchor::MiddleLeft, palette::MutedText);
    StageCard(world, body, *parts.screen, launcher);
    ModeCard(world, body, *parts.screen, "PlayBonus", -118, "Bonus level", "30 seconds, cash for every kill",
             palette::Bonus, IconSprite(world, engine::SpriteIcon::Star), "PlayBonus");
    ModeCard(world, body, *parts.screen, "PlaySurvival", -262, "Survival", "30 zombies, no second chances",
             palette::Survival, GlyphSprite(world, "30"), "PlaySurvival");
    NavigationBar(world, body, *parts.screen->GetComponent<game::UIScreen>());
    return body;
}

}  // namespace content::menu
