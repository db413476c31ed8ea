/*
 * Builds the panels that end or interrupt a level and returns pointers to the parts that change.
 * The completion and failure cards share a "Results" parent with a single set of bonus and cash
 * figures laid over both; the cards themselves hold only the captions for those rows. The bonus,
 * rank-up and loading screens hang directly on the HUD canvas with their own texts. Figures are
 * filled in later through the returned pointers, and buttons call HUD operations by name.
 */
#include "content/scenes/HudResultPanels.h"

#include <memory>
#include <string>

#include "content/scenes/HudWidgets.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/AnimationSounds.h"
#include "game/gameplay/DisableObject.h"
#include "game/menu/UILoading.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;

namespace {

// Both stage cards use this size. The shared figures are positioned once for the two of them, so
// giving one card its own size could pull its captions away from the values.
constexpr Vector2 kStageCard{760, 600};
// Captions and values of a row are placed separately from the same width, so both calls must pass
// the same one to line up.
constexpr float kRowWidth = 560;
// With a card height of 600 the lower edge is at -300; a button 62 high centred here ends at -261.
// The lowest row, Row(6), is at -130, well above it.
constexpr float kButtonsY = -230;
constexpr float kLevelUpSeconds = 10;

/// Row `i` of the stage-result cards; both cards put the shared figures on rows 3 … 5.
float Row(int i) { return 110 - 40.0f * i; }

// Fixes size and height for the buttons on the stage cards, leaving only x to the caller.
// `operation` is looked up by name on the HUD, so a typo compiles.
engine::Button& CardButton(World& world, GameObject& card, GameObject& hud, std::string name, float x,
                           std::string label, Color color, const char* operation) {
    engine::Button& b = MakeButton(world, std::move(name), card, {kCentre, {x, kButtonsY}, {224, 62}}, std::move(label),
                                   color, 22);
    WireToHud(b, hud, operation);
    return b;
}

// Creates two objects, the caption under `name` plus "Caption" and the value under `name`, and
// returns the value since the caption never changes here.
engine::Text& FigureRow(World& world, GameObject& card, const char* name, const char* caption, float y) {
    RowCaption(world, card, std::string(name) + "Caption", caption, y, kRowWidth);
    return RowValue(world, card, name, y, kRowWidth);
}

// Captions only, at y -10, -50 and -90. Their values come from BuildSharedFigures, which must use
// the same three rows.
void SharedCaptions(World& world, GameObject& card) {
    RowCaption(world, card, "HeadshotCaption", "Headshot bonus", Row(3), kRowWidth);
    RowCaption(world, card, "HealthCaption", "Health bonus", Row(4), kRowWidth);
    RowCaption(world, card, "TotalCashCaption", "Total cash", Row(5), kRowWidth);
}

void BuildComplete(World& world, GameObject& results, GameObject& hud, HudResults& out) {
    GameObject& card = ModalCard(world, results, "GameCompletePanel", kStageCard);
    out.complete = &PanelOf(card);
    CardTitle(world, card, "MISSION COMPLETE", palette::Go);
    out.zone = &MakeText(world, "ZoneText", card, {kCentre, {0, 200}, {600, 40}}, "", 30);
    out.mission = &MakeText(world, "MissionText", card, {kCentre, {0, 162}, {600, 34}}, "", 22,
                            TextAnchor::MiddleCenter, palette::MutedText);
    out.rank = &FigureRow(world, card, "PlayerLevel", "Player level", Row(0));
    out.missionNumber = &FigureRow(world, card, "MissionNumber", "Mission", Row(1));
    out.kills = &FigureRow(world, card, "ZombiesKilled", "Zombies killed", Row(2));
    // Leaves rows 3 to 5 without values on this card; the gold row continues at Row(6), below the
    // shared block.
    SharedCaptions(world, card);
    out.gold = &FigureRow(world, card, "TotalGold", "Gold", Row(6));
    out.gold->color = palette::Bonus;

    // Buttons 224 wide at x -250, 0 and 250 leave gaps of 26 and end at 362 on either side, within
    // the card's half width of 380.
    CardButton(world, card, hud, "DoubleRewardButton", -250, "Double it (video)", palette::Bonus,
               "OnClickWatchDoubleRewardAd");
    // Shares x 0 with the plain Home button that follows. This one saves zone progress on the way
    // home and is the default; survival levels swap the two.
    out.saveAndHome = &CardButton(world, card, hud, "ContinueButton", 0, "Continue", palette::Go,
                                  "simpleGameCompleteHome")
                           .gameObject();
    out.plainHome = &CardButton(world, card, hud, "HomeButton", 0, "Home", palette::Go, "Home").gameObject();
    // Must start hidden, or both buttons would lie on top of each other in a stage level.
    out.plainHome->SetActive(false);
    CardButton(world, card, hud, "ReplayButton", 250, "Replay", palette::Choice, "Retry");
}

void BuildFailed(World& world, GameObject& results, GameObject& hud, HudResults& out) {
    GameObject& card = ModalCard(world, results, "GameFailPanel", kStageCard);
    out.failed = &PanelOf(card);
    CardTitle(world, card, "YOU DIED", palette::Accent);
    MakeText(world, "Subtitle", card, {kCentre, {0, 180}, {600, 40}}, "The horde got you.", 28);
    // The picture takes the place of rows 0 and 1. At 84 high around y 105 it reaches down to 63,
    // clear of the "Earned" caption, whose top is at 48.
    MakeImage(world, "Mark", card, {kCentre, {0, 105}, {84, 84}}, Color::white(), hudsprites::Fallen).raycastTarget =
        false;
    MakeText(world, "EarnedCaption", card, {kCentre, {0, Row(2)}, {kRowWidth, 36}}, "Earned in this fight", 22,
             TextAnchor::MiddleCenter, palette::MutedText);
    SharedCaptions(world, card);
    // No video button here: doubling has nothing to double on this panel (its payment is not
    // the completion figures), so a video would pay nothing.
    CardButton(world, card, hud, "RetryButton", -130, "Retry", palette::Go, "Retry");
    CardButton(world, card, hud, "HomeButton", 130, "Home", palette::Choice, "Home");
}

// One set of texts serves both stage cards, so the manager does not need to know which card is up
// when it writes them. Build it after the cards: as a later sibling it draws over them.
void BuildSharedFigures(World& world, GameObject& results, HudResults& out) {
    GameObject& figures = MakeFullScreen(world, "SharedFigures", results);
    out.headshotBonus = &RowValue(world, figures, "HeadshotBonus", Row(3), kRowWidth);
    out.healthBonus = &RowValue(world, figures, "HealthBonus", Row(4), kRowWidth);
    out.totalCash = &RowValue(world, figures, "TotalCash", Row(5), kRowWidth, palette::Go);
    out.totalCash->fontSize = 30;
}

void BuildBonus(World& world, GameObject& hud, HudResults& out) {
    GameObject& card = ModalCard(world, hud, "BonusCompletePanel", {640, 460});
    out.bonus = &PanelOf(card);
    CardTitle(world, card, "BONUS OVER", palette::Bonus);
    // The rate is plain text, not read from the payout, so a change to the payment per kill has to
    // be repeated here.
    MakeText(world, "Subtitle", card, {kCentre, {0, 120}, {560, 34}}, "100 cash for every kill", 22,
             TextAnchor::MiddleCenter, palette::MutedText);
    out.bonusKills = &FigureRow(world, card, "Kills", "Zombies killed", 50);
    out.bonusCash = &FigureRow(world, card, "Cash", "Cash", 10);
    out.bonusCash->color = palette::Go;
    out.bonusGold = &FigureRow(world, card, "Gold", "Gold", -30);
    out.bonusGold->color = palette::Bonus;
    // Uses MakeButton directly because CardButton's fixed width and height on the card suit the
    // taller stage cards.
    WireToHud(MakeButton(world, "HomeButton", card, {kCentre, {0, -150}, {260, 62}}, "Home", palette::Go, 24), hud,
              "Home");
}

// The rank-up card plays its sound on a clip event, like an authored animation would.
void BuildLevelUp(World& world, GameObject& hud, HudResults& out) {
    GameObject& card = ModalCard(world, hud, "LevelUpScreen", {520, 420});
    // Sound, timer and animation go on the panel rather than the card, so that hiding the object
    // they sit on removes the whole screen.
    GameObject& screen = PanelOf(card);
    out.levelUp = &screen;
    MakeImage(world, "Star", card, {{0.5f, 1}, {0, 40}, {110, 110}}, Color::white(), hudsprites::Star).raycastTarget =
        false;
    CardTitle(world, card, "RANK UP!", palette::Bonus, -80);
    MakeText(world, "Subtitle", card, {kCentre, {0, 60}, {460, 30}}, "Three missions done: a rank reward", 20,
             TextAnchor::MiddleCenter, palette::MutedText);
    out.levelUpCash = &FigureRow(world, card, "Cash", "Cash", 0);
    out.levelUpCash->color = palette::Go;
    out.levelUpGold = &FigureRow(world, card, "Gold", "Gold", -40);
    out.levelUpGold->color = palette::Bonus;
    engine::Button& ok = MakeButton(world, "OkButton", card, {kCentre, {0, -140}, {200, 60}}, "OK", palette::Go, 24);
    // The click sound is asked of the HUD, which stays active, and not of the screen that the next
    // listener switches off.
    WireToHud(ok, hud, "PlayButtonSound");
    ok.onClick.AddPersistentListener({&screen, "InstantOff", "DisableObject", {}});

    screen.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    screen.AddComponent<game::AnimationSounds>();
    // Closes the screen after 10 s if OK is not pressed; the button reaches the same component
    // through InstantOff.
    screen.AddComponent<game::DisableObject>([](game::DisableObject& d) { d.time = kLevelUpSeconds; });
    screen.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "RankUp";
        clip->length = 0.6f;
        // Fires 0.15 s into the 0.6 s clip. The source above does not play on awake, so the sound
        // waits for this event.
        clip->events.push_back({0.15f, "PlayRankSound", {}});
        a.clip = clip;
        a.playAutomatically = true;
    });
}

GameObject& BuildLoading(World& world, GameObject& hud) {
    GameObject& overlay = MakeFullScreen(world, "LoadingOverlay", hud);
    overlay.AddComponent<engine::Image>([](engine::Image& i) { i.color = palette::Backdrop; });
    MakeText(world, "Title", overlay, {kCentre, {0, 60}, {800, 80}}, "ZEDLINE", 64, TextAnchor::MiddleCenter,
             palette::Accent);
    MakeText(world, "Label", overlay, {kCentre, {0, -5}, {600, 40}}, "Loading...", 28, TextAnchor::MiddleCenter,
             palette::MutedText);
    engine::Slider& progress = MakeProgressSlider(world, "Progress", overlay, {kCentre, {0, -55}, {560, 20}},
                                                  palette::Accent);
    // The overlay's own component drives the bar, so it receives the slider directly instead of
    // going through HudResults.
    overlay.AddComponent<game::UILoading>([&](game::UILoading& l) { l.slider_Loading = &progress; });
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

// The order of calls is the drawing order: bonus and rank-up lie over the stage results, and the
// loading overlay comes last so that it hides all of them.
HudResults BuildHudResults(World& world, GameObject& hud) {
    RegisterHudSprites(world);
    HudResults out;
    GameObject& results = MakeFullScreen(world, "Results", hud);
    BuildComplete(world, results, hud, out);
    BuildFailed(world, results, hud, out);
    BuildSharedFigures(world, results, out);
    BuildBonus(world, hud, out);
    BuildLevelUp(world, hud, out);
    out.loading = &BuildLoading(world, hud);
    return out;
}

}  // namespace content
