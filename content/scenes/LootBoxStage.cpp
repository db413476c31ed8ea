/*
 * Builds a hidden reward scene in code: a small 3D stage with an animated crate and its own
 * camera, and a canvas with reward cards and buttons. BuildLootBoxStage creates the root and
 * passes one result struct through the stage and canvas builders, which store pointers to what
 * they create. The crate's poses refer to objects by name and are registered under the clips'
 * names, so those strings must stay equal. Cards, card strip and Claim button are also inactive on
 * their own, so showing the root does not reveal them.
 */
#include "content/scenes/LootBoxStage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/HudWidgets.h"
#include "content/scenes/LevelBlocks.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/RotateCube.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

constexpr float kPi = 3.14159265f;
// Far below every arena: the main camera's far plane and the fog never reach it.
const Vector3 kStagePosition(0, -400, 0);
// The body, the bands' height and depth, the lid and the lock follow from this size. The bands' x
// positions of ±0.45 are fixed, so a change of width needs them changed by hand.
constexpr Vector3 kCrateSize(1.2f, 0.8f, 0.9f);
constexpr Color kWood(0.46f, 0.3f, 0.16f, 1);
constexpr Color kBands(0.7f, 0.54f, 0.2f, 1);

// ---- the crate ------------------------------------------------------------------------------

/// "Vibrate": a short rattle, then a pause, over and over. "Crate_Open": a hop while the lid
/// swings up and back.
std::shared_ptr<const engine::PoseLibrary> CratePoses() {
    // Built on the first call and shared by every later one. That works because the poses keep no
    // state: they depend only on the time passed in.
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto made = std::make_shared<engine::PoseLibrary>();
        made->name = "loot_box";
        made->add("Vibrate", [](const engine::PoseTime& t, engine::Pose& out) {
            constexpr float kRattle = 0.45f;
            // The clip lasts 1.2 s, so each loop has 0.45 s of rattle and 0.75 s of rest. The fade
            // reaches 0 at this same moment, so the motion ends without a jump.
            if (t.time >= kRattle) return;
            // Nine swings a second. At 0.25 s the sine is at its peak of 1 and the fade is 1 -
            // 0.25 / 0.45 = 0.44, which gives a roll of about 2.2 degrees and a lift of about
            // 0.013.
            const float wave = std::sin(t.time * 2 * kPi * 9);
            const float fade = 1 - t.time / kRattle;
            // The roll uses the signed wave and rocks to both sides. The lift here and the lid
            // angle below use its absolute value, so the crate never sinks into the plinth and the
            // lid never turns into the body.
            out.set("Crate", Vector3(0, 0, 5 * wave * fade), Vector3(0, 0.03f * std::fabs(wave) * fade, 0));
            out.set("Lid", Vector3(4 * std::fabs(wave) * fade, 0, 0));
        });
        made->add("Crate_Open", [](const engine::PoseTime& t, engine::Pose& out) {
            // Clamping keeps the final pose, with the lid fully open, if the normalized time runs
            // past 1.
            const float n = std::clamp(t.normalizedTime, 0.0f, 1.0f);
            // Eases in and out: the speed is zero at both ends. A quarter of the way through, the
            // swing is 0.16 (lid at about 18 degrees); halfway it is 0.5 (59 degrees).
            const float swing = n * n * (3 - 2 * n);
            // The whole hop fits in the first half: it peaks at 0.15 when n is 0.25 and is back
            // down at 0.5, while the lid goes on swinging to 118 degrees.
            out.set("Crate", Vector3(), Vector3(0, 0.15f * std::sin(kPi * std::min(n * 2, 1.0f)), 0));
            out.set("Lid", Vector3(118 * swing, 0, 0));
        });
        return made;
    }();
    return library;
}

// The offset moves the drawn shape and not the object, so the object's origin remains the pivot.
// The crate relies on this to stand on its base, and the lid to turn about its hinge.
engine::MeshRenderer& Shape(GameObject& go, engine::PrimitiveShape shape, Vector3 offset, Vector3 size, Color color,
                            Color emission = Color::black()) {
    return go.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& m) {
        m.shape = shape;
        m.offset = offset;
        m.size = size;
        m.color = color;
        m.emission = emission;
    });
}

// Each motion has its own object, so they add up instead of overwriting each other: the rotator
// spins, Crate rattles and hops, Lid swings. Lid is a child of Crate and so follows its roll and
// lift.
engine::LegacyAnimation& BuildCrate(World& world, GameObject& rotator) {
    GameObject& box = world.CreateObject("LootBox", &rotator);
    GameObject& crate = world.CreateObject("Crate", &box);
    // Raised by half its height, so the base is at y 0 and the top at 0.8.
    Shape(crate, engine::PrimitiveShape::Box, Vector3(0, kCrateSize.y / 2, 0), kCrateSize, kWood);
    for (float x : {-0.45f, 0.45f}) {
        GameObject& band = world.CreateObject("Band", &crate);
        // Slightly larger than the body in height and depth, so the bands stand out and their
        // faces do not coincide with the wood, which would flicker.
        Shape(band, engine::PrimitiveShape::Box, Vector3(x, kCrateSize.y / 2, 0),
              Vector3(0.12f, kCrateSize.y + 0.04f, kCrateSize.z + 0.06f), kBands);
    }
    GameObject& glow = world.CreateObject("Glow", &crate);
    Shape(glow, engine::PrimitiveShape::Box, Vector3(0, kCrateSize.y - 0.04f, 0), Vector3(1.08f, 0.04f, 0.78f),
          Color(1, 0.85f, 0.35f, 1), Color(1, 0.75f, 0.25f, 1));

    // The lid turns about its back edge.
    GameObject& lid = world.CreateObject("Lid", &crate);
    // The hinge is at the top of the side away from the camera, which looks along positive z. A
    // positive x angle therefore lifts the front of the lid.
    lid.transform().setLocalPosition(Vector3(0, kCrateSize.y, kCrateSize.z / 2));
    // Drawn forward from the hinge. In crate space it runs from z -0.50 to 0.46 over a body that
    // spans -0.45 to 0.45, so it overhangs at the front and slightly at the back.
    Shape(lid, engine::PrimitiveShape::Box, Vector3(0, 0.07f, -kCrateSize.z / 2 - 0.02f),
          Vector3(kCrateSize.x + 0.06f, 0.14f, kCrateSize.z + 0.06f), kWood);
    GameObject& lock = world.CreateObject("Lock", &lid);
    // Hangs across the seam between lid and body and sticks out 0.04 in front of the lid. As a
    // child of the lid it swings up with it.
    Shape(lock, engine::PrimitiveShape::Box, Vector3(0, 0, -kCrateSize.z - 0.06f), Vector3(0.18f, 0.22f, 0.06f),
          kBands);

    box.AddComponent<engine::PoseRig>([](engine::PoseRig& r) { r.library = CratePoses(); });
    return box.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        auto vibrate = std::make_shared<engine::AnimationClip>();
        vibrate->name = "Vibrate";
        vibrate->length = 1.2f;
        vibrate->wrapMode = engine::WrapMode::Loop;
        auto open = std::make_shared<engine::AnimationClip>();
        open->name = "Crate_Open";
        open->length = 1;
        // Holds the last frame, so the lid stays open after the one-second clip ends.
        open->wrapMode = engine::WrapMode::ClampForever;
        // The default clip is the one that starts by itself; Crate_Open is only added, and has to
        // be played through the returned component.
        a.clip = vibrate;
        a.AddClip(open);
        a.playAutomatically = true;
    });
}

void BuildStage(World& world, GameObject& rewardBox, LootBoxStage& out) {
    GameObject& stage = world.CreateObject("LootBoxStage", &rewardBox);
    // The objects below are placed relative to the stage, so moving this one position moves the
    // whole set.
    stage.transform().setPosition(kStagePosition);
    // Shown only at the level's end: drawn live, not baked with the arenas.
    Decor(world, stage, "Plinth", engine::PrimitiveShape::Cylinder, Vector3(0, -0.15f, 0), Vector3(2.8f, 0.15f, 2.8f),
          Color(0.2f, 0.21f, 0.25f, 1))
        .GetComponent<engine::MeshRenderer>()
        ->staticGeometry = false;
    GameObject& light = world.CreateObject("LootBoxLight", &stage);
    light.transform().setLocalPosition(Vector3(1.6f, 3, -2.2f));
    // The ranges of this light and the next, 12 and 8, are tiny next to the 400 units up to the
    // arenas, so neither light reaches them.
    light.AddComponent<engine::Light>([](engine::Light& l) {
        l.color = Color(1, 0.9f, 0.75f, 1);
        l.intensity = 2.4f;
        l.range = 12;
    });
    GameObject& fill = world.CreateObject("LootBoxFill", &stage);
    fill.transform().setLocalPosition(Vector3(-2.2f, 1.5f, -1.5f));
    fill.AddComponent<engine::Light>([](engine::Light& l) {
        l.color = Color(0.6f, 0.7f, 1, 1);
        l.intensity = 1.2f;
        l.range = 8;
    });

    GameObject& rotator = world.CreateObject("LootBoxRotator", &stage);
    rotator.AddComponent<game::RotateCube>([](game::RotateCube& r) { r.speed = 30; });
    out.rotator = &rotator;
    out.anim = &BuildCrate(world, rotator);

    // Shared by the camera and the marker, so going from one to the other changes only the
    // rotation.
    const Vector3 eye(0, 2, -4.2f);
    GameObject& camera = world.CreateObject("BoxCamera", &stage);
    camera.transform().setLocalPosition(eye);
    camera.transform().setLocalEulerAngles(Vector3(18, 0, 0));
    camera.AddComponent<engine::Camera>([](engine::Camera& c) {
        c.depth = 5;
        c.fieldOfView = 50;
        c.nearClipPlane = 0.1f;
        c.farClipPlane = 40;
        // Clearing to a solid colour replaces the main camera's picture instead of drawing the
        // crate on top of it.
        c.clearFlags = engine::CameraClear::SolidColor;
        c.backgroundColor = Color(0.05f, 0.06f, 0.09f, 1);
    });
    out.boxCamera = &camera;
    // Looking down into the open crate lifts it above the cards.
    GameObject& target = Marker(world, stage, "CameraBoxPosition", eye);
    // From 2 up and 4.2 back, the camera's 18 degrees meet the crate's axis at a height of about
    // 0.64, and these 25 degrees meet it at about 0.04. Aiming at the base moves the crate up in
    // the picture.
    target.transform().setLocalEulerAngles(Vector3(25, 0, 0));
    out.cameraBoxPosition = &target;
}

// ---- the card panel ----------------------------------------------------------------------------

struct CardLook {
    const char* name;
    const char* caption;
    const char* sprite;
    Color tint;
};

// Leaves gaps of 30 between cards. Five of them span 4 * 220 + 190 = 1070 of the strip's 1180
// units.
constexpr float kCardWidth = 190, kCardHeight = 210, kCardSpacing = 220;

// Centres the row on index 2, giving -440, -220, 0, 220 and 440. Another number of cards would
// need another middle index.
float CardX(int i) { return (i - 2) * kCardSpacing; }

engine::Image& Decoration(World& world, std::string name, GameObject& parent, const Place& place, Color color,
                          const char* sprite) {
    engine::Image& image = MakeImage(world, std::move(name), parent, place, color, sprite);
    // Images catch taps by default; without this, a tap on a card or on the strip would stop here.
    image.raycastTarget = false;
    return image;
}

engine::Text& BuildCard(World& world, GameObject& strip, int i, const CardLook& look, LootBoxStage& out) {
    // The card hangs from 20 to 230 below the top of the 300-unit strip. That leaves the bottom 70
    // units, exactly what the buttons take with their offset of 14 and height of 56.
    GameObject& card = Decoration(world, look.name, strip, {{0.5f, 1}, {CardX(i), -20}, {kCardWidth, kCardHeight}},
                                  look.tint, sprites::Panel)
                           .gameObject();
    Decoration(world, "Icon", card, {{0.5f, 1}, {0, -14}, {64, 64}}, Color::white(), look.sprite);
    MakeText(world, "Caption", card, {{0.5f, 1}, {0, -86}, {176, 28}}, look.caption, 19, TextAnchor::MiddleCenter,
             palette::MutedText);
    engine::Text& value = MakeText(world, "Value", card, {{0.5f, 0}, {0, 20}, {176, 50}}, "", 38);
    // Hidden one by one, so each card can be revealed separately. Its value text is empty until
    // someone fills it through the returned pointer.
    card.SetActive(false);
    out.cards.push_back(&card);
    return value;
}

void BuildCards(World& world, GameObject& canvas, GameObject& hud, LootBoxStage& out) {
    GameObject& strip = Decoration(world, "LootBoxRewardOpen", canvas, {{0.5f, 0}, {0, 20}, {1180, 300}},
                                   Color(0.09f, 0.1f, 0.13f, 1), sprites::Panel)
                            .gameObject();
    out.rewardOpen = &strip;
    // Faint frames at the cards' own places, which keep the row visible while the cards are
    // inactive.
    for (int i = 0; i < 5; ++i)
        Decoration(world, "Slot", strip, {{0.5f, 1}, {CardX(i), -20}, {kCardWidth, kCardHeight}}, Color(1, 1, 1, 0.06f),
                   sprites::Panel);

    // The order sets each card's place, its index in out.cards and which text the assignments
    // below pick up, so reorder them together.
    const CardLook looks[5] = {{"CashCard", "Cash", hudsprites::Cash, palette::Choice},
                               {"GoldCard", "Gold", hudsprites::Gold, palette::Choice},
                               {"CommonShardsCard", "Common shards", hudsprites::CommonShard, palette::Choice},
                               {"RareShardsCard", "Rare shards", hudsprites::RareShard, palette::Choice},
                               {"TravelPointsCard", "Travel points", hudsprites::Travel, palette::Choice}};
    engine::Text* values[5];
    for (int i = 0; i < 5; ++i) values[i] = &BuildCard(world, strip, i, looks[i], out);
    out.cash = values[0];
    out.gold = values[1];
    out.commonShards = values[2];
    out.rareShards = values[3];
    out.travelPoints = values[4];

    // One parent for the five covers, so a single pointer shows or hides them all. A cover spans
    // 160 to 218 below the strip's top and so hides the height of the value text, which spans 160
    // to 210.
    GameObject& blanks = MakeFullScreen(world, "BlankCards", strip);
    for (int i = 0; i < 5; ++i)
        Decoration(world, "Cover", blanks, {{0.5f, 1}, {CardX(i), -160}, {120, 58}}, Color::white(),
                   hudsprites::Mystery);
    out.blankCards = &blanks;

    engine::Button& collect = MakeButton(world, "CollectBtnImg", strip, {{0.5f, 0}, {0, 14}, {260, 56}}, "Collect",
                                         palette::Bonus, 24);
    // The string has to match the operation's name letter for letter, since the call is made by
    // name.
    WireToHud(collect, hud, "Collect_BtnClicked");
    out.collect = &collect.gameObject();
    // Takes the same place as Collect, so only one of the two should be active at a time; Claim
    // starts hidden.
    engine::Button& claim = MakeButton(world, "ClaimBtnImg", strip, {{0.5f, 0}, {0, 14}, {260, 56}}, "Claim",
                                       palette::Go, 24);
    WireToHud(claim, hud, "OnClaimBtmCkicked");
    claim.gameObject().SetActive(false);
    out.claim = &claim.gameObject();
    strip.SetActive(false);
}

void BuildCanvas(World& world, GameObject& rewardBox, GameObject& hud, LootBoxStage& out) {
    GameObject& canvas = world.CreateObject("LootBoxCanvas", &rewardBox);
    canvas.AddComponent<engine::Canvas>([](engine::Canvas& c) {
        c.sortOrder = 10;
        c.referenceResolution = {1280, 720};
        c.matchWidthOrHeight = 0.5f;
    });
    MakeText(world, "Title", canvas, {{0.5f, 1}, {0, -26}, {800, 64}}, "SUPPLY CRATE", 46, TextAnchor::MiddleCenter,
             palette::Bonus);
    MakeText(world, "Subtitle", canvas, {{0.5f, 1}, {0, -90}, {800, 30}}, "Mission cleared. Something rattles inside.",
             22, TextAnchor::MiddleCenter, palette::MutedText);
    // Lies 140 to 184 units up, within the 20 to 320 that the reward strip takes when it is shown.
    MakeText(world, "Hint", canvas, {{0.5f, 0}, {0, 140}, {800, 44}}, "Tap the crate to open it", 30);
    WireToHud(MakeButton(world, "SkipButton", canvas, {{1, 1}, {-30, -30}, {160, 56}}, "Skip", palette::Choice, 22),
              hud, "onSkip_BtnClicked");
    BuildCards(world, canvas, hud, out);
}

}  // namespace

// Fills every pointer of the result. They point to objects the world holds, so they must not be
// used after those objects are destroyed. `hud` receives the button calls.
LootBoxStage BuildLootBoxStage(World& world, GameObject& hud) {
    RegisterHudSprites(world);
    LootBoxStage out;
    GameObject& rewardBox = world.CreateObject("RewardBox");
    out.rewardBox = &rewardBox;
    BuildStage(world, rewardBox, out);
    BuildCanvas(world, rewardBox, hud, out);
    // Done once everything is built: this one switch hides stage, camera and canvas together.
    rewardBox.SetActive(false);
    return out;
}

}  // namespace content
