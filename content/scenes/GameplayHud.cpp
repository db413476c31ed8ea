#include "content/scenes/GameplayHud.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DisableObject.h"
#include "game/gameplay/ZombieUIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;

namespace {

// A panel over the middle of the screen with a title, hidden until a result shows it.
GameObject& ResultPanel(World& world, GameObject& canvas, std::string name, std::string title, Color tint) {
    engine::Image& panel = MakeImage(world, std::move(name), canvas, {{0.5f, 0.5f}, {0, 0}, {640, 400}},
                                     palette::Panel, sprites::Panel);
    MakeText(world, "Title", panel.gameObject(), {{0.5f, 1}, {0, -50}, {600, 60}}, std::move(title), 40,
             TextAnchor::MiddleCenter, tint);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

engine::Text& Counter(World& world, GameObject& parent, std::string name, Vector2 offset, Color tint) {
    return MakeText(world, std::move(name), parent, {{0, 1}, offset, {140, 36}}, "0", 24, TextAnchor::MiddleLeft, tint);
}

}  // namespace

GameplayHud BuildGameplayHud(World& world) {
    RegisterMenuSprites(world);
    GameplayHud hud;
    GameObject& canvas = MakeCanvas(world, "HUD", "MainCanvas");
    hud.canvas = &canvas;

    hud.zombieCount = &MakeText(world, "ZombieCount", canvas, {{0.5f, 1}, {0, -30}, {220, 44}}, "0/0", 32);
    engine::Text& kills = MakeText(world, "KillCount", canvas, {{1, 1}, {-110, -30}, {200, 40}}, "0", 28,
                                   TextAnchor::MiddleRight);
    engine::Text& enemyHealth = MakeText(world, "EnemyHealth", canvas, {{0.5f, 1}, {0, -70}, {200, 30}}, "", 20,
                                         TextAnchor::MiddleCenter, palette::MutedText);

    hud.healthText = &MakeText(world, "HealthText", canvas, {{0, 0}, {110, 70}, {200, 36}}, "1000 %", 26,
                               TextAnchor::MiddleLeft);
    hud.healthBar = &MakeProgressSlider(world, "HealthBar", canvas, {{0, 0}, {170, 40}, {300, 18}}, palette::Go);
    hud.healthBar->SetValueWithoutNotify(1);

    engine::Text& grenades = MakeText(world, "GrenadeText", canvas, {{1, 0}, {-90, 40}, {140, 36}}, "0", 26,
                                      TextAnchor::MiddleRight);
    engine::Text& shields = MakeText(world, "ShieldCount", canvas, {{1, 0}, {-90, 80}, {140, 36}}, "x0", 26,
                                     TextAnchor::MiddleRight);

    GameObject& drops = MakeElement(world, "Drops", canvas, {{0, 1}, {90, -140}, {160, 180}});
    const Color dropTints[4] = {Color(0.4f, 0.8f, 1, 1), Color(0.5f, 1, 0.5f, 1), Color(1, 0.6f, 0.3f, 1),
                                Color(0.7f, 0.7f, 1, 1)};
    const char* dropNames[4] = {"ShardsCounter", "TravelCounter", "FragmentsCounter", "BlueprintsCounter"};
    for (int i = 0; i < 4; ++i)
        hud.dropCounters[i] = &Counter(world, drops, dropNames[i], Vector2(80, -20 - 40.0f * i), dropTints[i]);

    hud.startText = &MakeText(world, "StartText", canvas, {{0.5f, 1}, {0, -120}, {200, 80}}, "30", 64,
                              TextAnchor::MiddleCenter, palette::Bonus);
    hud.startText->gameObject().SetActive(false);

    GameObject& flash = MakeFullScreen(world, "PainFlash", canvas);
    hud.painFlash = &flash.AddComponent<engine::RawImage>([](engine::RawImage& r) {
        r.color = Color(0.8f, 0.05f, 0.05f, 0.45f);
        r.raycastTarget = false;
    });
    flash.SetActive(false);

    engine::Image& badge = MakeImage(world, "HeadshotBadge", canvas, {{0.5f, 0.5f}, {0, 120}, {240, 60}},
                                     palette::Accent, sprites::Button);
    MakeText(world, "Label", badge.gameObject(), {{0.5f, 0.5f}, {0, 0}, {240, 60}}, "HEADSHOT", 30);
    badge.gameObject().AddComponent<game::DisableObject>([](game::DisableObject& d) { d.time = 1.5f; });
    badge.gameObject().SetActive(false);

    engine::Image& warning = MakeImage(world, "Warning", canvas, {{0.5f, 0.5f}, {0, 40}, {520, 120}},
                                       Color(0.5f, 0.05f, 0.05f, 0.85f), sprites::Panel);
    engine::Text& levelText = MakeText(world, "LevelText", warning.gameObject(), {{0.5f, 0.5f}, {0, 0}, {500, 100}},
                                       "WAVE  1/1", 52);
    warning.gameObject().AddComponent<game::DisableObject>([](game::DisableObject& d) { d.time = 3; });
    warning.gameObject().SetActive(false);

    GameObject& complete = ResultPanel(world, canvas, "GameCompletePanel", "LEVEL COMPLETE", palette::Go);
    GameObject& bonusDone = ResultPanel(world, canvas, "BonusCompletePanel", "BONUS OVER", palette::Bonus);
    engine::Text& bonusKills = MakeText(world, "Kills", bonusDone, {{0.5f, 0.5f}, {0, 0}, {400, 60}}, "0", 36);
    GameObject& failed = ResultPanel(world, canvas, "GameFailPanel", "YOU DIED", palette::Accent);

    GameObject& cover = MakeFullScreen(world, "LoadingCover", canvas);
    cover.AddComponent<engine::Image>([](engine::Image& i) { i.color = palette::Backdrop; });
    MakeText(world, "Label", cover, {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "GET READY", 48);
    cover.SetActive(false);

    hud.manager = &canvas.AddComponent<game::ZombieUIManager>([&](game::ZombieUIManager& m) {
        m.zombieCount = hud.zombieCount;
        m.zombiesKilled_txt = &kills;
        m.enemyHealth = &enemyHealth;
        m.grenadeText = &grenades;
        m.shieldNum_txt = &shields;
        m.hdshot_img = &badge.gameObject();
        m.warningImg = &warning.gameObject();
        m.LevelText = &levelText;
        m.gameCmpltPnl = &complete;
        m.bonusGameCmpltPnl = &bonusDone;
        m.bonusZombieKilled = &bonusKills;
        m.gameFailPnl = &failed;
        m.loadingSampleScrn = &cover;
    });
    return hud;
}

}  // namespace content
