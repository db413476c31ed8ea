/*
 * Builds the in-level canvas and connects it to the component that runs it. Small builders each
 * create one group of widgets and hand back raw pointers; the last function keeps those pointers
 * until the end, when it copies them into ZombieUIManager and GetLootBoxReward. Widgets that other
 * scene code needs, such as the start text and the claw pictures, go into the GameplayHud result
 * instead. Creation order is drawing order, so moving a builder call changes what covers what.
 * Buttons reach the manager by operation name, so a renamed operation is not caught at compile
 * time.
 */
#include "content/scenes/GameplayHud.h"

#include <memory>
#include <string>

#include "content/scenes/ClawSprites.h"
#include "content/scenes/HudResultPanels.h"
#include "content/scenes/HudWidgets.h"
#include "content/scenes/LootBoxStage.h"
#include "content/scenes/TouchControls.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DamageTexture.h"
#include "game/gameplay/DisableObject.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/menu/PlayerProfileAsset.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;

namespace {

// Anchored to the parent's top left corner, so a counter's offset has a negative y to move down.
// The text starts at "0" and shows that until other code writes a figure.
engine::Text& Counter(World& world, GameObject& parent, std::string name, Vector2 offset, Color tint) {
    return MakeText(world, std::move(name), parent, {{0, 1}, offset, {140, 36}}, "0", 24, TextAnchor::MiddleLeft, tint);
}

/// Loaded once per process; a broken asset is one error line and the levels read as level 1.
const game::PlayerProfile& Profile(World& world) {
    // The load runs on the first call only. A failed result is kept as well, so a corrected asset
    // is picked up after a restart of the process, not on the next level.
    static const engine::Result<game::PlayerProfile> loaded = game::LoadPlayerProfileContent();
    // Static because the function returns a reference: a local default profile would be gone by
    // the time the caller reads it.
    static const game::PlayerProfile fallback;
    if (!loaded) {
        world.log().error(loaded.error());
        return fallback;
    }
    return *loaded;
}

// A tint over the play view while the shield is up, under the counters.
GameObject& BuildShieldOverlay(World& world, GameObject& parent) {
    // The image spans the whole screen, so it gives up raycasts below; otherwise it could take
    // presses meant for what lies under it.
    GameObject& overlay = MakeFullScreen(world, "ShieldOverlay", parent);
    overlay.AddComponent<engine::Image>([](engine::Image& i) {
        i.color = Color(0.3f, 0.6f, 1, 0.14f);
        i.raycastTarget = false;
    });
    MakeText(world, "Label", overlay, {{0.5f, 1}, {0, -110}, {300, 30}}, "SHIELD UP", 24, TextAnchor::MiddleCenter,
             Color(0.6f, 0.8f, 1, 1));
    overlay.SetActive(false);
    return overlay;
}

// Widgets that BuildGameplayHud passes on to the components on the canvas. They stay out of
// GameplayHud because the rest of the scene has no use for them.
struct PlayWidgets {
    GameObject* group = nullptr;
    GameObject* shieldOverlay = nullptr;
    engine::Text* kills = nullptr;
    engine::Text* enemyHealth = nullptr;
};

// Fills two places: `hud` receives the texts and the bar that the scene's other builders work
// with, the returned struct receives what only the canvas components need.
PlayWidgets BuildPlayHud(World& world, GameObject& canvas, GameplayHud& hud) {
    PlayWidgets out;
    GameObject& group = MakeFullScreen(world, "PlayHud", canvas);
    out.group = &group;
    // Made before the texts, since later siblings draw over earlier ones and the tint would
    // otherwise dull the counters.
    out.shieldOverlay = &BuildShieldOverlay(world, group);
    hud.zombieCount = &MakeText(world, "ZombieCount", group, {{0.5f, 1}, {0, -30}, {220, 44}}, "0/0", 32);
    out.kills = &MakeText(world, "KillCount", group, {{1, 1}, {-110, -30}, {200, 40}}, "0", 28,
                          TextAnchor::MiddleRight);
    out.enemyHealth = &MakeText(world, "EnemyHealth", group, {{0.5f, 1}, {0, -70}, {200, 30}}, "", 20,
                                TextAnchor::MiddleCenter, palette::MutedText);

    hud.healthText = &MakeText(world, "HealthText", group, {{0, 0}, {110, 70}, {200, 36}}, "1000 %", 26,
                               TextAnchor::MiddleLeft);
    hud.healthBar = &MakeProgressSlider(world, "HealthBar", group, {{0, 0}, {170, 40}, {300, 18}}, palette::Go);
    // Starts the bar full without firing onValueChanged, so building the scene does not look like
    // a change of health.
    hud.healthBar->SetValueWithoutNotify(1);

    GameObject& drops = MakeElement(world, "Drops", group, {{0, 1}, {90, -140}, {160, 180}});
    const Color dropTints[4] = {Color(0.4f, 0.8f, 1, 1), Color(0.5f, 1, 0.5f, 1), Color(1, 0.6f, 0.3f, 1),
                                Color(0.7f, 0.7f, 1, 1)};
    // The order is a contract with GameplayHud::dropCounters, whose readers go by index: 0 shards,
    // 1 travel points, 2 fragments, 3 blueprints. The tints above follow the same order. With a
    // step of 40 the rows land at y -20, -60, -100 and -140.
    const char* dropNames[4] = {"ShardsCounter", "TravelCounter", "FragmentsCounter", "BlueprintsCounter"};
    for (int i = 0; i < 4; ++i)
        hud.dropCounters[i] = &Counter(world, drops, dropNames[i], Vector2(80, -20 - 40.0f * i), dropTints[i]);

    hud.startText = &MakeText(world, "StartText", group, {{0.5f, 1}, {0, -120}, {200, 80}}, "30", 64,
                              TextAnchor::MiddleCenter, palette::Bonus);
    // Hides the whole object, not just the text component. WaveSystem receives this text as
    // startText.
    hud.startText->gameObject().SetActive(false);
    return out;
}

struct ControlWidgets {
    GameObject* group = nullptr;
    engine::Button* shield = nullptr;
    engine::Text* shieldCount = nullptr;
};

// The group is returned along with the shield widgets because the touch controls are added to it
// later and the loot box needs to hide all of it at once.
ControlWidgets BuildControls(World& world, GameObject& canvas) {
    ControlWidgets out;
    GameObject& group = MakeFullScreen(world, "Controls", canvas);
    out.group = &group;
    WireToHud(IconButton(world, "PauseButton", group, {{0, 1}, {24, -20}, {64, 64}}, hudsprites::Pause), canvas,
              "Pause");
    out.shield = &IconButton(world, "ShieldButton", group, {{1, 1}, {-30, -80}, {80, 80}}, hudsprites::Shield);
    WireToHud(*out.shield, canvas, "onClickShield");
    // A child of the button, so the count moves and disappears together with it.
    out.shieldCount = &MakeText(world, "ShieldCount", out.shield->gameObject(), {{0.5f, 0}, {0, -30}, {100, 30}}, "x0",
                                22, TextAnchor::MiddleCenter);
    return out;
}

// The flash's clip ends by hiding it again; a blow shows it with one of the claw pictures
// (playercontroller).
engine::Image& BuildPainFlash(World& world, GameObject& canvas, const std::vector<std::string>& claws) {
    GameObject& flash = MakeFullScreen(world, "PainFlash", canvas);
    engine::Image& image = flash.AddComponent<engine::Image>([&](engine::Image& i) {
        // `claws` must hold at least one name: front() on an empty vector is undefined behaviour.
        i.sprite = engine::Sprite(claws.front());
        i.raycastTarget = false;
    });
    flash.AddComponent<game::DamageTexture>();
    flash.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "PainFlash";
        clip->length = 0.35f;
        // The event sits at clip->length, 0.35 s, so the picture stays up for the full clip. It
        // names its operation as a string, which has to keep matching the one DamageTexture
        // offers.
        clip->events.push_back({clip->length, "TurnOffDamageTexture", {}});
        a.clip = clip;
        a.playAutomatically = true;
    });
    flash.SetActive(false);
    return image;
}

struct PauseWidgets {
    GameObject* panel = nullptr;
    engine::Image* sound = nullptr;
    engine::Slider* sensitivity = nullptr;
    engine::Text* sensitivityValue = nullptr;
};

PauseWidgets BuildPausePanel(World& world, GameObject& canvas) {
    PauseWidgets out;
    GameObject& card = ModalCard(world, canvas, "PausePanel", {600, 500});
    // ModalCard returns the card that holds the content, while PanelOf gives the object around it.
    // The panel is what the manager gets, so switching it takes the card along.
    out.panel = &PanelOf(card);
    CardTitle(world, card, "PAUSED", palette::Text);
    WireToHud(MakeButton(world, "ResumeButton", card, {kCentre, {0, 120}, {320, 66}}, "Resume", palette::Go, 26),
              canvas, "Resume");

    RowCaption(world, card, "SoundCaption", "Sound", 30, 420);
    engine::Button& sound = IconButton(world, "SoundButton", card, {kCentre, {170, 30}, {64, 64}}, hudsprites::SoundOn);
    WireToHud(sound, canvas, "soundsBtnOnClick");
    // The icon is the button's own Image. The manager gets it together with the on and off
    // sprites, so it can swap the picture without touching the button.
    out.sound = sound.GetComponent<engine::Image>();

    RowCaption(world, card, "SensitivityCaption", "Look sensitivity", -40, 420);
    out.sensitivityValue = &RowValue(world, card, "SensitivityValue", -40, 420);
    out.sensitivity = &MakeDragSlider(world, "SensitivitySlider", card, {kCentre, {0, -85}, {420, 16}},
                                      palette::Accent);
    // WireToHud serves buttons, so the slider's listener is written out: the target object, the
    // operation and the component that has it, both as strings.
    out.sensitivity->onValueChanged.AddPersistentListener({&canvas, "SensitivityChange", "ZombieUIManager", {}});

    WireToHud(MakeButton(world, "RestartButton", card, {kCentre, {-110, -180}, {200, 58}}, "Restart", palette::Choice),
              canvas, "Retry");
    WireToHud(MakeButton(world, "HomeButton", card, {kCentre, {110, -180}, {200, 58}}, "Home", palette::Choice), canvas,
              "Home");
    return out;
}

}  // namespace

// Call once per scene build, before the player rig and the wave system, which take widgets from
// the result. The pointers in it do not own anything; the objects belong to the world.
GameplayHud BuildGameplayHud(World& world) {
    // Comes first because the icon buttons below refer to these sprites by name. BuildHudResults
    // registers them again, so registering twice has to stay harmless.
    RegisterHudSprites(world);
    GameplayHud hud;
    GameObject& canvas = MakeCanvas(world, "HUD", "MainCanvas");
    hud.canvas = &canvas;

    const PlayWidgets play = BuildPlayHud(world, canvas, hud);
    const ControlWidgets controls = BuildControls(world, canvas);
    // Placed inside the controls group, so hiding that group for the loot box also removes the
    // on-screen controls.
    AddTouchControls(world, *controls.group);
    // The stored "grenade" balance, spent on the grenade barrel (the thrown grenades have their
    // own count, which the weapon rig adds above it).
    engine::Text& grenades = MakeText(world, "GrenadeText", canvas, {{1, 0}, {-90, 40}, {140, 36}}, "0", 26,
                                      TextAnchor::MiddleRight);
    MakeText(world, "GrenadeCaption", canvas, {{1, 0}, {-230, 40}, {160, 30}}, "BARREL (K)", 18,
             TextAnchor::MiddleRight);
    // Has to be filled before the pain flash is built, which takes the first name as its starting
    // picture. The list stays in `hud` so that a blow can pick another one.
    hud.claws = ClawSprites(world);
    hud.painFlash = &BuildPainFlash(world, canvas, hud.claws);

    engine::Image& badge = MakeImage(world, "HeadshotBadge", *play.group, {kCentre, {0, 120}, {240, 60}},
                                     palette::Accent, sprites::Button);
    badge.raycastTarget = false;
    MakeText(world, "Label", badge.gameObject(), {kCentre, {0, 0}, {240, 60}}, "HEADSHOT", 30);
    // The timer sits on the badge itself, so whoever shows the badge only has to activate it. The
    // label is a child and goes with it.
    badge.gameObject().AddComponent<game::DisableObject>([](game::DisableObject& d) { d.time = 1.5f; });
    badge.gameObject().SetActive(false);

    engine::Image& warning = MakeImage(world, "Warning", *play.group, {kCentre, {0, 40}, {520, 120}},
                                       Color(0.5f, 0.05f, 0.05f, 0.85f), sprites::Panel);
    warning.raycastTarget = false;
    // The wave text is a child of the warning panel, so both appear and time out together. The
    // string here stands only until the manager writes the real wave.
    engine::Text& levelText = MakeText(world, "LevelText", warning.gameObject(), {kCentre, {0, 0}, {500, 100}},
                                       "WAVE  1/1", 52);
    warning.gameObject().AddComponent<game::DisableObject>([](game::DisableObject& d) { d.time = 3; });
    warning.gameObject().SetActive(false);

    // Created after the play view, controls and pain flash, so it covers them, and before the
    // pause and result panels, which therefore draw over it.
    GameObject& cover = MakeFullScreen(world, "LoadingCover", canvas);
    cover.AddComponent<engine::Image>([](engine::Image& i) { i.color = palette::Backdrop; });
    MakeText(world, "Label", cover, {kCentre, {0, 0}, {600, 80}}, "GET READY", 48);
    // Up as the scene is built: the frame drawn right after the load, before ZombieUIManager's
    // Start shows it, would show the level (and its longest frame) uncovered.

    const PauseWidgets pause = BuildPausePanel(world, canvas);
    const HudResults results = BuildHudResults(world, canvas);
    const LootBoxStage box = BuildLootBoxStage(world, canvas);
    // Both buttons occupy the same spot on the completion panel. WaveSystem gets these two lists
    // and swaps them in survival, so just one of the pair is up at a time.
    hud.notForSurvival = {results.saveAndHome};
    hud.survivalOnly = {results.plainHome};

    canvas.AddComponent<game::GetLootBoxReward>([&](game::GetLootBoxReward& g) {
        g.RewardBox = box.rewardBox;
        g.FpsCanvas = &canvas;
        g.fpscanvas2 = play.group;
        g.fpscanvas3 = controls.group;
    });
    // Added last because its fields point at widgets from all the builders above. The lambda
    // captures locals by reference, so it may only run while this function is still active.
    hud.manager = &canvas.AddComponent<game::ZombieUIManager>([&](game::ZombieUIManager& m) {
        m.playerProf = Profile(world);
        m.zombieCount = hud.zombieCount;
        m.zombiesKilled_txt = play.kills;
        m.enemyHealth = play.enemyHealth;
        m.grenadeText = &grenades;
        m.shieldNum_txt = controls.shieldCount;
        m.shield = controls.shield;
        m.shieldImage = play.shieldOverlay;
        m.hdshot_img = &badge.gameObject();
        m.warningImg = &warning.gameObject();
        m.LevelText = &levelText;
        m.loadingSampleScrn = &cover;

        m.pausePnl = pause.panel;
        m.soundsImg = pause.sound;
        m.soundOn = engine::Sprite(hudsprites::SoundOn);
        m.soundOff = engine::Sprite(hudsprites::SoundOff);
        m.sens_sldr = pause.sensitivity;
        m.sens_val = pause.sensitivityValue;

        m.gameCmpltPnl = results.complete;
        m.rank_text = results.rank;
        m.missionNum_txt = results.missionNumber;
        m.zombieKilled = results.kills;
        m.totalGold_rewardTxt = results.gold;
        m.zoneTxt = results.zone;
        m.missionTxt = results.mission;
        // This text, the health bonus and the total cash exist once and serve both the completion
        // and the failure panel, so the manager writes them in one place whichever way the level
        // ends.
        m.headshot_Txt = results.headshotBonus;
        m.health_rewardTxt = results.healthBonus;
        m.totalCash_txt = results.totalCash;
        m.gameFailPnl = results.failed;
        m.bonusGameCmpltPnl = results.bonus;
        m.bonusZombieKilled = results.bonusKills;
        m.bonusTotalCash_txt = results.bonusCash;
        m.BonusTotalGold_rewardTxt = results.bonusGold;
        m.LevelUpScreen = results.levelUp;
        m.cash_levelUp_Txt = results.levelUpCash;
        m.gold_reward_levelUp_Txt = results.levelUpGold;
        m.loadingPnl = results.loading;

        m.Anim = box.anim;
        m.LootBoxRotator = box.rotator;
        m.BoxCamera = box.boxCamera;
        m.CameraBoxPosition = box.cameraBoxPosition;
        m.LootBoxRewardOpen = box.rewardOpen;
        for (GameObject* card : box.cards) m.GettingReward.emplace_back(card);
        m.BlankCards = box.blankCards;
        m.CollectBtnImg = box.collect;
        m.ClaimBtnImg = box.claim;
        m.CashText = box.cash;
        m.GoldText = box.gold;
        m.commonshardtext = box.commonShards;
        m.rareshardstext = box.rareShards;
        m.travelpointstext = box.travelPoints;
    });
    return hud;
}

}  // namespace content
