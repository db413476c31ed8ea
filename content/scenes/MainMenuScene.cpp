#include "content/scenes/MainMenuScene.h"

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/MenuNotice.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SettingsPanel.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/LevelLauncher.h"
#include "game/menu/UILoading.h"

namespace content {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

/// Calls the launcher's operation, with `argument` when one is given.
void Wire(engine::Button& button, GameObject& launcher, const char* operation, engine::Value argument = {}) {
    button.onClick.AddPersistentListener({&launcher, operation, "LevelLauncher", std::move(argument)});
}

/// A centred row of equal buttons, `count` of them, each calling `operation` with its index.
std::vector<engine::Handle<engine::Image>> PickerRow(World& world, GameObject& parent, GameObject& launcher,
                                                     const char* rowName, const char* buttonPrefix, float y,
                                                     int count, const char* operation,
                                                     const std::function<std::string(int)>& label) {
    GameObject& row = MakeElement(world, rowName, parent, {kTop, {0, y}, {900, 64}});
    row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 14;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    std::vector<engine::Handle<engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        engine::Button& b = MakeButton(world, buttonPrefix + std::to_string(i), row, {kCentre, {}, {164, 60}}, label(i),
                                       palette::Choice, 19);
        Wire(b, launcher, operation, engine::Value(i));
        images.emplace_back(b.gameObject().GetComponent<engine::Image>());
    }
    return images;
}

/// A level-kind start with a caption under it.
void StartButton(World& world, GameObject& panel, GameObject& launcher, const char* name, float x, const char* label,
                 const char* caption, engine::Color color, const char* operation) {
    Wire(MakeButton(world, name, panel, {{0.5f, 0.0f}, {x, 110}, {300, 64}}, label, color, 24), launcher, operation);
    MakeText(world, std::string(name) + "Caption", panel, {{0.5f, 0.0f}, {x, 62}, {360, 30}}, caption, 17,
             TextAnchor::MiddleCenter, palette::MutedText);
}

GameObject& LoadingOverlay(World& world, GameObject& canvas) {
    GameObject& overlay = MakeFullScreen(world, "LoadingOverlay", canvas);
    overlay.AddComponent<engine::Image>([](engine::Image& i) { i.color = engine::Color(0.02f, 0.02f, 0.03f, 0.92f); });
    MakeText(world, "Label", overlay, {kCentre, {0, 40}, {600, 50}}, "Loading...", 34);
    engine::Slider& progress = MakeProgressSlider(world, "Progress", overlay, {kCentre, {0, -20}, {560, 20}}, palette::Accent);
    overlay.AddComponent<game::UILoading>([&](game::UILoading& l) { l.slider_Loading = &progress; });
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

void BuildMainMenuScene(World& world) {
    RegisterMenuSprites(world);
    GameObject& canvas = MakeCanvas(world, "MainCanvas", "MainCanvas");
    MakeFullScreen(world, "Backdrop", canvas).AddComponent<engine::Image>([](engine::Image& i) {
        i.color = palette::Backdrop;
    });
    GameObject& panel = MakeImage(world, "Panel", canvas, {kCentre, {}, {1000, 660}}, palette::Panel, sprites::Panel)
                            .gameObject();

    MakeText(world, "Title", panel, {kTop, {0, -28}, {900, 72}}, "ZEDLINE", 60, TextAnchor::MiddleCenter, palette::Accent);
    MakeText(world, "Subtitle", panel, {kTop, {0, -98}, {900, 30}}, "Hold the line. Pick a zone and a level.", 20,
             TextAnchor::MiddleCenter, palette::MutedText);
    MakeText(world, "StageHeader", panel, {kTop, {0, -146}, {900, 30}}, "STAGE LEVEL", 22);

    std::vector<engine::Handle<engine::Image>> zones =
        PickerRow(world, panel, canvas, "Zones", "Zone", -186, static_cast<int>(kLauncherZoneNames.size()), "SelectZone",
                  [](int z) { return "Zone " + std::to_string(z + 1) + "\n" + std::string(kLauncherZoneNames[z]); });
    std::vector<engine::Handle<engine::Image>> levels =
        PickerRow(world, panel, canvas, "Levels", "Level", -264, kLauncherLevelsPerZone, "SelectLevel",
                  [](int l) { return "Level " + std::to_string(l + 1); });
    engine::Text& selection = MakeText(world, "Selection", panel, {kTop, {0, -344}, {900, 34}}, "", 24);
    Wire(MakeButton(world, "PlayStage", panel, {kTop, {0, -388}, {360, 68}}, "Play stage level", palette::Go, 26), canvas,
         "PlayStage");

    StartButton(world, panel, canvas, "PlayBonus", -200, "Bonus level", "30 seconds, cash for every kill", palette::Bonus,
                "PlayBonus");
    StartButton(world, panel, canvas, "PlaySurvival", 200, "Survival", "30 zombies, no second chances",
                palette::Survival, "PlaySurvival");

    AddSettingsPanel(world, canvas);
    AddMenuNotice(world, canvas);
    GameObject& overlay = LoadingOverlay(world, canvas);

    canvas.AddComponent<game::LevelLauncher>([&](game::LevelLauncher& l) {
        l.zoneNames.assign(kLauncherZoneNames.begin(), kLauncherZoneNames.end());
        l.levelsPerZone = kLauncherLevelsPerZone;
        l.zoneButtons = std::move(zones);
        l.levelButtons = std::move(levels);
        l.idleColor = palette::Choice;
        l.selectedColor = palette::Chosen;
        l.txt_Selection = &selection;
        l.loadingPnl = overlay.GetComponent<game::UILoading>();
    });
}

}  // namespace content
